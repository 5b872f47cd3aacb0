// The posting tax rows and invoice account lines. See posting_taxes.h.
#include "datalib/tables/invoice_aux/posting_taxes.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/tables/ledger/chart_of_accounts.h"

const dh::db::TableInfo& PRPROMET::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PRPROMET", "PRP");
    return d;
}
const dh::db::TableInfo& IRPOREZI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("IRPOREZI", "IRP");
    return d;
}
const dh::db::TableInfo& KONFAK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KONFAK", "KONF");
    return d;
}

DH_DEFINE_TABLE(PRPROMET, PRP, 17)
DH_DEFINE_TABLE(IRPOREZI, IRP, 17)
DH_DEFINE_TABLE(KONFAK, KONF, 17)

// The cost centre is looked up only.
DH_TABLE_RELATIONS(KONFAK) {
    rm.AddRelation(*RELATE_TRMESTA, dh::db::RuleNone, dh::db::RuleNone, TRM.PO_TM, {{&KONF.TM, &TRM.TM}});
}
