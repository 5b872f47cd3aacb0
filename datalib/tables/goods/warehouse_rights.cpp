// Warehouse rights and numbered lists. See warehouse_rights.h.
#include "datalib/tables/goods/warehouse_rights.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

// The rights table's name comes from MPRAVAT_DAT; its columns are checked
// at open like any other table's.
const dh::db::TableInfo& MPRAVAT::def() {
    static const dh::db::TableInfo d = [] {
        dh::db::TableInfo i = dh::datalib::workTable("MPRAVAT", "MPT", MPRAVAT_DAT, "MPRAVAT_DAT");
        i.options = dh::datalib::kSqlOptions;
        return i;
    }();
    return d;
}
const dh::db::TableInfo& Brojevi::def() {
    static const dh::db::TableInfo d = [] {
        dh::db::TableInfo i = dh::datalib::sqlTable("Brojevi", "BRO");
        i.name = "BROJEVI";
        return i;
    }();
    return d;
}

DH_DEFINE_TABLE(MPRAVAT, MPT, 7)
DH_DEFINE_TABLE(Brojevi, BRO, 7)

// The lines of a list follow its number and keep it from being deleted.
DH_TABLE_RELATIONS(Brojevi) {
    dh::datalib::AddRelationTo(rm, "SGOTOV", dh::db::RuleCascade, dh::db::RuleRestrict, "SGO:PO_BROJU",
                               {{&BRO.BROJ, "SGO:BROJ"}});
}
