// Declarations, the label work list and the counter rows. See labels.h.
#include "datalib/tables/goods/labels.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& DEKA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("DEKA", "DEKA");
    return d;
}
const dh::db::TableInfo& ARTBROJ::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("ARTBROJ", "ARTB", ARTBROJ_DAT, "ARTBROJ_DAT");
    return d;
}
const dh::db::TableInfo& BROJ::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("BROJ", "BRO1");
    return d;
}

DH_DEFINE_TABLE(DEKA, DEKA, 7)
DH_DEFINE_TABLE(ARTBROJ, ARTB, 7)
DH_DEFINE_TABLE(BROJ, BRO1, 7)
