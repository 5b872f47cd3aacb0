// Every table of the goods master data: for tests and tools that want the
// whole area. Procedures include the topic headers they use.
#pragma once
#include "datalib/tables/goods/article_info.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/brands.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/labels.h"
#include "datalib/tables/goods/price_kinds.h"
#include "datalib/tables/goods/price_logs.h"
#include "datalib/tables/goods/secondary_articles.h"
#include "datalib/tables/goods/supplier_catalogue.h"
#include "datalib/tables/goods/warehouse_rights.h"
#include "datalib/tables/goods/warehouses.h"
