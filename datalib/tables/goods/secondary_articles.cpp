// The older article layout, customs codes and the article summary. See
// secondary_articles.h.
#include "datalib/tables/goods/secondary_articles.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

namespace {

// CARTIKLI: the customs code must be in CSTOPE (a blank passes; message 18
// names the table).
class CartikliFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 2) return base;
        return dh::datalib::CheckInTable(*this, n, handleErrors, base, "CSTOPE", "CST:PO_SHCAR", "CST:SHCAR",
                                         "CAR:SHCAR");
    }
};

}  // namespace

const dh::db::TableInfo& SARTIKLI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("SARTIKLI", "SAR");
    return d;
}
const dh::db::TableInfo& CARTIKLI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("CARTIKLI", "CAR");
    return d;
}
const dh::db::TableInfo& RARTIK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("RARTIK", "RAR");
    return d;
}

DH_DEFINE_TABLE(SARTIKLI, SAR, 7)
DH_DEFINE_TABLE_FM(CARTIKLI, CAR, 7, CartikliFileManager)
DH_DEFINE_TABLE(RARTIK, RAR, 7)

// The customs rate holds the restricting relation to the articles that carry
// its code.
DH_TABLE_RELATIONS(CARTIKLI) { dh::datalib::AddPlainRelation(rm, "CSTOPE"); }
