// Every table of the stock movement and dispatch area: for tests and tools
// that want the whole area. Procedures include the topic headers they use.
#pragma once
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/stock/receivers.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/stock/daily_cards.h"
#include "datalib/tables/stock/inventory.h"
#include "datalib/tables/stock/orders.h"
#include "datalib/tables/stock/shop_stock.h"
