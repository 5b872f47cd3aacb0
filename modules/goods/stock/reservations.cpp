// The reservations of warehouse stock. See reservations.h.
#include "modules/goods/stock/reservations.h"

#include "datalib/system/partners.h"
#include "datalib/tables/invoice_aux/proformas.h"
#include "datalib/tables/stock/stock_status.h"

namespace dh::goodsrow {

void ReservationLines(dh::db::View& v) {
    v.join(PRED, {{&PRED.MAGACIN, &PSTV.MAGACIN}, {&PRED.VRSTAKNJIZ, &PSTV.VRSTAKNJIZ}, {&PRED.BROJ, &PSTV.BROJ}},
           false);
    v.join(NAZ, {{&NAZ.ANALITIKA, &PRED.KUPAC}});
    v.addRange(PSTV.MAGACIN, ASTX.SIFRAMAG);
    v.addRange(PSTV.ARTIKAL, ASTX.ARTIKAL);
    v.setFilter("PRED:REZERVACIJA = 1 AND PRED:VALUTA >= TODAY()");
    v.setOrder(PSTV.PO_ARTIKLU);
}

}  // namespace dh::goodsrow
