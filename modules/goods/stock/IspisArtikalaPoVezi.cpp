// IspisArtikalaPoVezi: the print "ZBIR ARTIKALA PO VEZI" of the rows of the
// link totals window's work table (it must run while that window is open),
// in the order chosen by article code or name or by link or partner name,
// without "AVANS" rows and with the list's query from QUERYRESULT.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/stock/card_totals.h"

void IspisArtikalaPoVezi() { dh::goodsrow::PrintCardTotalsByLink(); }

DH_EXPORT_PROCEDURE(goodsrow, IspisArtikalaPoVezi);
