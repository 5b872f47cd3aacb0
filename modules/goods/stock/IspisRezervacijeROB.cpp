// IspisRezervacijeROB: the print of the pro-formas behind the reservation
// of the current article and warehouse ("REZERVACIJE ARTIKLA"), straight to
// the print preview.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/invoice_aux/proformas.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/stock/location_prints.h"
#include "modules/goods/stock/reservations.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"

void IspisRezervacijeROB() {
    namespace rep = dh::report;
    using rep::Value;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(ACCESS_PREDSTAV, ACCESS_PREDRAC, ACCESS_NAZIVI);
    const std::string article = ASTX.ARTIKAL.clipped(), name = ASTX.NAZIV.clipped();
    rep::Report r = dh::goodsrow::LocationReport(
        {"IspisRezervacijeROB",
         "Report PREDSTAV",
         "REZERVACIJE ARTIKLA",
         false,
         false,
         [article, name](rep::Band& h) {
             h.add(rep::text(0, 15, article, 18, 4));
             h.add(rep::text(20, 15, name, 80, 4));
         },
         21,
         {{"PREDRACUN", 0, 14, [] { return Value(PSTV.BROJ.clipped()); }, "@N05"},
          {"", 15, 10, [] { return Value(PSTV.MAGACIN.clipped()); }, "@N03"},
          {"DATUM", 27, 20, [] { return Value(static_cast<long long>(PRED.DATUM)); }, "@d5."},
          {"KOMITENT", 48, 60, [] { return Value(NAZ.NAZIV1.clipped()); }, "@s30"},
          {"REZERVISANO DO", 110, 30, [] { return Value(static_cast<long long>(PRED.VALUTA)); }, "@d5."},
          {"KOLIČINA", 141, 30, [] { return Value(PSTV.KOLICINA.toDouble()); }, "@n-14.2", true},
          {"", 173, 10, [] { return Value(PSTV.JMR.clipped()); }, "@s3"}}});
    r.askTarget = false;
    dh::db::View v(PSTV);
    dh::goodsrow::ReservationLines(v);
    dh::report::ViewFeed feed(v, false);
    dh::goodsrow::RunLocationReport(r, feed);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisRezervacijeROB);
