// The stock prints of the warehouse stock lists: the company's name,
// address and town, the title, the warehouse and its account (and the
// period), the column heads with the groups "K O L I Č I N A" and
// "V R E D N O S T", one line per row that passes the print's own filter and
// the list's query (QUERYRESULT, cleared once taken), and the totals.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/db/table.h"
#include "platform/report/model.h"

namespace dh::goodsrow {

// One printed column.
struct StockPrintColumn {
    std::string title;
    double x, width;
    std::function<dh::report::Value()> value;
    std::string picture;
    std::string group;     // heading over the column's group, "" none
    bool sum = false;      // summed in the closing line
};

// How one stock print differs.
enum class StockSource { WorkTable, Articles };

struct StockPrint {
    std::string procedure;                  // "IspisStanjaROB"
    std::string title;                      // "STANJA ARTIKALA"
    StockSource source = StockSource::WorkTable;
    bool period = true;                     // ODDATUMA - DODATUMA in the heading
    bool warehouseCode = true;              // "MAGACIN:" with the code before the name
    bool account = true;                    // "Konto:" with the stock account
    bool askOrder = false;                  // "PO ŠIFRI" / "PO NAZIVU"
    std::string filter;                     // the print's own filter (expression language)
    std::vector<StockPrintColumn> columns;
    bool totals = true;                     // "Ukupno artikala:" with the count and the sums
    bool copyright = true;                  // COPYRIGHT in the footer
};

// A field's value for a printed column: text without trailing blanks, or
// the number.
dh::report::Value StockText(const dh::db::Field& f);
dh::report::Value StockNumber(const dh::db::Field& f);

// Runs the print; answers and leaves in GLOBALRESPONSE the report's response.
int PrintStock(const StockPrint& p);

// The columns of the period stock prints (ASTANJA with the VAT rate).
std::vector<StockPrintColumn> WorkTableStockColumns(bool sumQuantities);

}  // namespace dh::goodsrow
