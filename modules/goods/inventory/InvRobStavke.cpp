// InvRobStavke: the lines of the inventory-count voucher in the INROB
// buffer, to review and correct through UpdateIRSTAV. Closing it after any
// line request takes the voucher's posting back (see count_lines.h).
#include "datalib/runtime/exports.h"
#include "modules/goods/inventory/count_lines.h"
#include "modules/goods/inventory/inventory_procedures.h"

void InvRobStavke() { dh::goodsrow::RunCountLines(true); }

DH_EXPORT_PROCEDURE(goodsrow, InvRobStavke);
