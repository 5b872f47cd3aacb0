// The prints of the stock over warehouses and shops share one frame: the
// company's name (with address and town where asked) and the title in the
// page header, a line of column heads, one detail line per row, and a page
// footer with the day and time the print was made and "Strana" with the
// page number.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/table.h"
#include "platform/db/view.h"
#include "platform/report/model.h"
#include "platform/report/view_feed.h"

namespace dh::goodsrow {

struct LocationPrintColumn {
    LocationPrintColumn(std::string title, double x, double width, std::function<dh::report::Value()> value,
                        std::string picture, bool right = false, std::string group = {})
        : title(std::move(title)), x(x), width(width), value(std::move(value)), picture(std::move(picture)),
          right(right), group(std::move(group)) {}
    std::string title;
    double x, width;
    std::function<dh::report::Value()> value;
    std::string picture;
    bool right;
    std::string group;  // a heading over several columns ("K O L I Č I N A")
};

struct LocationPrint {
    std::string procedure;      // window positions kept under it
    std::string progressTitle;  // "Report ASTANJA"
    std::string title;          // "UKUPNO STANJE ARTIKALA"
    bool address = false;       // the company's address and town under its name
    bool landscape = false;
    // Extra lines of the page header under the title (warehouse, period ...);
    // the column heads follow at headY.
    std::function<void(dh::report::Band&)> header;
    double headY = 22;
    std::vector<LocationPrintColumn> columns;
};

// The report of `layout`: header, column heads, detail and footer; the
// caller adds orders, totals or groups.
dh::report::Report LocationReport(const LocationPrint& layout);

// Runs the report over `feed`'s view with the goods library's windows (the
// order chosen when the report offers several, the output, the progress);
// the answer also goes to GLOBALRESPONSE.
int RunLocationReport(dh::report::Report& r, dh::report::ViewFeed& feed);

}  // namespace dh::goodsrow
