// StanjaARTpoPM: the stock of the total-stock list's current article in
// the warehouses and shops that hold it (the card chosen by the row's code).
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/location_stock.h"
#include "modules/goods/stock/stock_views.h"

void StanjaARTpoPM() { dh::goodsrow::RunLocationStock(dh::goodsrow::LocationStockKind::Both); }

DH_EXPORT_PROCEDURE(goodsrow, StanjaARTpoPM);
