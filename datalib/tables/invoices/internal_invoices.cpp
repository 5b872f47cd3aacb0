// The internal invoices with their field rules and relations. See
// internal_invoices.h.
#include "datalib/tables/invoices/internal_invoices.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"

using dh::datalib::AddRelationTo;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// IRACUNI: the warehouse must be in MAGACINI, the shop in PRODAV.
class IracuniFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<IRACUNI&>(Record());
        switch (n) {
        case 2: return CheckInFile(n, handleErrors, base, ACCESS_MAGACINI, MAG.PO_SIFRI, {{&MAG.SIFRA, &r.MAGACIN}});
        case 6:
            return dh::datalib::CheckInTable(*this, n, handleErrors, base, "PRODAV", "PRO:PO_SIFRI", "PRO:SIFRA",
                                             "IRA:SIFRAPROD");
        default: return base;
        }
    }
};

// PRIRACUN: the article must exist in the line's own warehouse.
class PriracunFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 6) return base;
        auto& r = static_cast<PRIRACUN&>(Record());
        return CheckInFile(n, handleErrors, base, ACCESS_ARTIKLI, ART.PO_KONTU,
                           {{&ART.SIFRAMAG, &r.MAGACIN}, {&ART.ARTIKAL, &r.ARTIKAL}});
    }
};

}  // namespace

const dh::db::TableInfo& IRACUNI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("IRACUNI", "IRA");
    return d;
}
const dh::db::TableInfo& IRACUNIAlias::def() {
    static const dh::db::TableInfo d = [] {
        dh::db::TableInfo i = dh::datalib::sqlTableOver("IRACUNIAlias", "IRA1", "IRACUNI");
        i.aliasOf = "IRACUNI";
        return i;
    }();
    return d;
}
const dh::db::TableInfo& PRIRACUN::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PRIRACUN", "PRIR");
    return d;
}

DH_DEFINE_TABLE_FM(IRACUNI, IRA, 12, IracuniFileManager)
DH_DEFINE_TABLE(IRACUNIAlias, IRA1, 12)
DH_DEFINE_TABLE_FM(PRIRACUN, PRIR, 12, PriracunFileManager)

// A document with lines can be neither deleted nor renumbered; the shop and
// the cost centre are looked up without rules; the warehouse holds its own
// definition.
DH_TABLE_RELATIONS(IRACUNI) {
    rm.AddRelation(*RELATE_PRIRACUN, RuleRestrict, RuleRestrict, PRIR.PO_RBR,
                   {{&IRA.MAGACIN, &PRIR.MAGACIN}, {&IRA.VRSTAKNJIZ, &PRIR.VRSTAKNJIZ}, {&IRA.BROJ, &PRIR.BROJ}});
    AddRelationTo(rm, "PRODAV", RuleNone, RuleNone, "PRO:PO_SIFRI", {{&IRA.SIFRAPROD, "PRO:SIFRA"}});
    rm.AddRelation(*RELATE_MAGACINI);
    rm.AddRelation(*RELATE_TRMESTA, RuleNone, RuleNone, TRM.PO_TM, {{&IRA.TM, &TRM.TM}});
}

// The line's owners (header, article) hold the definitions.
DH_TABLE_RELATIONS(PRIRACUN) {
    rm.AddRelation(*RELATE_IRACUNI);
    rm.AddRelation(*RELATE_ARTIKLI);
}
