// The printed invoice texts. See print_texts.h.
#include "datalib/tables/invoice_aux/print_texts.h"

#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& KLAUZULA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KLAUZULA", "KLA1");
    return d;
}
const dh::db::TableInfo& clan22::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTableOver("clan22", "CLA", "CLAN22");
    return d;
}
const dh::db::TableInfo& SWIFT::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("SWIFT", "SWI");
    return d;
}
const dh::db::TableInfo& FIZJAVA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("FIZJAVA", "FIZ");
    return d;
}

DH_DEFINE_TABLE(KLAUZULA, KLA1, 17)
DH_DEFINE_TABLE(clan22, CLA, 17)
DH_DEFINE_TABLE(SWIFT, SWI, 17)
DH_DEFINE_TABLE(FIZJAVA, FIZ, 17)
