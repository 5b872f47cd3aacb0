// IspisRezervacijaROB: the print of the reserved articles of the warehouse
// of the current row ("REZERVISANI ARTIKLI"), from the list's work table,
// with the warehouse in the heading and the total reserved at the end.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/stock/location_prints.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"

void IspisRezervacijaROB() {
    namespace rep = dh::report;
    using rep::Value;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(ACCESS_ASTANJAX);
    rep::Report r = dh::goodsrow::LocationReport(
        {"IspisRezervacijaROB",
         "Report ASTANJAX",
         "REZERVISANI ARTIKLI",
         false,
         false,
         [](rep::Band& h) {
             h.add(rep::text(0, 15, "MAGACIN:", 18, 4));
             h.add(rep::field(18, 15, 10, [] { return Value(MAG.SIFRA.clipped()); }, "@N03"));
             h.add(rep::field(30, 15, 80, [] { return Value(MAG.NAZIV.clipped()); }, "@s30"));
         },
         21,
         {{"ARTIKAL", 0, 15, [] { return Value(ASTX.ARTIKAL.clipped()); }, "@s7"},
          {"BARCODE", 16, 26, [] { return Value(ASTX.BARCODE.clipped()); }, "@s13"},
          {"NAZIV ARTIKLA", 43, 55, [] { return Value(ASTX.NAZIV.clipped()); }, "@s30"},
          {"VP CENA", 99, 24, [] { return Value(ASTX.CENAVELIKO.toDouble()); }, "@n15.2b", true},
          {"MP CENA", 124, 24, [] { return Value(ASTX.CENAMALO.toDouble()); }, "@n15.2b", true},
          {"REZERVISANO", 149, 28, [] { return Value(ASTX.STANJER.toDouble()); }, "@n-15.2", true},
          {"", 179, 10, [] { return Value(ASTX.JEDMERE.clipped()); }, "@s3"}}});
    rep::Band& t = r.total;
    t.name = "total";
    t.height = 8;
    t.add(rep::line(0, 1, r.paper.areaWidth(), 1));
    t.add(rep::field(149, 2.5, 28, [] { return Value(ASTX.STANJER.toDouble()); }, "@n-15.2"))
        .aligned(rep::Align::Right)
        .sum();
    dh::db::View v(ASTX);
    v.addRange(ASTX.SIFRAMAG, ASTX.SIFRAMAG.clipped());
    dh::report::ViewFeed feed(v, false);
    feed.order(ASTX.PO_ARTIKLU);
    dh::goodsrow::RunLocationReport(r, feed);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisRezervacijaROB);
