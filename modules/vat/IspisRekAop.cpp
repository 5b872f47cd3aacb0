// IspisRekAop: "REKAPITULACIJA OBRACUNA PDV", every position of the return
// computed by the return window (REKAOP) in position order with its amount,
// under the company's name, its tax number and the period.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_return.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

int dh::taxbook::PrintRecapitulation(dh::report::ReportUi& ui) {
    namespace rep = dh::report;
    rep::Report r;
    r.name = "IspisRekAop";
    r.progressTitle = "Report REKAOP";
    r.info.title = "REKAPITULACIJA OBRACUNA PDV";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 9);
    const double width = r.paper.areaWidth();
    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 120, [] { return rep::Value(NAZIVFIRME.get()); }, "@s60")).withFont({"Arial", 10, true});
    h.add(rep::text(0, 5, "PIB:", 10, 5));
    h.add(rep::field(10, 5, 50, [] { return rep::Value(PIB.get()); }, "@s20"));
    h.add(rep::text(0, 13, "REKAPITULACIJA OBRACUNA PDV", width, 7))
        .withFont({"Arial", 13, true})
        .aligned(rep::Align::Center);
    h.add(rep::field(0, 20, width / 2 - 2, [] { return rep::Value(static_cast<long long>(ODDATUMA.get())); }, "@d17"))
        .aligned(rep::Align::Right);
    h.add(rep::text(width / 2 - 2, 20, "-", 4, 5)).aligned(rep::Align::Center);
    h.add(rep::field(width / 2 + 2, 20, 40, [] { return rep::Value(static_cast<long long>(DODATUMA.get())); }, "@d17"));
    h.add(rep::box(50, 28, 90, 6));
    h.add(rep::text(52, 29, "AOP", 20, 4)).withFont({"Arial", 9, true});
    h.add(rep::line(75, 28, 75, 34));
    h.add(rep::text(77, 29, "IZNOS", 61, 4)).withFont({"Arial", 9, true}).aligned(rep::Align::Right);
    h.height = 36;
    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5;
    d.add(rep::field(52, 0.5, 20, [] { return rep::Value(static_cast<long long>(REK.AOP_01)); }, "@n03"));
    d.add(rep::field(77, 0.5, 61, [] { return rep::Value(REK.IZNOS.value()); }, "@n-15.2"))
        .aligned(rep::Align::Right);
    d.add(rep::line(50, 5, 140, 5, 0.1));
    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::field(0, 1.5, 80, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pPage <<#p")).aligned(rep::Align::Right);
    dh::db::View view(REK);
    view.setOrder(REK.PO_AOP);
    rep::ViewFeed rows(view, false);
    return rep::runReport(r, rows.feed(&r), ui);
}

void IspisRekAop() { dh::taxbook::RunReturnPrint(dh::taxbook::PrintRecapitulation); }

DH_EXPORT_PROCEDURE(taxbook, IspisRekAop);
