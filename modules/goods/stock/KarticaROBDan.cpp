// KarticaROBDan: the window "ZBIR ARTIKALA PO DATUMU", the goods card of the
// article in the ARTIKLI buffer for the period condensed to one line per day
// with the totals and the period's net change.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/stock/day_card.h"

void KarticaROBDan() { dh::goodsrow::RunDayCard(); }

DH_EXPORT_PROCEDURE(goodsrow, KarticaROBDan);
