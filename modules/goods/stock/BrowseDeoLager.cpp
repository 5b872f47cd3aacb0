// BrowseDeoLager: the stock of the current article unit by unit (warehouses and shops).
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/goods/stock/whole_stock.h"

void BrowseDeoLager() { dh::goodsrow::RunUnitStockList(dh::goodsrow::WholeStockFlavour::RetailAndWholesale); }

DH_EXPORT_PROCEDURE(goodsrow, BrowseDeoLager);
