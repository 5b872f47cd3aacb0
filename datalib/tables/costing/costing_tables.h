// Every table of the purchase and costing area.
#pragma once
#include "datalib/tables/costing/costing_documents.h"
#include "datalib/tables/costing/purchase_prices.h"
