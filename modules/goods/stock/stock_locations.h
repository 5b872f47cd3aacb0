// What the stock views over warehouses and shops share: the location codes
// that put warehouses and shops in one column, the inserts that fill their
// work tables, and the opening of the card of a stock row.
//
// Location codes. In the stock work tables of all locations a warehouse
// keeps its code (below "099") and a shop is written as "1" and the last two
// characters of its code ("003" -> "103"). In STAART it is the other way
// round: a shop keeps its code and a warehouse is "1" and its last two
// characters ("005" -> "105").
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/db/file_manager.h"
#include "platform/db/table.h"
#include "platform/ui/browse.h"

namespace dh::goodsrow {

// "003" -> "103": a shop, or a warehouse in STAART, as a location code.
std::string LocationCode(std::string_view code);
// "103" -> "003": the shop (or STAART's warehouse) of a location code.
std::string CodeOfLocation(std::string_view location);

// The same two rules in SQL over a column or expression.
std::string LocationCodeSql(std::string_view column);
std::string CodeOfLocationSql(std::string_view column);

// "INSERT INTO table (every column of `layout` in record order) SELECT
// values": each column takes its expression from `values`, the others ''
// (text) or 0 (numbers); `from` follows the select list ("FROM ... WHERE
// ... GROUP BY ...").
std::string InsertSelectSql(const std::string& table, const dh::db::Table& layout,
                            const std::map<std::string, std::string>& values, const std::string& from);

// The values of a stock row summed over a group of lines (alias L: journal
// or card lines, or rows of another stock table when `date` is DATUMZP):
// the article, the quantities and values in, out and on hand, the date of
// the last line, the location and NIVEL; for InsertSelectSql.
std::map<std::string, std::string> LineSums(const std::string& location, const std::string& nivel = "0",
                                            const std::string& date = "DATUM");

// KAT1..KAT3 of a stock table's rows from the categories of their SHKAT.
std::string CategoriesSql(const std::string& table);

// Negative stock: the row's text and selection bar in red.
void MarkNegative(dh::ui::ListRow& row, double stock);

// The goods card of article `code` in warehouse `mag` (KarticaROB, with the
// article in the ARTIKLI buffer); when the article is not in that warehouse,
// a beep and `missing`, and no card.
void OpenWarehouseCard(const std::string& mag, const std::string& code, const std::string& missing);
// The shop article card of article `code` in the shop of location `location`
// (KarticaARTPRO, with the catalogue row "099" of that shop in the ARTPROD
// buffer); when the shop does not carry it, a beep and `missing`.
void OpenShopCard(const std::string& location, const std::string& code, const std::string& missing);

// A stock list that only shows: its record buttons (insert, change, delete,
// view) are hidden, "&Close" stays.
class ReadOnlyStockList : public dh::ui::Browse {
public:
    using Browse::Browse;
    int Init() override;
};

}  // namespace dh::goodsrow
