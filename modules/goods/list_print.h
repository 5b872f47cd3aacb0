// The goods library's plain printed lists (warehouses, synthetic and
// analytic accounts): the company's name, address and town, the titles, one
// line of column heads, one detail line per row of a table in key order (no
// filter), and "Strana" with the page number at the foot.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/db/file_manager.h"
#include "platform/db/table.h"
#include "platform/db/view.h"
#include "platform/report/model.h"

namespace dh::goodsrow {

struct ListPrintColumn {
    std::string title;
    double x, width;
    std::function<dh::report::Value()> value;
    std::string picture;
};

struct ListPrint {
    std::string procedure;      // "IspisMagacina"
    std::string progressTitle;  // "Report MAGACINI"
    std::vector<std::string> titles;
    std::vector<ListPrintColumn> columns;
    bool copyright = false;     // the footer also prints COPYRIGHT
};

// Runs a report of the library over the rows of `view` in `key` order, with
// the list's query from QUERYRESULT when takeQuery; the response also goes
// to GLOBALRESPONSE.
int RunReport(dh::report::Report& r, dh::db::View& view, const dh::db::Key& key, bool takeQuery);

// Runs the report over the table of `file` (opened here) in `key` order;
// answers the report's response.
int PrintList(const ListPrint& layout, dh::db::AccessRefBase& file, dh::db::Table& table, const dh::db::Key& key);

}  // namespace dh::goodsrow
