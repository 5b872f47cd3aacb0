// BrowseCeoLagerV: the stock of every article over the warehouses, valued at the wholesale price.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/goods/stock/whole_stock.h"

void BrowseCeoLagerV() { dh::goodsrow::RunWholeStockList(dh::goodsrow::WholeStockFlavour::Wholesale); }

DH_EXPORT_PROCEDURE(goodsrow, BrowseCeoLagerV);
