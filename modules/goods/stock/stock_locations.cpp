// The stock views' shared pieces. See stock_locations.h.
#include "modules/goods/stock/stock_locations.h"

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/shop/shop_articles.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/ui/frontend.h"

namespace dh::goodsrow {

std::string LocationCode(std::string_view code) {
    return "1" + std::string(code.size() >= 3 ? code.substr(1, 2) : code);
}

std::string CodeOfLocation(std::string_view location) {
    return "0" + std::string(location.size() >= 3 ? location.substr(1, 2) : location);
}

std::string LocationCodeSql(std::string_view column) { return "'1' || SUBSTR(" + std::string(column) + ", 2, 2)"; }

std::string CodeOfLocationSql(std::string_view column) { return "'0' || SUBSTR(" + std::string(column) + ", 2, 2)"; }

std::string InsertSelectSql(const std::string& table, const dh::db::Table& layout,
                            const std::map<std::string, std::string>& values, const std::string& from) {
    std::string columns, select;
    for (const dh::db::Field* f : layout.fields()) {
        if (f->type() == dh::db::FieldType::Blob) continue;
        const auto it = values.find(f->column());
        columns += (columns.empty() ? "" : ", ") + f->column();
        select += (select.empty() ? "" : ", ") + (it != values.end() ? it->second : f->isText() ? "''" : "0");
    }
    return "INSERT INTO " + table + " (" + columns + ") SELECT " + select + " " + from;
}

std::map<std::string, std::string> LineSums(const std::string& location, const std::string& nivel,
                                            const std::string& date) {
    return {{"ARTIKAL", "L.ARTIKAL"},
            {"ULAZ", "SUM(L.ULAZ)"},
            {"IZLAZ", "SUM(L.IZLAZ)"},
            {"STANJER", "SUM(L.ULAZ - L.IZLAZ)"},
            {"DUGUJE", "SUM(L.DUGUJE)"},
            {"POTRAZUJE", "SUM(L.POTRAZUJE)"},
            {"SALDOR", "SUM(L.DUGUJE - L.POTRAZUJE)"},
            {"DATUMZP", "MAX(L." + date + ")"},
            {"NIVEL", nivel},
            {"SIFRAMAG", location}};
}

std::string CategoriesSql(const std::string& table) {
    return dh::db::updateFromSql(table, "AST", "KAT1 = K.KAT1, KAT2 = K.KAT2, KAT3 = K.KAT3", "KATARTIK AS K",
                                 "K.SHKAT = AST.SHKAT");
}

void MarkNegative(dh::ui::ListRow& row, double stock) {
    if (stock >= 0) return;
    row.colors.text = dh::ui::kRed;
    row.colors.selectedBack = dh::ui::kRed;
}

void OpenWarehouseCard(const std::string& mag, const std::string& code, const std::string& missing) {
    dh::db::OpenTables open(RELATE_ARTIKLI);
    ART.clear();
    ART.SIFRAMAG = mag;
    ART.ARTIKAL = code;
    if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) {
        dh::ui::Refuse(missing);
        return;
    }
    dh::partnerbook::Exported("KarticaROB")();
}

void OpenShopCard(const std::string& location, const std::string& code, const std::string& missing) {
    dh::db::OpenTables open(ACCESS_ARTPROD);
    ARTP.clear();
    ARTP.SIFRAPRO = CodeOfLocation(location);
    ARTP.SIFRAMAG = "099";
    ARTP.ARTIKAL = code;
    if (ACCESS_ARTPROD->TryFetch(ARTP.PO_KONTU) != 0) {
        dh::ui::Refuse(missing);
        return;
    }
    dh::partnerbook::Exported("KarticaARTPRO")();
}

int ReadOnlyStockList::Init() {
    const int rc = Browse::Init();
    dh::partnerbook::HideRecordButtons(*this);
    return rc;
}

}  // namespace dh::goodsrow
