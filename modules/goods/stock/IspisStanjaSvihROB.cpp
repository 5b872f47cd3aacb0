// IspisStanjaSvihROB: the print of the stock of all warehouses and shops
// (the calling list's ASTANJA work table): "PO ŠIFRI" or "PO NAZIVU", the
// list's query from QUERYRESULT (then cleared), the period in the heading,
// one line per location and article, and at the end the number of rows
// with the sums of the values.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/stock/location_prints.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"

void IspisStanjaSvihROB() {
    namespace rep = dh::report;
    using rep::Value;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(ACCESS_ASTANJA);
    const auto number = [](const dh::db::Field& f) { return [&f] { return Value(f.toDouble()); }; };
    const char* qty = "K O L I Č I N A";
    const char* value = "V R E D N O S T";
    rep::Report r = dh::goodsrow::LocationReport(
        {"IspisStanjaSvihROB",
         "Report ARTIKLI",
         "STANJA ARTIKALA",
         true,
         true,
         [](rep::Band& h) {
             h.add(rep::field(110, 23, 25, [] { return Value(static_cast<long long>(ODDATUMA.get())); }, "@d6."));
             h.add(rep::text(135, 23, " - ", 5, 4));
             h.add(rep::field(140, 23, 25, [] { return Value(static_cast<long long>(DODATUMA.get())); }, "@d6."));
         },
         29,
         {{"", 0, 8, [] { return Value(AST.SIFRAMAG.clipped()); }, "@N03"},
          {"ARTIKAL", 9, 15, [] { return Value(AST.ARTIKAL.clipped()); }, "@s7"},
          {"BARCODE", 25, 26, [] { return Value(AST.BARCODE.clipped()); }, "@s13"},
          {"NAZIV ARTIKLA", 52, 55, [] { return Value(AST.NAZIV.clipped()); }, "@s30"},
          {"J.M.", 108, 8, [] { return Value(AST.JEDMERE.clipped()); }, "@s3"},
          {"CENA", 117, 18, number(AST.CENAVELIKO), "@n12.2", true},
          {"ULAZ", 136, 18, number(AST.ULAZ), "@n-12.2", true, qty},
          {"IZLAZ", 155, 18, number(AST.IZLAZ), "@n-12.2", true, qty},
          {"STANJE", 174, 18, number(AST.STANJER), "@n-12.2", true, qty},
          {"DUGUJE", 193, 22, number(AST.DUGUJE), "@n-15.2", true, value},
          {"POTRAŽUJE", 216, 22, number(AST.POTRAZUJE), "@n-15.2", true, value},
          {"SALDO", 239, 22, number(AST.SALDOR), "@n-15.2", true, value}}});
    rep::Band& t = r.total;
    t.name = "total";
    t.height = 8;
    t.add(rep::line(0, 1, r.paper.areaWidth(), 1));
    t.add(rep::text(9, 2.5, "Ukupno artikala:", 30, 4));
    t.add(rep::field(40, 2.5, 20, [] { return Value(1.0); }, "@n7")).count();
    t.add(rep::field(193, 2.5, 22, number(AST.DUGUJE), "@n-15.2").aligned(rep::Align::Right).sum());
    t.add(rep::field(216, 2.5, 22, number(AST.POTRAZUJE), "@n-15.2").aligned(rep::Align::Right).sum());
    t.add(rep::field(239, 2.5, 22, number(AST.SALDOR), "@n-15.2").aligned(rep::Align::Right).sum());
    r.orders = {"PO ŠIFRI", "PO NAZIVU"};
    dh::db::View v(AST);
    v.setSqlFilter("A.SIFRAMAG <> '099'");
    dh::report::ViewFeed feed(v);
    feed.order("+AST:ARTIKAL").order("+AST:NAZIV");
    dh::goodsrow::RunLocationReport(r, feed);
}

DH_EXPORT_PROCEDURE(goodsrow, IspisStanjaSvihROB);
