// The day cards and the dispatch recapitulations. See daily_cards.h.
#include "datalib/tables/stock/daily_cards.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"

using dh::datalib::workTable;

const dh::db::TableInfo& ADAN::def() {
    static const dh::db::TableInfo d = workTable("ADAN", "ADA", ASTANJAX_DAT, "ASTANJAX_DAT");
    return d;
}
const dh::db::TableInfo& KARTDAN::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KARTDAN", "KARD");
    return d;
}
const dh::db::TableInfo& Rekap::def() {
    static const dh::db::TableInfo d = workTable("Rekap", "REKO", REKAP_DAT, "REKAP_DAT");
    return d;
}
const dh::db::TableInfo& Rekap1::def() {
    static const dh::db::TableInfo d = workTable("Rekap1", "REK1", REKAP1_DAT, "REKAP1_DAT");
    return d;
}

DH_DEFINE_TABLE(ADAN, ADA, 28)
DH_DEFINE_TABLE(KARTDAN, KARD, 28)
DH_DEFINE_TABLE(Rekap, REKO, 28)
DH_DEFINE_TABLE(Rekap1, REK1, 28)

// The partner and the article hold the definitions, for the names shown
// beside each row.
DH_TABLE_RELATIONS(Rekap) {
    rm.AddRelation(*RELATE_NAZIVI);
    rm.AddRelation(*RELATE_ARTIKLI);
}

DH_TABLE_RELATIONS(Rekap1) { rm.AddRelation(*RELATE_ARTIKLI); }
