// IspisBrendova: the printed list of producers in name order, limited by the
// query the list hands over in QUERYRESULT: name and warranty web page per
// row under the title "SPISAK PROIZVOĐAČA", the page number at the foot.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/brands.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/producers.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

// The report over the producers in `ui`.
int PrintProducers(dh::report::ReportUi& ui) {
    namespace rep = dh::report;
    db::View view(BRAND);
    view.setOrder(BRAND.PO_PROZVODJACU);
    rep::Report r;
    r.name = "IspisBrendova";
    r.progressTitle = "Report BRAND";
    r.info.title = "BRAND Report";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::text(0, 0, "SPISAK PROIZVOĐAČA", width, 7)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    h.add(rep::box(0, 10, width, 6));
    h.add(rep::text(1, 11, "PROIZVODJAČ", 55, 4)).withFont({"Arial", 8, true});
    h.add(rep::line(58, 10, 58, 16));
    h.add(rep::text(60, 11, "URL GARANCIJA", width - 61, 4)).withFont({"Arial", 8, true});
    h.height = 17;
    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5;
    // The separator stands above each row, so that a web address broken over
    // several lines keeps its row's height; the last row is closed below.
    d.add(rep::line(0, 0, width, 0, 0.1));
    d.add(rep::field(1, 0.5, 55, [] { return rep::Value(BRAND.PROIZVODJAC.text()); }, "@s30"));
    d.add(rep::field(60, 0.5, width - 61, [] { return rep::Value(BRAND.URLGARANCIJA.text()); }, "@s255")).wrapped();
    r.total.name = "total";
    r.total.height = 1;
    r.total.add(rep::line(0, 0, width, 0, 0.1));
    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 6;
    f.add(rep::pageNumber(width - 40, 1, 40, "pStrana <<<#p")).aligned(rep::Align::Right);
    rep::ViewFeed rows(view);
    const int rc = rep::runReport(r, rows.feed(&r), ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace dh::goodsrow

void IspisBrendova() {
    dh::db::OpenTables open(RELATE_BRAND);
    const auto saved = BRAND.save();
    dh::ui::WindowReportUi ui;
    dh::goodsrow::Library().Use(ui);
    dh::goodsrow::PrintProducers(ui);
    BRAND.restore(saved);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisBrendova);
