// The special price lists with their checks and relations. See
// price_kinds.h.
#include "datalib/tables/goods/price_kinds.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/tables/goods/articles.h"

using dh::datalib::AddRelationTo;
using dh::db::RuleRestrict;

namespace {

// The kind of a price row must be in CENEVRS; zero passes without a lookup.
int checkKind(dh::db::FileManager& self, int n, bool handleErrors, int base, dh::db::Field& kind) {
    return self.CheckInFile(n, handleErrors, base, ACCESS_CENEVRS, CENV.PO_SHVRSTE, {{&CENV.SHVRSTE, &kind}});
}

// ARTCENEV: the kind in CENEVRS, the article in ARTIKLI under the row's own
// warehouse.
class ArtcenevFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<ARTCENEV&>(Record());
        switch (n) {
        case 1:
            return checkKind(*this, n, handleErrors, base, r.SHVRSTE);
        case 3:
            return CheckInFile(n, handleErrors, base, ACCESS_ARTIKLI, ART.PO_KONTU,
                               {{&ART.SIFRAMAG, &r.SIFRAMAG}, {&ART.ARTIKAL, &r.ARTIKAL}});
        default:
            return base;
        }
    }
};

// ARTCENEM: the kind in CENEVRS, the article in the shop articles ARTPROD
// under the row's shop and warehouse (until the library has ARTPROD, a
// non-blank article cannot be found there).
class ArtcenemFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<ARTCENEM&>(Record());
        switch (n) {
        case 1:
            return checkKind(*this, n, handleErrors, base, r.SHVRSTE);
        case 4:
            if (dh::datalib::TableRef shop = dh::datalib::tableByLabel("ARTPROD"))
                return CheckInFile(n, handleErrors, base, shop.file(), shop.key("ARTP:PO_KONTU"),
                                   {{&shop.field("ARTP:SIFRAPRO"), &r.SIFRAPRO},
                                    {&shop.field("ARTP:SIFRAMAG"), &r.SIFRAMAG},
                                    {&shop.field("ARTP:ARTIKAL"), &r.ARTIKAL}});
            return dh::datalib::CheckInTable(*this, n, handleErrors, base, "ARTPROD", "ARTP:PO_KONTU", "ARTP:ARTIKAL",
                                             "ARTM:ARTIKAL");
        default:
            return base;
        }
    }
};

}  // namespace

const dh::db::TableInfo& CENEVRS::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("CENEVRS", "CENV");
    return d;
}
const dh::db::TableInfo& ARTCENEV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ARTCENEV", "ARTV");
    return d;
}
const dh::db::TableInfo& ARTCENEM::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ARTCENEM", "ARTM");
    return d;
}

DH_DEFINE_TABLE(CENEVRS, CENV, 18)
DH_DEFINE_TABLE_FM(ARTCENEV, ARTV, 18, ArtcenevFileManager)
DH_DEFINE_TABLE_FM(ARTCENEM, ARTM, 18, ArtcenemFileManager)

// A kind with prices of warehouses or shops can be neither deleted nor
// renumbered.
DH_TABLE_RELATIONS(CENEVRS) {
    rm.AddRelation(*RELATE_ARTCENEM, RuleRestrict, RuleRestrict, ARTM.PO_SHVRSTE, {{&CENV.SHVRSTE, &ARTM.SHVRSTE}});
    rm.AddRelation(*RELATE_ARTCENEV, RuleRestrict, RuleRestrict, ARTV.PO_SHVRSTE, {{&CENV.SHVRSTE, &ARTV.SHVRSTE}});
}

// A price names its kind and its article; ARTIKLI keeps the article's rule.
DH_TABLE_RELATIONS(ARTCENEV) {
    rm.AddRelation(*RELATE_CENEVRS);
    rm.AddRelation(*RELATE_ARTIKLI);
}

// A shop price names its kind and its shop article; ARTPROD keeps the rule.
DH_TABLE_RELATIONS(ARTCENEM) {
    rm.AddRelation(*RELATE_CENEVRS);
    dh::datalib::AddPlainRelation(rm, "ARTPROD");
}
