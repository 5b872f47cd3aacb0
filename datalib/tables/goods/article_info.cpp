// The article information table. See article_info.h.
#include "datalib/tables/goods/article_info.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& ARTINFO::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ARTINFO", "AI");
    return d;
}

DH_DEFINE_TABLE(ARTINFO, AI, 24)
