// IspisKopijeRCenov: the print of the price-list copies by date, warehouse
// and article; without a query from the list it leaves out advance-payment
// articles ("AVANS" in the name, any case). Each page header names the date
// and warehouse of the row that starts the page.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/price_logs.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_import.h"
#include "modules/goods/price_list_copies.h"
#include "modules/goods/price_list_print.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/number.h"
#include "platform/rt/shared_globals.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void IspisKopijeRCenov() {
    namespace rep = dh::report;
    GLOBALREQUEST = 0;
    dh::db::OpenTables open(RELATE_RCENBAK, RELATE_MAGACINI);
    dh::db::View v(RCEB);
    v.setOrder(RCEB.PO_DATUMU);
    if (dh::rt::clip(QUERYRESULT.get()).empty()) v.setFilter("INSTRING('AVANS',UPPER(RCEB:NAZIV),1,1)=0");

    rep::Report r;
    r.name = "IspisKopijeRCenov";
    r.progressTitle = "Report ARTIKLI";
    r.info.title = "KOPIJA CENOVNIKA MAGACINA";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 9);
    const double width = r.paper.areaWidth();
    const rep::Font bold("Arial", 9, true);

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 110, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont(bold);
    h.add(rep::field(0, 5, 80, [] { return rep::Value(MESTO.get()); }, "@s30"));
    h.add(rep::text(0, 11, "KOPIJA CENOVNIKA MAGACINA", width, 6)).aligned(rep::Align::Center).withFont({"Arial", 12, true});
    h.add(rep::text(0, 19, "DATUM:"));
    h.add(rep::field(14, 19, 30, [] { return rep::Value(static_cast<long long>(RCEB.DATUM)); }, "@d6."));
    h.add(rep::text(60, 19, "MAGACIN:"));
    h.add(rep::field(78, 19, 10, [] { return rep::Value(RCEB.SIFRAMAG.clipped()); }, "@N03"));
    // The name of the page's warehouse.
    h.add(rep::field(90, 19, 70, [] {
        MAG.SIFRA = RCEB.SIFRAMAG.clipped();
        return rep::Value(ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) == 0 ? MAG.NAZIV.clipped() : std::string());
    }, "@s30"));
    h.add(rep::box(0, 25, width, 6));
    h.add(rep::text(1, 26, "ŠIFRA")).withFont(bold);
    h.add(rep::text(25, 26, "NAZIV ARTIKLA")).withFont(bold);
    h.add(rep::text(width - 41, 26, "CENA", 40, 4)).aligned(rep::Align::Right).withFont(bold);
    h.height = 32;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5;
    d.add(rep::field(1, 0.5, 22, [] { return rep::Value(RCEB.ARTIKAL.clipped()); }, "@s7"));
    d.add(rep::field(25, 0.5, 110, [] { return rep::Value(RCEB.NAZIV.clipped()); }, "@s40"));
    d.add(rep::field(width - 41, 0.5, 40, [] { return rep::Value(dh::goodsrow::CommaPrice(RCEB.CENAMALO)); }, "@s12"))
        .aligned(rep::Align::Right);

    dh::goodsrow::RunPriceReport(r, v);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisKopijeRCenov);
