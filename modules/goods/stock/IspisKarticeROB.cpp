// IspisKarticeROB: the goods card of the article of the RMPROMET row in the buffer, with
// the stock and value running from the first line of the period, for the period ODDATUMA..DODATUMA and the condition handed
// over in QUERYRESULT.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/card_prints.h"
#include "modules/goods/stock/card_procedures.h"

void IspisKarticeROB() { dh::goodsrow::PrintGoodsCard(dh::goodsrow::CardPrint::Running); }

DH_EXPORT_PROCEDURE(goodsrow, IspisKarticeROB);
