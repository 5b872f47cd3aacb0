// The warehouses with their checks and relations. See warehouses.h.
#include "datalib/tables/goods/warehouses.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/ledger/chart_of_accounts.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::AddRelationTo;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// MAGACINI: the stock account must be in SINTETIK, the municipality in
// OPSTINE (a blank passes; message 18 names the table).
class MagaciniFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
        case 3:
            return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT, {{&SIN.SINTETIKA, &Rec().SINTETIKA}});
        case 6:
            return CheckInFile(n, handleErrors, base, ACCESS_OPSTINE, OPS.PO_SIFRI, {{&OPS.SIFRA, &Rec().OPSTINA}});
        default:
            return base;
        }
    }

private:
    MAGACINI& Rec() { return static_cast<MAGACINI&>(Record()); }
};

}  // namespace

const dh::db::TableInfo& MAGACINI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("MAGACINI", "MAG");
    return d;
}

// ZMAG is a table of its own over "MAGACINI": its own buffer and managers,
// and no rules of its own.
const dh::db::TableInfo& ZMAG::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTableOver("ZMAG", "ZMA", "MAGACINI");
    return d;
}

DH_DEFINE_TABLE_FM(MAGACINI, MAG, 18, MagaciniFileManager)
DH_DEFINE_TABLE(ZMAG, ZMA, 24)

// A warehouse with articles, crops, purchase orders and items, goods
// vouchers, stock movements, internal invoices or inventory counts can be
// neither deleted nor renumbered; its municipality and accounts are looked up.
DH_TABLE_RELATIONS(MAGACINI) {
    AddPlainRelation(rm, "POPMAGN");
    rm.AddRelation(*RELATE_OPSTINE, RuleNone, RuleNone, OPS.PO_SIFRI, {{&MAG.OPSTINA, &OPS.SIFRA}});
    rm.AddRelation(*RELATE_ARTIKLI, RuleRestrict, RuleRestrict, ART.PO_KONTU, {{&MAG.SIFRA, &ART.SIFRAMAG}});
    AddPlainRelation(rm, "ZStavke");
    AddRelationTo(rm, "Kulture", RuleRestrict, RuleRestrict, "KUL:PO_SIFRIMAG", {{&MAG.SIFRA, "KUL:SIFRAMAG"}});
    AddRelationTo(rm, "ONalog", RuleRestrict, RuleRestrict, "ONA:PO_NALOGU", {{&MAG.SIFRA, "ONA:SIFRAMAG"}});
    AddRelationTo(rm, "OStavkez", RuleRestrict, RuleRestrict, "OSTZ:PO_SIFRI", {{&MAG.SIFRA, "OSTZ:SIFRAMAG"}});
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&MAG.SINTETIKA, &SIN.SINTETIKA}});
    rm.AddRelation(*RELATE_ANALITIK, RuleNone, RuleNone, ANA.PO_ANALITICI, {{&MAG.SINTETIKA, &ANA.SINTETIKA}});
    AddPlainRelation(rm, "PRSTAVKE");
    AddPlainRelation(rm, "FAKTURE");
    AddRelationTo(rm, "NALOZIR", RuleRestrict, RuleRestrict, "NALR:PO_BROJU", {{&MAG.SIFRA, "NALR:MAGACIN"}});
    AddRelationTo(rm, "RMPROMET", RuleRestrict, RuleRestrict, "RMP:PO_SIFRI", {{&MAG.SIFRA, "RMP:SIFRAMAG"}});
    AddRelationTo(rm, "IRACUNI", RuleRestrict, RuleRestrict, "IRA:PO_BROJU", {{&MAG.SIFRA, "IRA:MAGACIN"}});
    AddPlainRelation(rm, "PREDRAC");
    AddRelationTo(rm, "INROB", RuleRestrict, RuleRestrict, "INR:PO_BROJU", {{&MAG.SIFRA, "INR:SIFRA"}});
    AddPlainRelation(rm, "NOTP");
    AddPlainRelation(rm, "NVRA");
    AddPlainRelation(rm, "OTKUPNAL");
}

// The second warehouse row names the tables whose rows hold a warehouse as
// the material side of norms; the definitions and their rules are theirs.
DH_TABLE_RELATIONS(ZMAG) {
    AddPlainRelation(rm, "NORMK");
    AddPlainRelation(rm, "CENEMAT");
    AddPlainRelation(rm, "Normativ");
    AddPlainRelation(rm, "ZStavke");
}
