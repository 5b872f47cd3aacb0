// IzborPeriodaMagStanje: the period dialog of the warehouse stock list, the
// warehouse and period dialog with the check box "STAVI NA LAGER LISTU I
// ARTIKLE BEZ PROMENA" (ZBIRNA_N, cleared each time the dialog opens) that
// adds the warehouse's articles without movement to the list.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_procedures.h"

void IzborPeriodaMagStanje() {
    dh::goodsrow::RunWarehouseDialog("IzborPeriodaMagStanje", "ODREDI PERIOD ZA PREGLED", true, true);
}

DH_EXPORT_PROCEDURE(goodsrow, IzborPeriodaMagStanje);
