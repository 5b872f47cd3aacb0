// IspisStanjaROB: the print "STANJA ARTIKALA" of a period stock list: the
// rows of the list's work table in the order the user chooses (by code or
// by name), never an article whose name holds "AVANS", limited by the
// list's query; at the end the count and the sums of the quantities and
// values.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_prints.h"
#include "modules/goods/stock/stock_procedures.h"

void IspisStanjaROB() {
    dh::goodsrow::StockPrint p;
    p.procedure = "IspisStanjaROB";
    p.title = "STANJA ARTIKALA";
    p.askOrder = true;
    p.filter = "NOT instring('AVANS',UPPER(AST:NAZIV))";
    p.columns = dh::goodsrow::WorkTableStockColumns(true);
    dh::goodsrow::PrintStock(p);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisStanjaROB);
