// The sales representative and loyalty-card tables. See representatives.h.
#include "datalib/tables/partners/representatives.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"

using dh::datalib::sqlTable;

const dh::db::TableInfo& KOMERC::def() {
    static const dh::db::TableInfo d = sqlTable("KOMERC", "KMC");
    return d;
}
const dh::db::TableInfo& KPRB::def() {
    static const dh::db::TableInfo d = sqlTable("KPRB", "KPRB");
    return d;
}

DH_DEFINE_TABLE(KOMERC, KMC, 17)
DH_DEFINE_TABLE(KPRB, KPRB, 17)

// The partner register holds the lookup of the representative.
DH_TABLE_RELATIONS(KOMERC) { rm.AddRelation(*RELATE_NAZIVI); }
