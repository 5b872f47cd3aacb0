// The printed price list of one warehouse shared by the euro price list and
// the special price lists: the company, the date, the town, the title, the
// euro rate of today, the warehouse and "veleprodajne cene bez PDVa" over
// the columns "ŠIFRA", "NAZIV ARTIKLA", "J.M.", "BARCODE", "STOPA PDVa %",
// "CENA (EUR)" and "CENA (RSD)". Internal to the goods library.
#pragma once
#include <functional>
#include <string>

#include "platform/db/view.h"
#include "platform/report/model.h"

namespace dh::goodsrow {

struct PriceListPrint {
    std::string procedure;            // the report's name
    std::string progressTitle;        // "Report ARTIKLI"
    std::string title;                // "CENOVNIK (EUR)"
    std::string kindName;             // a line above the title ("" for none)
    std::function<std::string()> code, name;    // the row's article code and name
    std::function<double()> euro, dinars;       // the two prices of the row
    std::string euroPicture, dinarPicture;      // their pictures
};

// Prints the view's rows (the caller has set its tables, joins with
// ARTIKLI and PTARIFE, range and filter; a non-blank QUERYRESULT is applied
// on top and cleared). The rate of today is ODREDIKURSEURA's; `rate`, when
// given, receives it before the first row. Asks the output first; returns
// and leaves in GLOBALRESPONSE 1 when printed, 2 when cancelled.
int PrintPriceList(const PriceListPrint& print, dh::db::View& view, double* rate = nullptr);

// Gives a price report its footer (a rule and "Strana" with the page
// number) and runs it over the view's rows (a non-blank QUERYRESULT applied
// and cleared) under the library's report windows. Returns and leaves in
// GLOBALRESPONSE 1 when printed, 2 when cancelled.
int RunPriceReport(dh::report::Report& r, dh::db::View& view);

}  // namespace dh::goodsrow
