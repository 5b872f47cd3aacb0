// The instalment-customer tables. See instalment_customers.h.
#include "datalib/tables/partners/instalment_customers.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& AZPROMET::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("AZPROMET", "AZP");
    return d;
}
const dh::db::TableInfo& AZNALK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("AZNALK", "AZN");
    return d;
}

DH_DEFINE_TABLE(AZPROMET, AZP, 17)
DH_DEFINE_TABLE(AZNALK, AZN, 17)

// The person's rules belong to IMENAKUPACA.
DH_TABLE_RELATIONS(AZPROMET) { dh::datalib::AddPlainRelation(rm, "IMENAKUPACA"); }
