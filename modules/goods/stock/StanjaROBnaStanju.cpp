// StanjaROBnaStanju: the period stock list of one warehouse limited to the
// articles in stock ("STANJA ARTIKALA ZA IZABRANI PERIOD (samo artikli na
// stanju)"): the stock fill keeps the articles whose stock over the period
// is at least 0.01, leaves out '%' codes and "AVANS" names as it sums,
// carries the date of the latest line, and adds no articles without
// movement. Totals of the values; the card and the print of the rows.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/period_stock_list.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/ui/library.h"

namespace dh::goodsrow {

StockFill InStockFill() {
    StockFill f;
    f.warehouse = MAGACIN.clip();
    f.from = ODDATUMA;
    f.to = DODATUMA;
    f.nameInInsert = true;
    f.lastMovementDate = true;
    f.having = "SUM(R.ULAZ-R.IZLAZ)>=0.01";
    f.noIssueMark = false;
    f.categoryTag = " #D ";
    return f;
}

}  // namespace dh::goodsrow

void StanjaROBnaStanju() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    IzborPeriodaMagacina();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted) return;
    dh::goodsrow::StockWorkTable table("StanjaROBnaStanju", "tmprob_nasta");
    table.Fill(dh::goodsrow::InStockFill());
    dh::goodsrow::PeriodStockList w({"StanjaROBnaStanju",
                                     "STANJA ARTIKALA ZA IZABRANI PERIOD (samo artikli na stanju)",
                                     IspisStanjaROBnaStanju,
                                     "Poslednja ulazna:",
                                     false});
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, StanjaROBnaStanju);
