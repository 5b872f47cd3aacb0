// StanjaARTpoM: the stock of the total-stock list's current article in
// the warehouses that hold it (goods card of a row).
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/location_stock.h"
#include "modules/goods/stock/stock_views.h"

void StanjaARTpoM() { dh::goodsrow::RunLocationStock(dh::goodsrow::LocationStockKind::Warehouses); }

DH_EXPORT_PROCEDURE(goodsrow, StanjaARTpoM);
