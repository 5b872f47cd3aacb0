// KarticaROBNalog: the window "ZBIR ARTIKALA PO NALOGU", the goods card of the article in
// the ARTIKLI buffer for the period summed by voucher number (NALOG).
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/stock/card_totals.h"

void KarticaROBNalog() { dh::goodsrow::RunCardTotals(dh::goodsrow::CardKey::Voucher); }

DH_EXPORT_PROCEDURE(goodsrow, KarticaROBNalog);
