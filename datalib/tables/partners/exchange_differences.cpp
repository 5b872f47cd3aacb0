// The exchange-difference work table. See exchange_differences.h.
#include "datalib/tables/partners/exchange_differences.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& SKPROTMP::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("SKPROTMP", "SKPT", SKPROTMP_DAT, "SKPROTMP_DAT");
    return d;
}

DH_DEFINE_TABLE(SKPROTMP, SKPT, 24)
