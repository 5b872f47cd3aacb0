// IspisEPPevidencije: the print of the input-VAT record whose identifier is
// in the EPP buffer, on six A4 pages in the order of the official form:
// page 1 the record's header and sections 1.1 and 1.2, then 1.3 to 1.5, 1.6
// to 2.2, 2.3 to 2.5, 2.6 to 5.1, and 5.2. The form's frame and labels are
// drawn by the report itself: a titled box per section, for the sections of
// the two rates a grid of their columns (base and VAT) by rate, for the
// others one line per amount. Amounts of 0 print blank.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/evat_records.h"
#include "modules/vat/input_vat_record.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_books.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

namespace rep = dh::report;
using dh::taxbook::EppColumn;
using dh::taxbook::EppSection;

constexpr const char* kAmount = "@n-17.2b";
const rep::Font kSmall("Arial Narrow", 7);
const rep::Font kBold("Arial", 8, true);

rep::Value amountOf(const char* field) {
    return rep::Value(EPP.field(field)->toDouble());
}

// Adds the block of one section at `y` of the band; returns the y under it.
double addSection(rep::Band& b, const EppSection& s, double y, double width) {
    const double top = y;
    b.add(rep::text(1, y + 1, s.tab, 20, 5)).withFont({"Arial", 10, true});
    y += 7;
    if (!s.columns.empty()) {
        // The grid: the row captions, then per column a base and a VAT cell.
        int cells = 0;
        for (const EppColumn& c : s.columns) cells += (c.base ? 1 : 0) + (c.vat ? 1 : 0);
        const double label = 34, cw = (width - label) / cells;
        double x = label;
        for (const EppColumn& c : s.columns) {
            const int n = (c.base ? 1 : 0) + (c.vat ? 1 : 0);
            b.add(rep::text(x + 0.5, y + 0.5, c.caption, n * cw - 1, 9)).withFont(kSmall).wrapped();
            b.add(rep::box(x, y, n * cw, 10, 0.1));
            double cx = x;
            for (const char* sub : {"Osnovica", "PDV"}) {
                if ((sub[0] == 'O' && !c.base) || (sub[0] == 'P' && !c.vat)) continue;
                b.add(rep::text(cx + 0.5, y + 10.5, sub, cw - 1, 4)).withFont(kSmall).aligned(rep::Align::Center);
                b.add(rep::box(cx, y + 10, cw, 4.5, 0.1));
                cx += cw;
            }
            x += n * cw;
        }
        y += 14.5;
        for (int rate : {20, 10}) {
            b.add(rep::text(1, y + 1, rate == 20 ? s.row20 : s.row10, label - 2, 7)).withFont(kSmall).wrapped();
            b.add(rep::box(0, y, label, 8, 0.1));
            double cx = label;
            for (const EppColumn& c : s.columns)
                for (bool vat : {false, true}) {
                    if ((vat && !c.vat) || (!vat && !c.base)) continue;
                    const std::string f = dh::taxbook::EppField(c, vat, rate, s);
                    b.add(rep::field(cx + 0.5, y + 2, cw - 1, [f] { return amountOf(f.c_str()); }, kAmount))
                        .withFont(kSmall)
                        .aligned(rep::Align::Right);
                    b.add(rep::box(cx, y, cw, 8, 0.1));
                    cx += cw;
                }
            y += 8;
        }
    } else {
        for (const dh::taxbook::EppSingle& a : s.singles) {
            const double amountWidth = 40;
            b.add(rep::text(1, y + 0.5, a.caption, width - amountWidth - 2, 8)).withFont(kSmall).wrapped();
            b.add(rep::box(0, y, width - amountWidth, 9, 0.1));
            const char* f = a.field;
            b.add(rep::field(width - amountWidth + 1, y + 2.5, amountWidth - 2, [f] { return amountOf(f); }, kAmount))
                .withFont(kSmall)
                .aligned(rep::Align::Right);
            b.add(rep::box(width - amountWidth, y, amountWidth, 9, 0.1));
            y += 9;
        }
    }
    b.add(rep::box(0, top, width, y - top + 1, 0.3));
    return y + 5;
}

// Page 1's header: the title and the record's identification.
double addHeader(rep::Band& b, double width) {
    b.add(rep::text(0, 0, "EVIDENCIJA PRETHODNOG POREZA", width, 7)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    struct Item {
        const char* label;
        std::function<rep::Value()> value;
        const char* picture;
    };
    const std::vector<Item> items = {
        {"Jedinstveni identifikator:", [] { return rep::Value(static_cast<long long>(EPP.ID)); }, "@n_7b"},
        {"Broj evidencije prethodnog poreza:", [] { return rep::Value(EPP.VATDEDUCTIONRECORDNUMBER.text()); }, "@s30"},
        {"Godina:", [] { return rep::Value(static_cast<long long>(EPP.YEAR)); }, "@n04b"},
        {"Poreski period:", [] { return rep::Value(EPP.VATPERIODRANGE.text()); }, "@s10"},
        {"Period:", [] { return rep::Value(EPP.VATPERIOD.text()); }, "@s20"}};
    double y = 10;
    for (const Item& i : items) {
        b.add(rep::text(1, y + 1, i.label, 60, 5)).withFont(kBold);
        b.add(rep::field(62, y + 1, 60, i.value, i.picture)).withFont({"Arial", 9});
        b.add(rep::box(0, y, 125, 6, 0.1));
        y += 6;
    }
    return y + 6;
}

int PrintInputVatRecord(rep::ReportUi& ui) {
    dh::db::View view(EPP);
    view.addRange(EPP.ID, EPP.ID);
    view.setOrder(EPP.PO_ID);

    rep::Report r;
    r.name = "IspisEPPevidencije";
    r.progressTitle = "Report EPP";
    r.info.title = "EPP Report";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();

    dh::taxbook::AddDateTimeFooter(r, width);
    const rep::Band& f = r.pageFooter;

    // Six page-sized bands: the sixth is the detail, the first five are
    // printed ahead of it, each ending its page.
    const std::vector<EppSection>& all = dh::taxbook::EppSections();
    const std::vector<std::vector<std::string>> pages = {{"1.1", "1.2"}, {"1.3", "1.4", "1.5"}, {"1.6", "2.1", "2.2"},
                                                         {"2.3", "2.4", "2.5"}, {"2.6", "3", "4", "5.1"}, {"5.2"}};
    auto bands = std::make_shared<std::vector<rep::Band>>();
    for (size_t p = 0; p < pages.size(); ++p) {
        rep::Band b("page" + std::to_string(p + 1), r.paper.areaHeight() - f.height - 1);
        double y = p == 0 ? addHeader(b, width) : 0;
        for (const std::string& code : pages[p])
            for (const EppSection& s : all)
                if (s.code == code) y = addSection(b, s, y, width);
        bands->push_back(std::move(b));
    }
    r.detail = bands->back();
    bands->pop_back();

    rep::ViewFeed rows(view, false);
    rep::RowFeed feed = rows.feed(&r);
    feed.onRow = [bands](rep::Layout& layout) {
        for (const rep::Band& b : *bands) {
            layout.print(b);
            layout.pageBreak();
        }
        return true;
    };
    return rep::runReport(r, feed, ui);
}

}  // namespace

void IspisEPPevidencije() {
    dh::db::OpenTables open(RELATE_EPP);
    const auto record = EPP.save();
    dh::ui::WindowReportUi ui;
    dh::taxbook::Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(PrintInputVatRecord(ui));
    EPP.restore(record);
}

DH_EXPORT_PROCEDURE(taxbook, IspisEPPevidencije);
