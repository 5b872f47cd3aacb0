// IspisStanjaMinROB: the print "SPISAK ARTIKALA ISPOD MINIMALNIH KOLIČINA":
// the warehouse's articles whose stock is strictly below their minimum (an
// article exactly at its minimum is left out), never an "AVANS" name,
// limited by the list's query, with the minimum and maximum quantities.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/stock/stock_prints.h"
#include "modules/goods/stock/stock_procedures.h"

void IspisStanjaMinROB() {
    namespace rep = dh::report;
    using dh::goodsrow::StockNumber;
    using dh::goodsrow::StockText;
    dh::goodsrow::StockPrint p;
    p.procedure = "IspisStanjaMinROB";
    p.title = "SPISAK ARTIKALA ISPOD MINIMALNIH KOLIČINA";
    p.source = dh::goodsrow::StockSource::Articles;
    p.period = false;
    p.account = false;
    p.totals = false;
    p.copyright = false;
    p.filter = "SQL(A.ULAZ-A.IZLAZ<A.MINKOL AND CHARINDEX('AVANS',A.NAZIV)=0)";
    p.columns = {
        {"ŠIFRA", 0, 15, [] { return StockText(ART.ARTIKAL); }, "@s7"},
        {"NAZIV ARTIKLA", 16, 52, [] { return StockText(ART.NAZIV); }, "@s30"},
        {"J.M.", 69, 8, [] { return StockText(ART.JEDMERE); }, "@s3"},
        {"ULAZ", 78, 20, [] { return StockNumber(ART.ULAZ); }, "@n-13.2"},
        {"IZLAZ", 99, 20, [] { return StockNumber(ART.IZLAZ); }, "@n-13.2"},
        {"STANJE", 120, 20, [] { return rep::Value(ART.ULAZ.toDouble() - ART.IZLAZ.toDouble()); }, "@n-13.2"},
        {"MIN. KOLIČINA", 141, 23, [] { return StockNumber(ART.MINKOL); }, "@n13.2"},
        {"MAKS. KOLIČINA", 165, 25, [] { return StockNumber(ART.MAXKOL); }, "@n13.2"},
    };
    dh::goodsrow::PrintStock(p);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisStanjaMinROB);
