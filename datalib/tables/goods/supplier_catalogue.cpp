// The suppliers' catalogue and its import work table. See
// supplier_catalogue.h.
#include "datalib/tables/goods/supplier_catalogue.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& DARTIKLI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("DARTIKLI", "DAR");
    return d;
}
const dh::db::TableInfo& XDART::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("XDART", "XDA", XDART_DAT, "XDART_DAT");
    return d;
}

DH_DEFINE_TABLE(DARTIKLI, DAR, 7)
DH_DEFINE_TABLE(XDART, XDA, 7)
