// Manufacturers and their partners with their relations. See brands.h.
#include "datalib/tables/goods/brands.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::AddRelationTo;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

const dh::db::TableInfo& BRAND::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("BRAND", "BRAND");
    return d;
}
const dh::db::TableInfo& BRANDKOM::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("BRANDKOM", "BRA");
    return d;
}

DH_DEFINE_TABLE(BRAND, BRAND, 7)
DH_DEFINE_TABLE(BRANDKOM, BRA, 7)

// Promotions keep their manufacturer; partner links, articles and shop
// articles only name it.
DH_TABLE_RELATIONS(BRAND) {
    AddRelationTo(rm, "AKCPRO", RuleRestrict, RuleRestrict, "AKC:PO_BRANDU", {{&BRAND.PROIZVODJAC, "AKC:PROIZVODJAC"}});
    rm.AddRelation(*RELATE_BRANDKOM, RuleNone, RuleNone, BRA.PO_BRANDU, {{&BRAND.PROIZVODJAC, &BRA.PROIZVODJAC}});
    rm.AddRelation(*RELATE_ARTIKLI);
    AddPlainRelation(rm, "ARTPROD");
}

DH_TABLE_RELATIONS(BRANDKOM) {
    rm.AddRelation(*RELATE_BRAND);
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&BRA.ANALITIKA, &NAZ.ANALITIKA}});
}
