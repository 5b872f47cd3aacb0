// The shop article card. See article_cards.h.
#include "datalib/tables/shop/article_cards.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"

using dh::datalib::AddPlainRelation;

const dh::db::TableInfo& PRARTPRO::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PRARTPRO", "PRA");
    return d;
}

DH_DEFINE_TABLE(PRARTPRO, PRA, 29)

// The card looks up its partner; the shop article and the shop document
// hold the definitions that keep their lines.
DH_TABLE_RELATIONS(PRARTPRO) {
    rm.AddRelation(*RELATE_NAZIVI, dh::db::RuleNone, dh::db::RuleNone, NAZ.PO_KONTU, {{&PRA.KOMIT, &NAZ.ANALITIKA}});
    AddPlainRelation(rm, "ARTPROD");
    AddPlainRelation(rm, "NALOZIP");
}
