// The shop turnover book. See shop_turnover.h.
#include "datalib/tables/shop/shop_turnover.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& PROMETPR::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PROMETPR", "PRM");
    return d;
}

DH_DEFINE_TABLE(PROMETPR, PRM, 29)

// The shop register holds the rule that keeps a shop's lines; the shop
// documents are only named.
DH_TABLE_RELATIONS(PROMETPR) {
    dh::datalib::AddPlainRelation(rm, "PRODAV");
    dh::datalib::AddPlainRelation(rm, "NALOZIP");
}
