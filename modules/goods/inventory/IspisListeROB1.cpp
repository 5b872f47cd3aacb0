// IspisListeROB1: the count sheet of the stock list of PopisneListeROB with
// a running number and empty quantity and note columns.
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/count_sheet_print.h"
#include "modules/goods/inventory/inventory_procedures.h"

void IspisListeROB1() { dh::goodsrow::PrintCountSheet(false); }

DH_EXPORT_PROCEDURE(goodsrow, IspisListeROB1);
