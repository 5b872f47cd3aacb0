// The printed price list of one warehouse. See price_list_print.h.
#include "modules/goods/price_list_print.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_updates.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/date.h"
#include "platform/rt/shared_globals.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

int PrintPriceList(const PriceListPrint& print, dh::db::View& view, double* rateOut) {
    namespace rep = dh::report;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    const int32_t day = dh::rt::today();      // DATUMCENOVNIKA
    const double rate = ODREDIKURSEURA(day);  // KURSEURA
    if (rateOut) *rateOut = rate;

    rep::Report r;
    r.name = print.procedure;
    r.progressTitle = print.progressTitle;
    r.info.title = print.title;
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    const rep::Font bold("Arial", 9, true);

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 110, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont(bold);
    h.add(rep::text(width - 50, 0, "DATUM:"));
    h.add(rep::field(width - 30, 0, 30, [day] { return rep::Value(static_cast<long long>(day)); }, "@d6."));
    h.add(rep::field(0, 5, 80, [] { return rep::Value(MESTO.get()); }, "@s30"));
    double y = 11;
    if (!print.kindName.empty()) {
        h.add(rep::text(0, y, print.kindName, width, 5)).aligned(rep::Align::Center).withFont(bold);
        y += 5.5;
    }
    h.add(rep::text(0, y, print.title, width, 6)).aligned(rep::Align::Center).withFont({"Arial", 12, true});
    y += 8;
    h.add(rep::text(0, y, "KURS:"));
    h.add(rep::field(12, y, 30, [rate] { return rep::Value(rate); }, "@n12.4"));
    h.add(rep::text(60, y, "MAGACIN:"));
    h.add(rep::field(78, y, 10, [] { return rep::Value(MAG.SIFRA.clipped()); }, "@N03"));
    h.add(rep::field(90, y, 70, [] { return rep::Value(MAG.NAZIV.clipped()); }, "@s30"));
    y += 5;
    h.add(rep::text(0, y, "veleprodajne cene bez PDVa"));
    y += 6;
    struct Col {
        const char* title;
        double width;
        char align;
    };
    const Col cols[] = {{"ŠIFRA", 16, 'L'},        {"NAZIV ARTIKLA", 56, 'L'}, {"J.M.", 10, 'L'},
                        {"BARCODE", 28, 'L'},      {"STOPA PDVa %", 22, 'R'},  {"CENA (EUR)", 28, 'R'},
                        {"CENA (RSD)", 30, 'R'}};
    h.add(rep::box(0, y, width, 6));
    double x = 0;
    double xs[7];
    for (int i = 0; i < 7; ++i) {
        xs[i] = x;
        h.add(rep::text(x + 1, y + 1, cols[i].title, cols[i].width - 2, 4))
            .aligned(cols[i].align == 'R' ? rep::Align::Right : rep::Align::Left)
            .withFont(bold);
        x += cols[i].width;
    }
    h.height = y + 7;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5;
    auto text = [](std::function<std::string()> f) { return [f] { return rep::Value(f()); }; };
    d.add(rep::field(xs[0] + 1, 0.5, cols[0].width - 2, text(print.code), "@s7"));
    d.add(rep::field(xs[1] + 1, 0.5, cols[1].width - 2, text(print.name), "@s30"));
    d.add(rep::field(xs[2] + 1, 0.5, cols[2].width - 2, [] { return rep::Value(ART.JEDMERE.clipped()); }, "@s3"));
    d.add(rep::field(xs[3] + 1, 0.5, cols[3].width - 2, [] { return rep::Value(ART.BARCODE.clipped()); }, "@s13"));
    d.add(rep::field(xs[4] + 1, 0.5, cols[4].width - 2, [] { return rep::Value(static_cast<double>(PTA.STOPA)); },
                     "@n6.2"))
        .aligned(rep::Align::Right);
    auto euro = print.euro;
    auto dinars = print.dinars;
    d.add(rep::field(xs[5] + 1, 0.5, cols[5].width - 2, [euro] { return rep::Value(euro()); }, print.euroPicture))
        .aligned(rep::Align::Right);
    d.add(rep::field(xs[6] + 1, 0.5, cols[6].width - 2, [dinars] { return rep::Value(dinars()); }, print.dinarPicture))
        .aligned(rep::Align::Right);

    return RunPriceReport(r, view);
}

int RunPriceReport(dh::report::Report& r, dh::db::View& view) {
    namespace rep = dh::report;
    const double width = r.paper.areaWidth();
    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pStrana <<#p")).aligned(rep::Align::Right);

    rep::ViewFeed rows(view, true);
    rep::RowFeed feed = rows.feed(&r);
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    const int rc = rep::runReport(r, feed, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace dh::goodsrow
