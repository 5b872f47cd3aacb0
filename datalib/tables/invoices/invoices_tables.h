// Every table of the sales invoice area: for tests and tools that want the
// whole area. Procedures include the topic headers they use.
#pragma once
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/invoices/internal_invoices.h"
