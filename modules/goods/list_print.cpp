// The plain printed lists. See list_print.h.
#include "modules/goods/list_print.h"

#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

int PrintList(const ListPrint& layout, dh::db::AccessRefBase& file, dh::db::Table& table, const dh::db::Key& key) {
    namespace rep = dh::report;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(file);

    rep::Report r;
    r.name = layout.procedure;
    r.progressTitle = layout.progressTitle;
    r.info.title = layout.titles.back();
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 9);
    const double width = r.paper.areaWidth();
    const rep::Font heading("Arial", 10);

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 1, 110, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont(heading);
    h.add(rep::field(0, 6, 110, [] { return rep::Value(ADRESA.get()); }, "@s50")).withFont(heading);
    h.add(rep::field(0, 11, 80, [] { return rep::Value(MESTO.get()); }, "@s30")).withFont(heading);
    double y = 18;
    for (const std::string& t : layout.titles) {
        h.add(rep::text(0, y, t, width, 6)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
        y += 6;
    }
    y += 2;
    h.add(rep::line(0, y, width, y));
    for (const ListPrintColumn& c : layout.columns) h.add(rep::text(c.x, y + 1, c.title)).withFont({"Arial", 9, true});
    h.add(rep::line(0, y + 6, width, y + 6));
    h.height = y + 6;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5;
    for (const ListPrintColumn& c : layout.columns) d.add(rep::field(c.x, 0.5, c.width, c.value, c.picture));

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 6;
    if (layout.copyright)
        f.add(rep::field(60, 1, 80, [] { return rep::Value(COPYRIGHT.get()); }, "@s30")).withFont({"Arial", 8});
    f.add(rep::pageNumber(0, 1, 40, "@pStrana <<#p")).withFont({"Arial", 8});

    dh::db::View v(table);
    return RunReport(r, v, key, false);
}

int RunReport(dh::report::Report& r, dh::db::View& view, const dh::db::Key& key, bool takeQuery) {
    dh::report::ViewFeed rows(view, takeQuery);
    rows.order(key);
    dh::report::RowFeed feed = rows.feed(&r);
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    const int rc = dh::report::runReport(r, feed, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace dh::goodsrow
