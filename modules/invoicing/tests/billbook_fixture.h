// The invoicing-library tests use the goods library's fixture: a fresh
// company-year database, the scripted driver keeping every report, the test
// company, warehouses 001 "Veleprodaja", 002, 099 and 101, tariffs 020
// (20 %) and 010 (10 %), synthetic accounts 132 and 101, municipality 07.
#pragma once
#include "modules/goods/tests/goods_fixture.h"

namespace billtest = goodstest;

class BillbookTest : public GoodsTest {};
