// IspisCeoLagerV: the print of the wholesale stock list.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/goods/stock/whole_stock.h"

void IspisCeoLagerV() { dh::goodsrow::PrintWholeStock(dh::goodsrow::WholeStockFlavour::Wholesale); }

DH_EXPORT_PROCEDURE(goodsrow, IspisCeoLagerV);
