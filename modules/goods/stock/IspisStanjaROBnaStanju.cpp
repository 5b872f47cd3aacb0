// IspisStanjaROBnaStanju: the print of the stock list of the articles in
// stock: the rows of its work table by code or by name, leaving out
// "AVANS" names and rows whose stock is 0, limited by the list's query; at
// the end the count and the sums of the values.
#include "datalib/runtime/exports.h"
#include "modules/goods/stock/stock_prints.h"
#include "modules/goods/stock/stock_procedures.h"

void IspisStanjaROBnaStanju() {
    dh::goodsrow::StockPrint p;
    p.procedure = "IspisStanjaROBnaStanju";
    p.title = "STANJA ARTIKALA";
    p.askOrder = true;
    p.filter = "NOT instring('AVANS',UPPER(AST:NAZIV)) and AST:STANJER<>0";
    p.columns = dh::goodsrow::WorkTableStockColumns(false);
    dh::goodsrow::PrintStock(p);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisStanjaROBnaStanju);
