// The lock-date log. See lock_date_log.h.
#include "datalib/tables/invoice_aux/lock_date_log.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& YZDATLOG::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("YZDATLOG", "YZD");
    return d;
}

DH_DEFINE_TABLE(YZDATLOG, YZD, 17)
