// The print of the lines of one voucher in the NALOZIR buffer (its
// warehouse in the MAGACINI buffer), shared by the goods-voucher print
// IspisStavkiNalROB and the levelling-voucher print IspisStavkiNivROB: the
// page header with the company, the warehouse and the voucher, a boxed row
// of column headings (some under a group heading), one detail line per
// RMPROMET line of the voucher in link order with its article's name and
// unit, a total band after the last line and the page footer. What differs
// is said by a VoucherLinesPrint.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/model.h"

namespace dh::goodsrow {

// One column: heading, width in millimetres, value of the current line,
// picture, right-aligned or not, and the group heading above it (the same
// text over neighbouring columns makes one group).
struct LinesPrintColumn {
    LinesPrintColumn(std::string t, double w, std::function<dh::report::Value()> v, std::string p, bool r = false,
                     std::string g = {})
        : title(std::move(t)), width(w), value(std::move(v)), picture(std::move(p)), right(r), group(std::move(g)) {}
    std::string title;
    double width = 0;
    std::function<dh::report::Value()> value;
    std::string picture;
    bool right = false;
    std::string group;
};

struct VoucherLinesPrint {
    std::string procedure;     // report name and position key
    std::string voucherLabel;  // "NALOG:" or "NALOG NIVELACIJE:"
    bool accountAndTransfer = false;  // the warehouse's account and the transfer text
    std::vector<LinesPrintColumn> columns;
    // Adds the total band's controls; x[i] is the left edge of column i
    // (x[size] the right edge of the last).
    std::function<void(dh::report::Band&, const std::vector<double>& x)> totals;
};

// The columns both prints start with: DATUM, ŠIFRA, NAZIV ARTIKLA, OPIS,
// VEZA and SY.
std::vector<LinesPrintColumn> LeadingLineColumns();

// Prints the voucher's lines; the answer of the report run (also left in
// GLOBALRESPONSE). Applies and clears QUERYRESULT when it is not blank.
int PrintVoucherLines(const VoucherLinesPrint& print);

}  // namespace dh::goodsrow
