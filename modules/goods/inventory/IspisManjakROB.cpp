// IspisManjakROB: the shortage list of the inventory-count voucher in the
// INROB buffer (the lines counted below the book quantity).
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/count_print.h"
#include "modules/goods/inventory/inventory_procedures.h"

void IspisManjakROB() { dh::goodsrow::PrintCount(dh::goodsrow::CountList::Shortage); }

DH_EXPORT_PROCEDURE(goodsrow, IspisManjakROB);
