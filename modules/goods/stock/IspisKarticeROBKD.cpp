// IspisKarticeROBKD: the goods card of the article of the RMPROMET row in the buffer,
// with the partner and cost centre of every line, for the period ODDATUMA..DODATUMA and the condition handed
// over in QUERYRESULT.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/card_prints.h"
#include "modules/goods/stock/card_procedures.h"

void IspisKarticeROBKD() { dh::goodsrow::PrintGoodsCard(dh::goodsrow::CardPrint::Partners); }

DH_EXPORT_PROCEDURE(goodsrow, IspisKarticeROBKD);
