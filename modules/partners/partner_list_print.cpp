// The printed partner lists. See partner_list_print.h.
#include "modules/partners/partner_list_print.h"

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/fonts.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::partnerbook {

namespace {

// The text cut at its end so that it fits `width` millimetres in the font:
// a column's value never runs into the next column.
std::string Fitted(std::string text, const report::Font& font, double width) {
    while (!text.empty() && report::textWidth(text, font) > width) {
        // The last character whole: its continuation bytes, then its first.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
    }
    return text;
}

}  // namespace

int PrintPartnerList(const PartnerListLayout& layout) {
    namespace rep = dh::report;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(RELATE_NAZIVI);

    rep::Report r;
    r.name = layout.procedure;
    r.progressTitle = "Report NAZIVI";
    r.info.title = "SPISAK KOMITENATA";
    r.paper = layout.paper;
    r.font = rep::Font("MS Sans Serif", 8);
    r.orders = {"PO ŠIFRI", "PO NAZIVU", "PO MESTU"};
    const double width = r.paper.areaWidth();
    const rep::Font heading("Arial", 10);

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.height = 27;
    h.add(rep::field(3, 2, 100, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont(heading);
    h.add(rep::field(3, 8, 80, [] { return rep::Value(MESTO.get()); }, "@s30")).withFont(heading);
    h.add(rep::text(layout.titleX, 13, "SPISAK KOMITENATA")).withFont({"Arial", 10, true});
    h.add(rep::box(0, 21, width, 6));
    for (double x : layout.rules) h.add(rep::line(x, 21, x, 27));
    for (const PartnerListColumn& c : layout.columns) h.add(rep::text(c.titleX, 22, c.title)).withFont(layout.titleFont);

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 6;
    d.add(rep::line(0, 0, 0, 6));
    for (double x : layout.rules) d.add(rep::line(x, 0, x, 6));
    d.add(rep::line(width, 0, width, 6));
    d.add(rep::line(0, 6, width, 6));
    for (const PartnerListColumn& c : layout.columns) {
        auto shown = [c, font = layout.detailFont] {
            return rep::Value(Fitted(rep::formatValue(c.value(), c.picture), font, c.width));
        };
        d.add(rep::field(c.x, 1, c.width, shown)).withFont(layout.detailFont);
    }

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 6;
    f.add(rep::pageNumber(0, 1, 40, "@pStrana <<#p")).withFont({"Arial", 8});

    dh::db::View v(NAZ);
    rep::ViewFeed rows(v, true);
    rows.order("+NAZ:ANALITIKA").order("+NAZ:NAZIV1").order("+NAZ:SEDISTE,+NAZ:NAZIV1");
    rep::RowFeed feed = rows.feed(&r);
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    const int rc = rep::runReport(r, feed, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace dh::partnerbook
