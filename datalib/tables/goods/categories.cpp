// Article categories and attributes with their check and relations. See
// categories.h.
#include "datalib/tables/goods/categories.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/tables/goods/articles.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::AddRelationTo;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// AKAT: the category must be in KATARTIK (a blank passes; message 18 names
// the table).
class AkatFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 1) return base;
        return CheckInFile(n, handleErrors, base, ACCESS_KATARTIK, KART.PO_SHKAT,
                           {{&KART.SHKAT, &static_cast<AKAT&>(Record()).SHKAT}});
    }
};

}  // namespace

const dh::db::TableInfo& KATARTIK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KATARTIK", "KART");
    return d;
}
const dh::db::TableInfo& AKAT::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("AKAT", "AKA");
    return d;
}
const dh::db::TableInfo& AARTIKLI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("AARTIKLI", "AAR");
    return d;
}

DH_DEFINE_TABLE(KATARTIK, KART, 7)
DH_DEFINE_TABLE_FM(AKAT, AKA, 7, AkatFileManager)
DH_DEFINE_TABLE(AARTIKLI, AAR, 7)

// A category that promotions, attributes, shop articles or articles carry
// keeps its code and cannot be deleted; trip orders and weighbridge articles
// only look it up.
DH_TABLE_RELATIONS(KATARTIK) {
    AddRelationTo(rm, "AKCPRO", RuleRestrict, RuleRestrict, "AKC:PO_KAT", {{&KART.SHKAT, "AKC:SHKAT"}});
    AddPlainRelation(rm, "DISPOZ");
    rm.AddRelation(*RELATE_AKAT, RuleRestrict, RuleRestrict, AKA.PO_RB, {{&KART.SHKAT, &AKA.SHKAT}});
    AddRelationTo(rm, "ARTPROD", RuleRestrict, RuleRestrict, "ARTP:PO_SHKAT", {{&KART.SHKAT, "ARTP:SHKAT"}});
    rm.AddRelation(*RELATE_ARTIKLI, RuleRestrict, RuleRestrict, ART.PO_SHKAT, {{&KART.SHKAT, &ART.SHKAT}});
    AddPlainRelation(rm, "VGARTIKLI");
}

DH_TABLE_RELATIONS(AKAT) { rm.AddRelation(*RELATE_KATARTIK); }

// Stock views and shop articles read the attribute row of an article code;
// the article itself holds the restricting relation.
DH_TABLE_RELATIONS(AARTIKLI) {
    AddPlainRelation(rm, "ASTANJAX");
    AddPlainRelation(rm, "ASTANJA");
    AddPlainRelation(rm, "STAART");
    rm.AddRelation(*RELATE_ARTIKLI);
    AddPlainRelation(rm, "ARTPROD");
}
