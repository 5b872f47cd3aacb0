// Lays a report out into pages, driven row by row by the report procedure.
//
// For every data row the caller loads its variables and record buffers and
// calls row(): the layout reads the group break values and prints the footers
// of ended groups and the headers of new ones, then the detail band, adding
// the row to every total. Bands go down the print area; a band that does not
// fit in the room left above the page footer starts a new page (page footer,
// then on the new page the form band and the page header). A band taller than
// a whole page is split between its items. On a label sheet the detail band
// is one label, placed across first, then down. finish() closes the open
// groups, prints the total band and the last page footer.
//
// Fields are read when their band is placed, with two exceptions: a group
// footer and the total band show the field values of the last row printed
// before them (the row of the ended group, not the row that ended it), and
// total fields show their running totals. A total in the page header or
// footer that is never reset is the carried-forward total: in a footer the
// sum through that page, in a header the sum through the previous page.
//
// The caller must keep the Report alive and its bands unchanged in structure
// (controls may be shown, hidden and re-bound, not added) while the layout
// runs. Not thread-safe; one layout per report run.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/report/model.h"
#include "platform/report/page.h"

namespace dh::report {

class Layout {
public:
    explicit Layout(Report& report);
    ~Layout();
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // One data row: group breaks, then the detail band (unless hidden).
    void row();
    // Prints one band of the report at the current position, e.g. an opening
    // block printed once before the first detail.
    void print(const Band& band);
    // Ends the current page; the next band starts a new one.
    void pageBreak();
    // Closes the report and returns the pages. A report that printed no row
    // and no band has no pages.
    Document finish();

    int rowsPrinted() const { return rowsPrinted_; }
    // Number of the page being filled (the first page number before any).
    int currentPageNumber() const;

private:
    struct Acc;
    struct Snap {
        bool valid = false;
        std::vector<std::string> texts;
        std::vector<char> hidden;
    };
    struct Rendered {
        std::vector<Item> items;
        double height = 0;
    };

    Rendered render(const Band& band, const Snap* snap);
    void renderControl(const Control& c, const Snap* snap, size_t index, Rendered& out);
    std::string controlText(const Control& c, const Snap* snap, size_t index);
    void addImage(const Control& c, Rendered& out);
    void addBarcode(const Control& c, Rendered& out);

    enum class Role { Other, Detail, Footer };
    void printBand(const Band& band, Role role);
    void placeFlow(Rendered r);
    void placeLabel(Rendered r);
    void makeLabelRoom();
    int labelsAcross() const;
    void endLabelRow();
    void ensureRoom(double h);
    void startPage();
    void endPage();
    void addItems(const std::vector<Item>& items, double dx, double dy);
    void accumulate();
    void resetTotals(TotalReset reset, int group);
    void snapshotFooters();
    void closeGroups(size_t downTo);
    bool dynamic(const Band& band) const;

    Report& r_;
    Document doc_;
    bool pageOpen_ = false;
    bool breakPending_ = false;
    double cursor_ = 0, contentTop_ = 0, bodyBottom_ = 0;
    int labelCol_ = 0, labelRows_ = 0;
    int rowsPrinted_ = 0;
    bool anyRow_ = false;
    std::vector<Value> lastBreak_;
    std::unordered_map<const Control*, std::unique_ptr<Acc>> acc_;
    std::unordered_map<const Band*, Snap> snaps_;
    std::map<std::string, std::shared_ptr<const std::string>> imageCache_;
};

}  // namespace dh::report
