// IzborMagacinaROB: the dialog "IZABERI MAGACIN" for the warehouse of the
// price-list control. The code (MAGACIN, blank or "000" offered as "001") is
// written with three digits; a code without a warehouse opens the warehouse
// list for a pick. "&OK" ends with the warehouse in the MAGACINI buffer, or
// beeps and stays when there is none.
#include "datalib/runtime/exports.h"
#include "modules/goods/price_control.h"
#include "modules/goods/stock/stock_procedures.h"

void IzborMagacinaROB() { dh::goodsrow::RunWarehouseDialog("IzborMagacinaROB", "IZABERI MAGACIN", false, false); }

DH_EXPORT_PROCEDURE(goodsrow, IzborMagacinaROB);
