// KarticaRobKD: the window "ZBIR ARTIKALA PO KOMITENTIMA", the goods card of the article in
// the ARTIKLI buffer for the period summed by partner (KOMIT).
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/stock/card_totals.h"

void KarticaRobKD() { dh::goodsrow::RunCardTotals(dh::goodsrow::CardKey::Partner); }

DH_EXPORT_PROCEDURE(goodsrow, KarticaRobKD);
