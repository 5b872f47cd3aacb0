// The log of selling prices changed by a document. See price_change_log.h.
#include "datalib/tables/costing/price_change_log.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& YCENENIV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("YCENENIV", "YCN");
    return d;
}

DH_DEFINE_TABLE(YCENENIV, YCN, 17)
