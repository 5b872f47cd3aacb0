// Every table of the purchase and costing area.
#pragma once
#include "datalib/tables/costing/costing_documents.h"
#include "datalib/tables/costing/purchase_prices.h"
#include "datalib/tables/costing/price_change_log.h"
