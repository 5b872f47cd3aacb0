// BrowseCeoLager: the stock of every article over all warehouses and shops, valued at the retail price.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/goods/stock/whole_stock.h"

void BrowseCeoLager() { dh::goodsrow::RunWholeStockList(dh::goodsrow::WholeStockFlavour::RetailAndWholesale); }

DH_EXPORT_PROCEDURE(goodsrow, BrowseCeoLager);
