// IspisArtikalaPoDanu: the print "KARTICA ARTIKLA GRUPISANA PO DATUMU" of
// every day of the open day card's work table, with the sums and the
// period's net change of quantity and value.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/stock/day_card.h"

void IspisArtikalaPoDanu() { dh::goodsrow::PrintDayCard(); }

DH_EXPORT_PROCEDURE(goodsrow, IspisArtikalaPoDanu);
