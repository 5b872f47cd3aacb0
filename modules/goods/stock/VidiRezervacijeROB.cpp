// VidiRezervacijeROB: the pro-formas behind the reservation of the article
// and warehouse of the current row of the reserved-articles list ("REZERVACIJE
// ARTIKLA"), read from the database as they stand now.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/invoice_aux/proformas.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/reservations.h"
#include "modules/goods/stock/stock_locations.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

namespace {

class ReservationsList : public dh::goodsrow::ReadOnlyStockList {
public:
    ReservationsList() : ReadOnlyStockList("VidiRezervacijeROB", "REZERVACIJE ARTIKLA", PSTV) {
        dh::goodsrow::ReservationLines(View());
        AddTab({"&1) ARTIKAL", &PSTV.PO_ARTIKLU});
        AddString(dh::ui::Binding::of(ASTX.ARTIKAL), "@s7");
        AddString(dh::ui::Binding::of(ASTX.NAZIV), "@s30");
        AddColumn("BROJ", PSTV.BROJ, "@N05", 'L', "PREDRACUN");
        AddColumn("MAGACIN", PSTV.MAGACIN, "@N03", 'L', "PREDRACUN");
        AddColumn("DATUM", PRED.DATUM, "@d5.", 'C');
        AddColumn("KOMITENT", NAZ.NAZIV1, "@s30");
        AddColumn("REZERVACIJA DO", PRED.VALUTA, "@d5.", 'C');
        AddColumn("KOLICINA", PSTV.KOLICINA, "@n-14.2", 'R');
        AddColumn("JM", PSTV.JMR, "@s3");
        AddAction("&ISPIS", 0, [this] { Call(IspisRezervacijeROB); });
        UseListFormats("VidiRezervacijeROB");
    }
};

}  // namespace

void VidiRezervacijeROB() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(ACCESS_PREDSTAV, ACCESS_PREDRAC, ACCESS_NAZIVI);
    ReservationsList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, VidiRezervacijeROB);
