// IspisInventaraROB: the full count list of the inventory-count voucher in
// the INROB buffer.
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/count_print.h"
#include "modules/goods/inventory/inventory_procedures.h"

void IspisInventaraROB() { dh::goodsrow::PrintCount(dh::goodsrow::CountList::Full); }

DH_EXPORT_PROCEDURE(goodsrow, IspisInventaraROB);
