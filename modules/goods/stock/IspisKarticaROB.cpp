// IspisKarticaROB: the cards of every article of the warehouse in the MAGACINI
// buffer, one group of lines with its sums per article, for the period ODDATUMA..DODATUMA and the condition handed
// over in QUERYRESULT.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/card_prints.h"
#include "modules/goods/stock/card_procedures.h"

void IspisKarticaROB() { dh::goodsrow::PrintGoodsCard(dh::goodsrow::CardPrint::All); }

DH_EXPORT_PROCEDURE(goodsrow, IspisKarticaROB);
