// The shop register. See shop_register.h.
#include "datalib/tables/shop/shop_register.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/tables/ledger/chart_of_accounts.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::AddRelationTo;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// PRODAV: a cost centre that is given must be in TRMESTA (message 18).
class ProdavFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 30) return base;
        return CheckInFile(n, handleErrors, base, ACCESS_TRMESTA, TRM.PO_TM,
                           {{&TRM.TM, &static_cast<PRODAV&>(Record()).TM}}, "PRO:TM");
    }
};

}  // namespace

const dh::db::TableInfo& PRODAV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PRODAV", "PRO");
    return d;
}

DH_DEFINE_TABLE_FM(PRODAV, PRO, 29, ProdavFileManager)

// Turnover-book lines, supplements and inventory documents keep their shop;
// counts, internal invoices, tills, operators and shop pro-formas only name it.
DH_TABLE_RELATIONS(PRODAV) {
    AddRelationTo(rm, "EDOPUNE", RuleRestrict, RuleRestrict, "EDO:PO_DATUMU", {{&PRO.SIFRA, "EDO:SIFRAPRO"}});
    AddPlainRelation(rm, "POPPRON");
    AddRelationTo(rm, "PROMETPR", RuleRestrict, RuleRestrict, "PRM:PO_SIFRI", {{&PRO.SIFRA, "PRM:SIFRA"}});
    AddPlainRelation(rm, "IRACUNI");
    AddRelationTo(rm, "INPROD", RuleRestrict, RuleRestrict, "INP:PO_BROJU", {{&PRO.SIFRA, "INP:SIFRA"}});
    AddRelationTo(rm, "OPERATERI", RuleNone, RuleNone, "OPER:PO_ID", {{&PRO.SIFRA, "OPER:SHPRO"}});
    AddRelationTo(rm, "KASE", RuleNone, RuleNone, "KASE:PO_ID", {{&PRO.SIFRA, "KASE:SHPRO"}});
    rm.AddRelation(*RELATE_TRMESTA, RuleNone, RuleNone, TRM.PO_TM, {{&PRO.TM, &TRM.TM}});
    AddPlainRelation(rm, "PREDRACM");
}
