// What the two printed partner lists (IspisKomitenata, IspisKomitDet) share:
// the page (heading with the company, title and framed column titles; one
// framed line per partner; "Strana" and the page number), the three orders
// the user chooses from and the query handed over in QUERYRESULT. Internal
// to the library.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/report/model.h"

namespace dh::partnerbook {

// One column: its title and where it stands in the heading, the value of
// the detail line with its picture, position and width (millimetres).
struct PartnerListColumn {
    std::string title;
    double titleX;
    std::function<report::Value()> value;
    std::string picture;
    double x, width;
};

struct PartnerListLayout {
    std::string procedure;
    report::Paper paper;      // with its print area set
    double titleX;            // where "SPISAK KOMITENATA" stands
    std::vector<double> rules;  // the vertical rules inside the frame
    std::vector<PartnerListColumn> columns;
    report::Font detailFont{"MS Sans Serif", 8};  // the partners' lines
    report::Font titleFont{"Arial", 8};           // the column titles
};

// Runs the list: order window, output target, progress, preview. Returns
// the report's response.
int PrintPartnerList(const PartnerListLayout& layout);

}  // namespace dh::partnerbook
