// IspisListeROB2: the count sheet of the stock list of PopisneListeROB with
// the book quantity and empty counted-quantity and note columns.
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/count_sheet_print.h"
#include "modules/goods/inventory/inventory_procedures.h"

void IspisListeROB2() { dh::goodsrow::PrintCountSheet(true); }

DH_EXPORT_PROCEDURE(goodsrow, IspisListeROB2);
