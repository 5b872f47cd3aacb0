// The orders and the purchase-view rows. See orders.h.
#include "datalib/tables/stock/orders.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/stock_managers.h"

using dh::db::RuleRestrict;

namespace {

// SNARUDZ: the article must exist in the line's own warehouse.
class SnarudzFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<SNARUDZ&>(Record());
        return n == 4 ? dh::stock::CheckArticle(*this, n, handleErrors, base, r.SIFRAMAG, r.ARTIKAL) : base;
    }
};

}  // namespace

const dh::db::TableInfo& NARUDZ::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("NARUDZ", "NARU");
    return d;
}
// The order lines are stored without the option that cuts over-long text.
const dh::db::TableInfo& SNARUDZ::def() {
    static const dh::db::TableInfo d = [] {
        dh::db::TableInfo i = dh::datalib::sqlTable("SNARUDZ", "SNAR");
        i.options = "/LOGONSCREEN=FALSE";
        return i;
    }();
    return d;
}
const dh::db::TableInfo& XOBRPROS::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("XOBRPROS", "XOBRPROS");
    return d;
}

DH_DEFINE_TABLE(NARUDZ, NARU, 29)
DH_DEFINE_TABLE_FM(SNARUDZ, SNAR, 29, SnarudzFileManager)
DH_DEFINE_TABLE(XOBRPROS, XOBRPROS, 29)

// An order with lines can be neither deleted nor renumbered.
DH_TABLE_RELATIONS(NARUDZ) {
    rm.AddRelation(*RELATE_SNARUDZ, RuleRestrict, RuleRestrict, SNAR.PO_BROJU, {{&NARU.BROJ, &SNAR.BROJ}});
}

DH_TABLE_RELATIONS(SNARUDZ) {
    rm.AddRelation(*RELATE_ARTIKLI);
    rm.AddRelation(*RELATE_NARUDZ);
}
