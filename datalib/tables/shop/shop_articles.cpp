// The shop articles. See shop_articles.h.
#include "datalib/tables/shop/shop_articles.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/tables/shop/article_cards.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::AddRelationTo;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

const dh::db::TableInfo& ARTPROD::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ARTPROD", "ARTP");
    return d;
}

DH_DEFINE_TABLE(ARTPROD, ARTP, 29)

// Special prices, card lines and inventory lines keep their article; the
// other tables are linked for reading only.
DH_TABLE_RELATIONS(ARTPROD) {
    const auto article = [](std::string_view shop, std::string_view warehouse, std::string_view code) {
        return std::vector<std::pair<dh::db::Field*, std::string_view>>{
            {&ARTP.SIFRAPRO, shop}, {&ARTP.SIFRAMAG, warehouse}, {&ARTP.ARTIKAL, code}};
    };
    AddRelationTo(rm, "ARTCENEM", RuleRestrict, RuleRestrict, "ARTM:PO_ARTIKLU",
                  article("ARTM:SIFRAPRO", "ARTM:SIFRAMAG", "ARTM:ARTIKAL"));
    AddPlainRelation(rm, "POPPROS");
    AddRelationTo(rm, "AARTIKLI", RuleNone, RuleNone, "AAR:PO_ARTIKLU", {{&ARTP.ARTIKAL, "AAR:ARTIKAL"}});
    AddRelationTo(rm, "BRAND", RuleNone, RuleNone, "BRAND:PO_PROZVODJACU", {{&ARTP.PROIZVODJAC, "BRAND:PROIZVODJAC"}});
    AddPlainRelation(rm, "KATARTIK");
    rm.AddRelation(*RELATE_PRARTPRO, RuleRestrict, RuleRestrict, PRA.PO_SIFRI,
                   {{&ARTP.SIFRAPRO, &PRA.SIFRAPRO}, {&ARTP.SIFRAMAG, &PRA.SIFRAMAG}, {&ARTP.ARTIKAL, &PRA.ARTIKAL}});
    AddRelationTo(rm, "IPSTAV", RuleRestrict, RuleRestrict, "IPS:PO_SIFRI", article("IPS:SIFRA", "IPS:SIFRAMAG", "IPS:ARTIKAL"));
    AddRelationTo(rm, "PROKASE", RuleNone, RuleNone, "PROK:PO_KONTU", article("PROK:SHPRO", "PROK:SIFRAMAG", "PROK:ARTIKAL"));
    AddRelationTo(rm, "LNABCENE", RuleNone, RuleNone, "LNABC:PO_ARTIKLU", {{&ARTP.ARTIKAL, "LNABC:ARTIKAL"}});
    AddRelationTo(rm, "PTARIFE", RuleNone, RuleNone, "PTA:PO_TARIFI", {{&ARTP.TARIFA, "PTA:TARIFA"}});
}
