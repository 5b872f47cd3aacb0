// IspisVisakROB: the surplus list of the inventory-count voucher in the
// INROB buffer (the lines counted above the book quantity).
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/count_print.h"
#include "modules/goods/inventory/inventory_procedures.h"

void IspisVisakROB() { dh::goodsrow::PrintCount(dh::goodsrow::CountList::Surplus); }

DH_EXPORT_PROCEDURE(goodsrow, IspisVisakROB);
