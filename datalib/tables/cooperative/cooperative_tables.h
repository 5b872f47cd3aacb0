// Every table of the cooperative area: for tests and tools that want the
// whole area. Procedures include the topic headers they use.
#pragma once
#include "datalib/tables/cooperative/debt_orders.h"
