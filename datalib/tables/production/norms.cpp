// The production norms' columns the article register relies on. See norms.h.
#include "datalib/tables/production/norms.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"

using dh::db::RuleNone;

const dh::db::TableInfo& Normativ::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTableOver("Normativ", "NOR", "NORMATIV");
    return d;
}
const dh::db::TableInfo& NORMK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("NORMK", "NORK");
    return d;
}
const dh::db::TableInfo& CENEMAT::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("CENEMAT", "CEN");
    return d;
}

DH_DEFINE_TABLE(Normativ, NOR, 24)
DH_DEFINE_TABLE(NORMK, NORK, 24)
DH_DEFINE_TABLE(CENEMAT, CEN, 24)

// The article register defines the rules (ARTIKLI for the product,
// ZARTIKLI for the material); the material warehouse is looked up in ZMAG.
DH_TABLE_RELATIONS(Normativ) {
    rm.AddRelation(*RELATE_ARTIKLI);
    rm.AddRelation(*RELATE_ZARTIKLI);
    rm.AddRelation(*RELATE_ZMAG, RuleNone, RuleNone, ZMA.PO_SIFRI, {{&NOR.NORMAG, &ZMA.SIFRA}});
}

DH_TABLE_RELATIONS(NORMK) {
    rm.AddRelation(*RELATE_ARTIKLI);
    rm.AddRelation(*RELATE_ZARTIKLI);
    rm.AddRelation(*RELATE_ZMAG, RuleNone, RuleNone, ZMA.PO_SIFRI, {{&NORK.NORMAG, &ZMA.SIFRA}});
}

DH_TABLE_RELATIONS(CENEMAT) {
    rm.AddRelation(*RELATE_ZARTIKLI, RuleNone, RuleNone, ZAR.PO_KONTU,
                   {{&CEN.SIFRAMAG, &ZAR.SIFRAMAG}, {&CEN.ARTIKAL, &ZAR.ARTIKAL}});
    rm.AddRelation(*RELATE_ZMAG, RuleNone, RuleNone, ZMA.PO_SIFRI, {{&CEN.SIFRAMAG, &ZMA.SIFRA}});
}
