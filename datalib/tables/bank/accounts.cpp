// The company's bank accounts. See accounts.h.
#include "datalib/tables/bank/accounts.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& RACUNI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("RACUNI", "RAC");
    return d;
}

DH_DEFINE_TABLE(RACUNI, RAC, 1)

// The invoices, pro-formas and payment orders that name an account hold
// their links; an account can be deleted or changed while documents name it,
// and its row among the chosen accounts (IZBRACUN) stays as it is.
DH_TABLE_RELATIONS(RACUNI) {
    dh::datalib::AddRelationTo(rm, "IZBRACUN", dh::db::RuleNone, dh::db::RuleNone, "IZBR:PO_RACUNU",
                               {{&RAC.RACUN, "IZBR:RACUN"}});
    dh::datalib::AddPlainRelation(rm, "FAKTURE");
    dh::datalib::AddPlainRelation(rm, "PREDRAC");
    dh::datalib::AddPlainRelation(rm, "VIRMANI");
    dh::datalib::AddPlainRelation(rm, "PREDRACM");
}
