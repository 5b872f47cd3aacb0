// The lines of the bank statements. See statement_lines.h.
#include "datalib/tables/bank/statement_lines.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& BKPROMET::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("BKPROMET", "BKP");
    return d;
}

DH_DEFINE_TABLE(BKPROMET, BKP, 1)
