// IspisUkupnoStanjeART: the print of the total stock list (its ASTANJA work
// table, open in the calling thread): the order asked first ("PO ARTIKLU",
// "PO NAZIVU", "PO BARCODU"), then the output; the list's query from
// QUERYRESULT narrows the rows and is cleared. No totals.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/stock/location_prints.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"

void IspisUkupnoStanjeART() {
    using dh::report::Value;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(ACCESS_ASTANJA);
    dh::report::Report r = dh::goodsrow::LocationReport(
        {"IspisUkupnoStanjeART",
         "Report ASTANJA",
         "UKUPNO STANJE ARTIKALA",
         false,
         false,
         {},
         16,
         {{"ŠIFRA", 0, 16, [] { return Value(AST.ARTIKAL.clipped()); }, "@s7"},
          {"BARCODE", 17, 28, [] { return Value(AST.BARCODE.clipped()); }, "@s13"},
          {"NAZIV ARTIKLA", 46, 58, [] { return Value(AST.NAZIV.clipped()); }, "@s30"},
          {"", 105, 9, [] { return Value(AST.JEDMERE.clipped()); }, "@s3"},
          {"PROIZVOĐAČ", 115, 45, [] { return Value(AST.PROIZVODJAC.clipped()); }, "@s20"},
          {"STANJE", 160, 30, [] { return Value(static_cast<double>(AST.STANJER)); }, "@n-15.2", true}}});
    r.orders = {"PO ARTIKLU", "PO NAZIVU", "PO BARCODU"};
    dh::db::View v(AST);
    dh::report::ViewFeed feed(v);
    feed.order("+AST:SIFRAMAG,+AST:ARTIKAL").order("+AST:NAZIV").order("+AST:BARCODE");
    dh::goodsrow::RunLocationReport(r, feed);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisUkupnoStanjeART);
