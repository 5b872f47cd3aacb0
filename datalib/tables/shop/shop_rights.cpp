// The per-user shop rights. See shop_rights.h.
#include "datalib/tables/shop/shop_rights.h"

#include "datalib/runtime/table_defs.h"

// The rights table's name comes from PPRAVAT_DAT at every open.
const dh::db::TableInfo& PPRAVAT::def() {
    static const dh::db::TableInfo d = [] {
        dh::db::TableInfo i = dh::datalib::workTable("PPRAVAT", "PPT", PPRAVAT_DAT, "PPRAVAT_DAT");
        i.options = dh::datalib::kSqlOptions;
        return i;
    }();
    return d;
}

DH_DEFINE_TABLE(PPRAVAT, PPT, 29)
