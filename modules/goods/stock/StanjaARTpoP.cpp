// StanjaARTpoP: the stock of the total-stock list's current article in
// the shops that hold it (shop article card of a row).
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/location_stock.h"
#include "modules/goods/stock/stock_views.h"

void StanjaARTpoP() { dh::goodsrow::RunLocationStock(dh::goodsrow::LocationStockKind::Shops); }

DH_EXPORT_PROCEDURE(goodsrow, StanjaARTpoP);
