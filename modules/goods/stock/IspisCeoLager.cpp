// IspisCeoLager: the print of the retail and wholesale stock list.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/goods/stock/whole_stock.h"

void IspisCeoLager() { dh::goodsrow::PrintWholeStock(dh::goodsrow::WholeStockFlavour::RetailAndWholesale); }

DH_EXPORT_PROCEDURE(goodsrow, IspisCeoLager);
