// VidiStavkeINVROB: the lines of the inventory-count voucher in the INROB
// buffer, read-only, with the surplus and shortage totals, the query and
// the count prints.
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/count_lines.h"
#include "modules/goods/inventory/inventory_procedures.h"

void VidiStavkeINVROB() { dh::goodsrow::RunCountLines(false); }

DH_EXPORT_PROCEDURE(goodsrow, VidiStavkeINVROB);
