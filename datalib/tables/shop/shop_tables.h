// Every table of the retail shop area: for tests and tools that want the
// whole area. Procedures include the topic headers they use.
#pragma once
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/shop/shop_rights.h"
#include "datalib/tables/shop/shop_turnover.h"
#include "datalib/tables/shop/stocktaking.h"
