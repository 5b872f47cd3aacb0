// The location prints' frame. See location_prints.h.
#include "modules/goods/stock/location_prints.h"

#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "platform/report/runner.h"
#include "platform/rt/date.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

dh::report::Report LocationReport(const LocationPrint& layout) {
    namespace rep = dh::report;
    rep::Report r;
    r.name = layout.procedure;
    r.progressTitle = layout.progressTitle;
    r.info.title = layout.title;
    r.paper = layout.landscape ? rep::Paper::a4Landscape() : rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    const rep::Font heading("Arial", 10);
    const rep::Font bold("Arial", 8, true);

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 1, 110, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont(heading);
    if (layout.address) {
        h.add(rep::field(0, 6, 110, [] { return rep::Value(ADRESA.get()); }, "@s50")).withFont(heading);
        h.add(rep::field(0, 11, 80, [] { return rep::Value(MESTO.get()); }, "@s30")).withFont(heading);
    }
    h.add(rep::text(0, layout.address ? 16 : 8, layout.title, width, 6))
        .withFont({"Arial", 12, true})
        .aligned(rep::Align::Center);
    if (layout.header) layout.header(h);
    double y = layout.headY;
    bool grouped = false;
    for (const LocationPrintColumn& c : layout.columns) grouped = grouped || !c.group.empty();
    h.add(rep::line(0, y, width, y));
    std::string lastGroup;
    for (size_t i = 0; i < layout.columns.size(); ++i) {
        const LocationPrintColumn& c = layout.columns[i];
        if (!c.group.empty() && c.group != lastGroup) {
            double w = 0;
            for (size_t j = i; j < layout.columns.size() && layout.columns[j].group == c.group; ++j)
                w = layout.columns[j].x + layout.columns[j].width - c.x;
            h.add(rep::text(c.x, y + 1, c.group, w, 4)).withFont(bold).aligned(rep::Align::Center);
        }
        lastGroup = c.group;
        h.add(rep::text(c.x, y + (grouped ? 5 : 1), c.title, c.width, 4))
            .withFont(bold)
            .aligned(c.right ? rep::Align::Right : rep::Align::Left);
    }
    y += grouped ? 10 : 6;
    h.add(rep::line(0, y, width, y));
    h.height = y + 1;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5;
    for (const LocationPrintColumn& c : layout.columns)
        d.add(rep::field(c.x, 0.5, c.width, c.value, c.picture)).aligned(c.right ? rep::Align::Right : rep::Align::Left);

    const long long day = dh::rt::today();
    const long long time = dh::rt::clock();
    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::field(0, 1.5, 25, [day] { return rep::Value(day); }, "@D17"));
    f.add(rep::field(26, 1.5, 20, [time] { return rep::Value(time); }, "@T7"));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pStrana <<#p")).aligned(rep::Align::Right);
    return r;
}

int RunLocationReport(dh::report::Report& r, dh::report::ViewFeed& feed) {
    dh::report::RowFeed rows = feed.feed(&r);
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    const int rc = dh::report::runReport(r, rows, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace dh::goodsrow
