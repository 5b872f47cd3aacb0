// Every table of the bank area.
#pragma once
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/bank/statement_lines.h"
