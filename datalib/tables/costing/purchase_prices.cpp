// The purchase-price table and its per-user work copy. See purchase_prices.h.
#include "datalib/tables/costing/purchase_prices.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& NABCENE::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("NABCENE", "NABC");
    return d;
}
const dh::db::TableInfo& LNABCENE::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("LNABCENE", "LNABC", LNABCENE_DAT, "LNABCENE_DAT");
    return d;
}

DH_DEFINE_TABLE(NABCENE, NABC, 17)
DH_DEFINE_TABLE(LNABCENE, LNABC, 17)

// The purchase prices reach the till receipt lines by article, so both open
// together; no rule.
DH_TABLE_RELATIONS(NABCENE) {
    dh::datalib::AddRelationTo(rm, "PROKASE", dh::db::RuleNone, dh::db::RuleNone, "PROK:PO_ART",
                               {{&NABC.ARTIKAL, "PROK:ARTIKAL"}});
}

// The shop articles hold the definition that reaches the work copy.
DH_TABLE_RELATIONS(LNABCENE) { dh::datalib::AddPlainRelation(rm, "ARTPROD"); }
