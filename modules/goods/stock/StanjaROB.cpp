// StanjaROB: the stock list of one warehouse for a period ("STANJA ARTIKALA
// ZA IZABRANI PERIOD"). After the period dialog the movement lines of the
// warehouse and period are summed per article into the user's work table
// (the standard stock fill, with the warehouse's articles without movement
// when the dialog's check box asks for them); the list shows quantities,
// values, the VAT rate and the levelling mark, red rows for negative stock
// and grey ones for articles without issues marked DECCENA 11, and totals
// over every row that passes the query. STANJE may be corrected in place
// in the work table, where the print, the labels and the export read it.
// The work table is dropped when the list closes.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/period_stock_list.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/ui/library.h"

void StanjaROB() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    IzborPeriodaMagStanje();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted) return;
    dh::goodsrow::StockFill fill;
    fill.warehouse = dh::goodsrow::MAGACIN.clip();
    fill.from = ODDATUMA;
    fill.to = DODATUMA;
    fill.withoutMovement = dh::goodsrow::ZBIRNA_N != 0;
    dh::goodsrow::StockWorkTable table("StanjaROB", "tmprob_sta");
    table.Fill(fill);
    dh::goodsrow::PeriodStockList w({"StanjaROB",
                                     "STANJA ARTIKALA ZA IZABRANI PERIOD",
                                     IspisStanjaROB,
                                     "Poslednja ulazna cena:",
                                     true});
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, StanjaROB);
