// KarticaROBVeza: the window "ZBIR ARTIKALA PO VEZI", the goods card of the article in
// the ARTIKLI buffer for the period summed by link (VEZA).
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/stock/card_totals.h"

void KarticaROBVeza() { dh::goodsrow::RunCardTotals(dh::goodsrow::CardKey::Link); }

DH_EXPORT_PROCEDURE(goodsrow, KarticaROBVeza);
