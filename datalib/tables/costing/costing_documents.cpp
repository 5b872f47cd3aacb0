// The incoming costing document tables. See costing_documents.h.
#include "datalib/tables/costing/costing_documents.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& ULKALKUL::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ULKALKUL", "ULK");
    return d;
}
const dh::db::TableInfo& MKALKUL::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("MKALKUL", "MLK");
    return d;
}

DH_DEFINE_TABLE(ULKALKUL, ULK, 17)
DH_DEFINE_TABLE(MKALKUL, MLK, 17)
