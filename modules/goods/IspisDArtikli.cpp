// IspisDArtikli: the printed stock list of the supplier catalogue in the
// order chosen first (by article, barcode or name), limited by the query the
// list hands over: article, barcode, name, the own article's producer and the
// quantity, under the company's name and "RASPOLOŽIVO STANJE ARTIKALA
// DOBAVLJAČA"; date, time and page number at the foot.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/supplier_catalogue.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/supplier_catalogue_windows.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/date.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

int PrintSupplierStock(dh::report::ReportUi& ui) {
    namespace rep = dh::report;
    db::View view(DAR);
    view.join(ART, {{&ART.SIFRAMAG, &DAR.SIFRAMAG}, {&ART.ARTIKAL, &DAR.ARTIKAL}});
    view.join(KART, {{&KART.SHKAT, &ART.SHKAT}});
    rep::Report r;
    r.name = "IspisDArtikli";
    r.progressTitle = "Report DARTIKLI";
    r.info.title = "DARTIKLI Report";
    r.orders = {"PO_ARTIKLU", "PO_BARCODE", "PO_NAZIVU"};
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    const double cx[] = {0, 16, 42, 100, 152, width};
    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 120, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont({"Arial", 10, true});
    h.add(rep::text(0, 7, "RASPOLOŽIVO STANJE ARTIKALA DOBAVLJAČA", width, 6))
        .withFont({"Arial", 12, true})
        .aligned(rep::Align::Center);
    h.add(rep::box(0, 15, width, 6));
    const char* titles[] = {"ARTIKAL", "BARCODE", "NAZIV ARTIKLA", "BRAND", "KOLIČINA"};
    for (int i = 0; i < 5; ++i) {
        h.add(rep::text(cx[i] + 1, 16, titles[i], cx[i + 1] - cx[i] - 2, 4))
            .withFont({"Arial", 8, true})
            .aligned(i == 4 ? rep::Align::Right : rep::Align::Left);
        if (i > 0) h.add(rep::line(cx[i], 15, cx[i], 21));
    }
    h.height = 22;
    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    d.add(rep::field(cx[0] + 1, 0.5, 14, [] { return rep::Value(DAR.ARTIKAL.text()); }, "@s7"));
    d.add(rep::field(cx[1] + 1, 0.5, 24, [] { return rep::Value(DAR.BARCODE.text()); }, "@s13"));
    d.add(rep::field(cx[2] + 1, 0.5, 56, [] { return rep::Value(DAR.NAZIV.text()); }, "@s30")).withFont({"Arial Narrow", 8});
    d.add(rep::field(cx[3] + 1, 0.5, 50, [] { return rep::Value(ART.PROIZVODJAC.text()); }, "@s30")).withFont({"Arial Narrow", 8});
    d.add(rep::field(cx[4] + 1, 0.5, cx[5] - cx[4] - 2, [] { return rep::Value(static_cast<double>(DAR.KOLICINA)); }, "@n17.2"))
        .aligned(rep::Align::Right);
    const long long day = rt::today();
    const long long clock = rt::clock();
    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 6;
    f.add(rep::text(0, 1, "Date:", 10, 4));
    f.add(rep::field(10, 1, 25, [day] { return rep::Value(day); }, "@d6."));
    f.add(rep::text(40, 1, "Time:", 10, 4));
    f.add(rep::field(50, 1, 25, [clock] { return rep::Value(clock); }, "@t4"));
    f.add(rep::pageNumber(width - 40, 1, 40, "pStrana <<<#p")).aligned(rep::Align::Right);
    rep::ViewFeed rows(view);
    rows.order(DAR.PO_ARTIKLU).order(DAR.PO_BARCODE).order(DAR.PO_NAZIVU);
    const int rc = rep::runReport(r, rows.feed(&r), ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace dh::goodsrow

void IspisDArtikli() {
    dh::db::OpenTables open(RELATE_DARTIKLI, RELATE_ARTIKLI, RELATE_KATARTIK);
    if (open.MakeUsable() != dh::db::LevelOk) return;
    const auto row = DAR.save();
    dh::ui::WindowReportUi ui;
    dh::goodsrow::Library().Use(ui);
    dh::goodsrow::PrintSupplierStock(ui);
    DAR.restore(row);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisDArtikli);
