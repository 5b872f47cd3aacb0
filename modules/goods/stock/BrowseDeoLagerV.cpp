// BrowseDeoLagerV: the stock of the current article warehouse by warehouse, with price and value.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/goods/stock/whole_stock.h"

void BrowseDeoLagerV() { dh::goodsrow::RunUnitStockList(dh::goodsrow::WholeStockFlavour::Wholesale); }

DH_EXPORT_PROCEDURE(goodsrow, BrowseDeoLagerV);
