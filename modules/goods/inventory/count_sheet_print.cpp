// The count sheets of the stock list of PopisneListeROB. See
// count_sheet_print.h.
#include "modules/goods/inventory/count_sheet_print.h"

#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/card_prints.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/model.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

namespace rep = dh::report;

void PrintCountSheet(bool withStock) {
    db::OpenTables open(ACCESS_ASTANJA, ACCESS_MAGACINI);
    const auto ast = AST.save();
    db::View view(AST);

    rep::Report r;
    r.name = withStock ? "IspisListeROB2" : "IspisListeROB1";
    r.progressTitle = "Report POPISNA LISTA";
    r.info.title = "ASTANJA Report";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    r.orders = {"PO ŠIFRI ARTIKLA", "PO NAZIVU ARTIKLA", "PO BARCODU"};
    const double width = r.paper.areaWidth();

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 120, [] { return rep::Value(NAZIVFIRME.get()); }, "@s60")).withFont({"Arial", 10, true});
    h.add(rep::text(width - 50, 0, "MAGACIN BR.:", 26, 5)).withFont({"Arial", 9, true});
    h.add(rep::field(width - 24, 0, 24, [] { return rep::Value(MAG.SIFRA.text()); }, "@s3")).withFont({"Arial", 9, true});
    h.add(rep::field(0, 5, 120, [] { return rep::Value(ADRESA.get()); }, "@s50"));
    h.add(rep::field(0, 9, 120, [] { return rep::Value(MESTO.get()); }, "@s50"));
    h.add(rep::field(width - 70, 6, 70, [] { return rep::Value(MAG.NAZIV.text()); }, "@s30")).aligned(rep::Align::Right);
    h.add(rep::text(width / 2 - 55, 15, "POPISNA LISTA NA DAN", 80, 6))
        .aligned(rep::Align::Right)
        .withFont({"Arial", 12, true});
    h.add(rep::field(width / 2 + 27, 15, 40, [] { return rep::Value(static_cast<long long>(DODATUMA.get())); }, "@d6."))
        .withFont({"Arial", 12, true});

    // Column edges and titles of the two sheets.
    struct Col {
        const char* title;
        double x;
    };
    const std::vector<Col> cols =
        withStock ? std::vector<Col>{{"BARCODE", 0},  {"ŠIFRA", 24},              {"NAZIV ARTIKLA", 38}, {"J.M.", 88},
                                     {"CENA", 97},    {"POPISANA KOLIČINA", 117}, {"STANJE", 150},       {"NAPOMENA", 172}}
                  : std::vector<Col>{{"R. br.", 0},       {"BARCODE", 11}, {"ŠIFRA", 36},  {"NAZIV ARTIKLA", 51},
                                     {"J.M.", 105},       {"CENA", 114},   {"KOLIČINA", 135}, {"NAPOMENA", 161}};
    const double hy = 23;
    h.add(rep::box(0, hy, width, 6));
    for (size_t i = 0; i < cols.size(); ++i) {
        const double next = i + 1 < cols.size() ? cols[i + 1].x : width;
        h.add(rep::text(cols[i].x + 1, hy + 1, cols[i].title, next - cols[i].x - 2, 4)).withFont({"Arial", 8, true});
        if (i > 0) h.add(rep::line(cols[i].x, hy, cols[i].x, hy + 6, 0.2));
    }
    h.height = hy + 6.5;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 6;
    auto at = [&](size_t col, std::function<rep::Value()> value, const char* picture, bool right = false) {
        const double next = col + 1 < cols.size() ? cols[col + 1].x : width;
        auto& c = d.add(rep::field(cols[col].x + 1, 1, next - cols[col].x - 2, std::move(value), picture));
        if (right) c.aligned(rep::Align::Right);
        return &c;
    };
    size_t c = 0;
    if (!withStock) at(c++, [] { return rep::Value(1LL); }, "@n_5", true)->count();
    at(c++, [] { return rep::Value(AST.BARCODE.text()); }, "@s13");
    at(c++, [] { return rep::Value(AST.ARTIKAL.text()); }, "@s7");
    at(c++, [] { return rep::Value(AST.NAZIV.text()); }, "@s30");
    at(c++, [] { return rep::Value(AST.JEDMERE.text()); }, "@s3");
    at(c++, [] { return rep::Value(static_cast<double>(AST.CENAVELIKO)); }, "@n15.2", true);
    if (withStock) {
        ++c;  // the counted quantity, written by hand
        at(c++, [] { return rep::Value(static_cast<double>(AST.STANJER)); }, "@n-15.2", true);
    }
    for (size_t i = 1; i < cols.size(); ++i) d.add(rep::line(cols[i].x, 0, cols[i].x, 6, 0.1));
    d.add(rep::line(0, 6, width, 6, 0.1));

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 40;
    t.add(rep::text(0, 6, "ČLANOVI POPISNE KOMISIJE:", 80, 5)).withFont({"Arial", 9, true});
    for (int k = 1; k <= 3; ++k) {
        const double y = 6 + 9.0 * k;
        t.add(rep::text(0, y, std::to_string(k) + ". član", 20, 5));
        t.add(rep::line(20, y + 4.5, 100, y + 4.5, 0.2));
    }

    AddCopyrightFooter(r);

    rep::ViewFeed rows(view, true);
    rows.order(AST.PO_ARTIKLU).order(AST.PO_NAZIVU).order(AST.PO_BARCODE);
    rep::RowFeed feed = rows.feed(&r);
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rep::runReport(r, feed, ui));
    AST.restore(ast);
}

}  // namespace dh::goodsrow
