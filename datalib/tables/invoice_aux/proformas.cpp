// The pro-forma tables. See proformas.h.
#include "datalib/tables/invoice_aux/proformas.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/shop/shop_register.h"

using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// PREDRAC: the warehouse, the customer and the bank account, when given,
// must exist (message 18 names MAGACINI, NAZIVI or RACUNI).
class PredracFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<PREDRAC&>(Record());
        switch (n) {
        case 4: return CheckInFile(n, handleErrors, base, ACCESS_MAGACINI, MAG.PO_SIFRI, {{&MAG.SIFRA, &r.MAGACIN}});
        case 9: return CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &r.KUPAC}});
        case 33: return CheckInFile(n, handleErrors, base, ACCESS_RACUNI, RAC.PO_RACUNU, {{&RAC.RACUN, &r.RACUN}});
        default: return base;
        }
    }
};

}  // namespace

const dh::db::TableInfo& PREDRAC::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PREDRAC", "PRED");
    return d;
}
const dh::db::TableInfo& PREDSTAV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PREDSTAV", "PSTV");
    return d;
}

const dh::db::TableInfo& PREDRACM::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PREDRACM", "PREDM");
    return d;
}
const dh::db::TableInfo& PREDSTAVM::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PREDSTAVM", "PSTVM");
    return d;
}

DH_DEFINE_TABLE_FM(PREDRAC, PRED, 17, PredracFileManager)
DH_DEFINE_TABLE(PREDSTAV, PSTV, 17)
DH_DEFINE_TABLE(PREDRACM, PREDM, 17)
DH_DEFINE_TABLE(PREDSTAVM, PSTVM, 17)

// A header with lines keeps them; customer, bank account and warehouse are
// looked up only.
DH_TABLE_RELATIONS(PREDRAC) {
    rm.AddRelation(*RELATE_PREDSTAV, RuleRestrict, RuleRestrict, PSTV.PO_MVB,
                   {{&PRED.MAGACIN, &PSTV.MAGACIN}, {&PRED.VRSTAKNJIZ, &PSTV.VRSTAKNJIZ}, {&PRED.BROJ, &PSTV.BROJ}});
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&PRED.KUPAC, &NAZ.ANALITIKA}});
    rm.AddRelation(*RELATE_RACUNI, RuleNone, RuleNone, RAC.PO_RACUNU, {{&PRED.RACUN, &RAC.RACUN}});
    rm.AddRelation(*RELATE_MAGACINI, RuleNone, RuleNone, MAG.PO_SIFRI, {{&PRED.MAGACIN, &MAG.SIFRA}});
}

// The header and the article hold the definitions.
DH_TABLE_RELATIONS(PREDSTAV) {
    rm.AddRelation(*RELATE_PREDRAC);
    rm.AddRelation(*RELATE_ARTIKLI);
}

// A shop pro-forma with lines keeps them; bank account, shop and customer
// are looked up only.
DH_TABLE_RELATIONS(PREDRACM) {
    rm.AddRelation(*RELATE_PREDSTAVM, RuleRestrict, RuleRestrict, PSTVM.PO_MVB,
                   {{&PREDM.MAGACIN, &PSTVM.MAGACIN}, {&PREDM.VRSTAKNJIZ, &PSTVM.VRSTAKNJIZ}, {&PREDM.BROJ, &PSTVM.BROJ}});
    rm.AddRelation(*RELATE_RACUNI, RuleNone, RuleNone, RAC.PO_RACUNU, {{&PREDM.RACUN, &RAC.RACUN}});
    rm.AddRelation(*RELATE_PRODAV, RuleNone, RuleNone, PRO.PO_SIFRI, {{&PREDM.MAGACIN, &PRO.SIFRA}});
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&PREDM.KUPAC, &NAZ.ANALITIKA}});
}

// The header holds the definition.
DH_TABLE_RELATIONS(PREDSTAVM) { rm.AddRelation(*RELATE_PREDRACM); }
