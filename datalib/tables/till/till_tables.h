// Every table of the till area: for tests and tools that want the whole
// area. Procedures include the topic headers they use.
#pragma once
#include "datalib/tables/till/receipts.h"
#include "datalib/tables/till/tills.h"
