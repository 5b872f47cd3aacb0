// The reservations of warehouse stock: a line of a pro-forma (PREDSTAV)
// whose header (PREDRAC) has REZERVACIJA 1 and a due date VALUTA of today or
// later reserves its quantity of the article in the header's warehouse.
#pragma once
#include "platform/db/view.h"

namespace dh::goodsrow {

// The reservation lines of the article and warehouse in the ASTANJAX buffer
// (ASTX:ARTIKAL, ASTX:SIFRAMAG), each with its header and customer
// (NAZIVI), in the order of PSTV:PO_ARTIKLU; the caller holds PREDSTAV,
// PREDRAC and NAZIVI open.
void ReservationLines(dh::db::View& v);

}  // namespace dh::goodsrow
