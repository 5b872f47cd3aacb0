// The company's bank accounts. See accounts.h.
#include "datalib/tables/bank/accounts.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& RACUNI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("RACUNI", "RAC");
    return d;
}

DH_DEFINE_TABLE(RACUNI, RAC, 1)

// The invoices and pro-formas that name an account hold their links; an
// account can be deleted or changed while documents name it.
DH_TABLE_RELATIONS(RACUNI) {
    dh::datalib::AddPlainRelation(rm, "FAKTURE");
    dh::datalib::AddPlainRelation(rm, "PREDRAC");
}
