// IspisMagacina: the printed list of every warehouse row, shops included, by
// code: code, stock account and name.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void IspisMagacina() {
    namespace rep = dh::report;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(RELATE_MAGACINI);

    rep::Report r;
    r.name = "IspisMagacina";
    r.progressTitle = "Report MAGACINI";
    r.info.title = "SPISAK MAGACINA";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 9);
    const double width = r.paper.areaWidth();
    const rep::Font heading("Arial", 10);

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.height = 32;
    h.add(rep::field(0, 1, 110, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont(heading);
    h.add(rep::field(0, 6, 110, [] { return rep::Value(ADRESA.get()); }, "@s50")).withFont(heading);
    h.add(rep::field(0, 11, 80, [] { return rep::Value(MESTO.get()); }, "@s30")).withFont(heading);
    h.add(rep::text(0, 18, "SPISAK MAGACINA", width, 6)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    h.add(rep::line(0, 26, width, 26));
    h.add(rep::text(0, 27, "SIFRA")).withFont({"Arial", 9, true});
    h.add(rep::text(20, 27, "KONTO")).withFont({"Arial", 9, true});
    h.add(rep::text(50, 27, "NAZIV")).withFont({"Arial", 9, true});
    h.add(rep::line(0, 32, width, 32));

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5;
    d.add(rep::field(0, 0.5, 15, [] { return rep::Value(MAG.SIFRA.clipped()); }, "@N03"));
    d.add(rep::field(20, 0.5, 10, [] { return rep::Value(MAG.SINTETIKA.clipped()); }, "@N03"));
    d.add(rep::field(30, 0.5, 15, [] { return rep::Value(MAG.ANALITIKA.clipped()); }, "@N05"));
    d.add(rep::field(50, 0.5, 80, [] { return rep::Value(MAG.NAZIV.clipped()); }, "@s30"));

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 6;
    f.add(rep::pageNumber(0, 1, 40, "@pStrana <<#p")).withFont({"Arial", 8});

    dh::db::View v(MAG);
    rep::ViewFeed rows(v, false);
    rows.order(MAG.PO_SIFRI);
    rep::RowFeed feed = rows.feed(&r);
    dh::ui::WindowReportUi ui;
    dh::goodsrow::Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rep::runReport(r, feed, ui));
}

DH_EXPORT_PROCEDURE(goodsrow, IspisMagacina);
