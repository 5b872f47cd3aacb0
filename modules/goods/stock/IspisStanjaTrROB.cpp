// IspisStanjaTrROB: the print "STANJA ARTIKALA" of the current stock of a
// warehouse from the goods master's running totals, in code order, never
// an article whose name holds "AVANS", limited by the list's query; at the
// end the count and the sums of the values.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/stock/stock_prints.h"
#include "modules/goods/stock/stock_procedures.h"

void IspisStanjaTrROB() {
    namespace rep = dh::report;
    using dh::goodsrow::StockNumber;
    using dh::goodsrow::StockText;
    dh::goodsrow::StockPrint p;
    p.procedure = "IspisStanjaTrROB";
    p.title = "STANJA ARTIKALA";
    p.source = dh::goodsrow::StockSource::Articles;
    p.period = false;
    p.warehouseCode = false;
    p.filter = "NOT instring('AVANS',UPPER(ART:NAZIV))";
    p.columns = {
        {"ARTIKAL", 0, 15, [] { return StockText(ART.ARTIKAL); }, "@s7"},
        {"BARCODE", 16, 25, [] { return StockText(ART.BARCODE); }, "@s13"},
        {"NAZIV ARTIKLA", 42, 52, [] { return StockText(ART.NAZIV); }, "@s30"},
        {"J.M.", 95, 8, [] { return StockText(ART.JEDMERE); }, "@s3"},
        {"PDV %", 103, 11, [] { return StockNumber(PTA.STOPA); }, "@n6.2"},
        {"CENA", 115, 21, [] { return StockNumber(ART.CENAVELIKO); }, "@n14.2"},
        {"ULAZ", 137, 23, [] { return StockNumber(ART.ULAZ); }, "@n-15.2", "K O L I Č I N A"},
        {"IZLAZ", 161, 23, [] { return StockNumber(ART.IZLAZ); }, "@n-15.2", "K O L I Č I N A"},
        {"STANJE", 185, 23, [] { return rep::Value(ART.ULAZ.toDouble() - ART.IZLAZ.toDouble()); }, "@n-15.2",
         "K O L I Č I N A"},
        {"DUGUJE", 209, 23, [] { return StockNumber(ART.DUGUJE); }, "@n-15.2", "V R E D N O S T", true},
        {"POTRAŽUJE", 233, 23, [] { return StockNumber(ART.POTRAZUJE); }, "@n-15.2", "V R E D N O S T", true},
        {"SALDO", 257, 20, [] { return rep::Value(ART.DUGUJE.toDouble() - ART.POTRAZUJE.toDouble()); }, "@n-15.2",
         "V R E D N O S T", true},
    };
    dh::goodsrow::PrintStock(p);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisStanjaTrROB);
