// IspisStavkiPopisaMAG: the print "POPPROS Report" of the lines of the
// stock-take voucher in the POPMAGN buffer, by mark, with the list's query
// (QUERYRESULT) when it hands one over: the company, warehouse, count date
// and description at the head of each page, one line per stock-take line,
// then the number of lines and their quantity; the print date and time and
// the page number at the foot.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/stocktake.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/rt/date.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

namespace rep = dh::report;

rep::Report Layout() {
    rep::Report r;
    r.name = "IspisStavkiPopisaMAG";
    r.progressTitle = "Report POPPROS";
    r.info.title = "POPPROS Report";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 9);
    const double width = r.paper.areaWidth();
    // BARKOD, ARTIKAL, NAZIV ARTIKLA, KOLIČINA, OZNAKA.
    const double cx[] = {0, 28, 45, 105, 135, width};
    auto inside = [&cx](int col) { return cx[col + 1] - cx[col] - 2; };

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, width, [] { return rep::Value(NAZIVFIRME.get()); }, "@s80")).withFont({"Arial", 10, true});
    h.add(rep::text(0, 7, "POPIS MAGACINA", 40, 5)).withFont({"Arial", 11, true});
    h.add(rep::field(42, 7, 12, [] { return rep::Value(MN.SIFRAMAG.text()); }, "@s3")).withFont({"Arial", 11, true});
    h.add(rep::text(70, 7, "DATUM POPISA", 30, 5));
    h.add(rep::field(100, 7, 25, [] { return rep::Value(static_cast<long long>(MN.DATUM)); }, "@d6."));
    h.add(rep::field(0, 13, width, [] { return rep::Value(MN.OPIS.text()); }, "@s30"));
    const double hy = 19;
    h.add(rep::box(0, hy, width, 6));
    const char* titles[] = {"BARKOD", "ARTIKAL", "NAZIV ARTIKLA", "KOLIČINA", "OZNAKA"};
    for (int i = 0; i < 5; ++i) {
        h.add(rep::text(cx[i] + 1, hy + 1, titles[i], inside(i), 4)).withFont({"Arial", 9, true});
        if (i > 0) h.add(rep::line(cx[i], hy, cx[i], hy + 6, 0.2));
    }
    h.height = hy + 6.5;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    d.add(rep::field(cx[0] + 1, 0.5, inside(0), [] { return rep::Value(MS.BARCODE.text()); }, "@s13"));
    d.add(rep::field(cx[1] + 1, 0.5, inside(1), [] { return rep::Value(MS.ARTIKAL.text()); }, "@s7"));
    d.add(rep::field(cx[2] + 1, 0.5, inside(2), [] { return rep::Value(MS.NAZIV.text()); }, "@s30"));
    d.add(rep::field(cx[3] + 1, 0.5, inside(3), [] { return rep::Value(static_cast<double>(MS.KOLICINA)); },
                     "@n17.2"))
        .aligned(rep::Align::Right);
    d.add(rep::field(cx[4] + 1, 0.5, inside(4), [] { return rep::Value(MS.RECNO.text()); }, "@s39"))
        .withFont({"Arial", 7});
    d.add(rep::line(0, 4.5, width, 4.5, 0.1));

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 8;
    t.add(rep::text(cx[2] + 1, 1.5, "Ukupno stavki:", 30, 4)).withFont({"Arial", 9, true});
    t.add(rep::field(cx[2] + 32, 1.5, 20, [] { return rep::Value(1LL); }, "@n7")).count();
    t.add(rep::field(cx[3] + 1, 1.5, inside(3), [] { return rep::Value(static_cast<double>(MS.KOLICINA)); },
                     "@n17.2"))
        .aligned(rep::Align::Right)
        .sum();
    t.add(rep::line(cx[3], 6.5, cx[4], 6.5, 0.2));

    const long long printedOn = dh::rt::today();
    const long long printedAt = dh::rt::clock();
    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::text(0, 1.5, "Date:", 12, 4));
    f.add(rep::field(12, 1.5, 30, [printedOn] { return rep::Value(printedOn); }, "@D17"));
    f.add(rep::text(50, 1.5, "Time:", 12, 4));
    f.add(rep::field(62, 1.5, 30, [printedAt] { return rep::Value(printedAt); }, "@T7"));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pStrana <<#p")).aligned(rep::Align::Right);
    return r;
}

}  // namespace

void IspisStavkiPopisaMAG() {
    dh::db::OpenTables open(RELATE_POPMAGS);
    const auto header = MN.save();
    dh::db::View view(MS);
    view.addRange(MS.SIFRAMAG, MN.SIFRAMAG);
    view.addRange(MS.SHRAD, MN.SHRAD);
    view.addRange(MS.DATUM, MN.DATUM);
    view.setOrder(MS.PO_DATUMU);
    rep::Report r = Layout();
    rep::ViewFeed rows(view);
    dh::ui::WindowReportUi ui;
    dh::goodsrow::Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rep::runReport(r, rows.feed(&r), ui));
    MN.restore(header);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisStavkiPopisaMAG);
