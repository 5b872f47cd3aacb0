// The stock prints. See stock_prints.h.
#include "modules/goods/stock/stock_prints.h"

#include <algorithm>
#include <optional>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/list_print.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/rt/text.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

namespace rep = dh::report;

namespace {

rep::Value num(const dh::db::Field& f) { return StockNumber(f); }
rep::Value txt(const dh::db::Field& f) { return StockText(f); }

}  // namespace

rep::Value StockText(const dh::db::Field& f) { return rep::Value(dh::rt::clip(f.text())); }
rep::Value StockNumber(const dh::db::Field& f) { return rep::Value(f.toDouble()); }

std::vector<StockPrintColumn> WorkTableStockColumns(bool sumQuantities) {
    return {
        {"ARTIKAL", 0, 15, [] { return txt(AST.ARTIKAL); }, "@s7"},
        {"BARCODE", 16, 25, [] { return txt(AST.BARCODE); }, "@s13"},
        {"NAZIV ARTIKLA", 42, 52, [] { return txt(AST.NAZIV); }, "@s30"},
        {"J.M.", 95, 8, [] { return txt(AST.JEDMERE); }, "@s3"},
        {"PDV %", 103, 11, [] { return num(PTA.STOPA); }, "@n6.2"},
        {"CENA", 115, 21, [] { return num(AST.CENAVELIKO); }, "@n14.2"},
        {"ULAZ", 137, 23, [] { return num(AST.ULAZ); }, "@n-15.2", "K O L I Č I N A", sumQuantities},
        {"IZLAZ", 161, 23, [] { return num(AST.IZLAZ); }, "@n-15.2", "K O L I Č I N A", sumQuantities},
        {"STANJE", 185, 23, [] { return num(AST.STANJER); }, "@n-15.2", "K O L I Č I N A", sumQuantities},
        {"DUGUJE", 209, 23, [] { return num(AST.DUGUJE); }, "@n-15.2", "V R E D N O S T", true},
        {"POTRAŽUJE", 233, 23, [] { return num(AST.POTRAZUJE); }, "@n-15.2", "V R E D N O S T", true},
        {"SALDO", 257, 20, [] { return num(AST.SALDOR); }, "@n-15.2", "V R E D N O S T", true},
    };
}

int PrintStock(const StockPrint& p) {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    const bool work = p.source == StockSource::WorkTable;
    std::optional<dh::db::OpenTables> open;
    if (work)
        open.emplace(ACCESS_ASTANJA, RELATE_MAGACINI, ACCESS_PTARIFE);
    else
        open.emplace(RELATE_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE, ACCESS_KATARTIK);
    open->MakeUsable();

    double right = 0;
    for (const StockPrintColumn& c : p.columns) right = std::max(right, c.x + c.width);
    rep::Report r;
    r.name = p.procedure;
    r.progressTitle = "Report ARTIKLI";
    r.info.title = p.title;
    r.paper = right > 190 ? rep::Paper::a4Landscape() : rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 7);
    if (p.askOrder) r.orders = {"PO ŠIFRI", "PO NAZIVU"};
    const double width = r.paper.areaWidth();
    const rep::Font heading("Arial", 9);
    const rep::Font bold("Arial", 7, true);

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 1, 110, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont(heading);
    h.add(rep::field(0, 5, 110, [] { return rep::Value(ADRESA.get()); }, "@s50")).withFont(heading);
    h.add(rep::field(0, 9, 80, [] { return rep::Value(MESTO.get()); }, "@s30")).withFont(heading);
    h.add(rep::text(0, 14, p.title, width, 6)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    double x = 0;
    h.add(rep::text(0, 21, "MAGACIN:")).withFont(heading);
    x = 18;
    if (p.warehouseCode) {
        h.add(rep::field(x, 21, 10, [] { return rep::Value(MAG.SIFRA.clipped()); }, "@N03")).withFont(heading);
        x += 10;
    }
    h.add(rep::field(x, 21, 70, [] { return rep::Value(MAG.NAZIV.clipped()); }, "@s30")).withFont(heading);
    if (p.account) {
        h.add(rep::text(100, 21, "Konto:")).withFont(heading);
        h.add(rep::field(113, 21, 10, [] { return rep::Value(MAG.SINTETIKA.clipped()); }, "@s3")).withFont(heading);
        h.add(rep::field(123, 21, 14, [] { return rep::Value(MAG.ANALITIKA.clipped()); }, "@s5")).withFont(heading);
    }
    if (p.period) {
        h.add(rep::field(width - 60, 21, 20, [] { return rep::Value(static_cast<long long>(ODDATUMA)); }, "@d6."))
            .withFont(heading);
        h.add(rep::text(width - 40, 21, " - ")).withFont(heading);
        h.add(rep::field(width - 35, 21, 20, [] { return rep::Value(static_cast<long long>(DODATUMA)); }, "@d6."))
            .withFont(heading);
    }
    const double top = 27;
    h.add(rep::line(0, top, width, top));
    // Group headings over their columns, then the column heads.
    for (size_t i = 0; i < p.columns.size();) {
        const std::string& g = p.columns[i].group;
        size_t j = i;
        while (j < p.columns.size() && p.columns[j].group == g) ++j;
        if (!g.empty()) {
            const double gx = p.columns[i].x, gw = p.columns[j - 1].x + p.columns[j - 1].width - gx;
            h.add(rep::text(gx, top + 1, g, gw, 4)).withFont(bold).aligned(rep::Align::Center);
            h.add(rep::line(gx, top + 5, gx + gw, top + 5));
        }
        i = j;
    }
    for (const StockPrintColumn& c : p.columns) {
        const bool right = c.picture.find('n') != std::string::npos;
        h.add(rep::text(c.x, top + 6, c.title, c.width, 4))
            .withFont(bold)
            .aligned(right ? rep::Align::Right : rep::Align::Left);
    }
    h.add(rep::line(0, top + 11, width, top + 11));
    h.height = top + 12;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4;
    for (const StockPrintColumn& c : p.columns) {
        const bool right = c.picture.find('n') != std::string::npos;
        d.add(rep::field(c.x, 0.3, c.width, c.value, c.picture))
            .aligned(right ? rep::Align::Right : rep::Align::Left);
    }

    if (p.totals) {
        rep::Band& t = r.total;
        t.name = "total";
        t.height = 8;
        t.add(rep::line(0, 0.5, width, 0.5));
        t.add(rep::text(0, 2, "Ukupno artikala:")).withFont(bold);
        t.add(rep::field(25, 2, 15, [] { return rep::Value(1LL); }, "@n7")).withFont(bold).count();
        for (const StockPrintColumn& c : p.columns)
            if (c.sum)
                t.add(rep::field(c.x, 2, c.width, c.value, c.picture))
                    .withFont(bold)
                    .aligned(rep::Align::Right)
                    .sum();
    }

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 6;
    if (p.copyright)
        f.add(rep::field(60, 1, 80, [] { return rep::Value(COPYRIGHT.get()); }, "@s30")).withFont({"Arial", 7});
    f.add(rep::pageNumber(width - 40, 1, 40, "@pStrana <<#p")).withFont({"Arial", 7});

    if (work) {
        dh::db::View v(AST);
        v.join(PTA, {{&PTA.TARIFA, &AST.TARIFA}});
        if (!p.filter.empty()) v.setFilter(p.filter);
        dh::report::ViewFeed rows(v);
        rows.order("+AST:ARTIKAL,+AST:SIFRAMAG").order("+AST:NAZIV,+AST:ARTIKAL");
        dh::ui::WindowReportUi ui;
        Library().Use(ui);
        const int rc = dh::report::runReport(r, rows.feed(&r), ui);
        GLOBALRESPONSE = static_cast<uint8_t>(rc);
        return rc;
    }
    dh::db::View v(ART);
    v.join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
    v.join(KART, {{&KART.SHKAT, &ART.SHKAT}});
    v.addRange(ART.SIFRAMAG, MAG.SIFRA);
    if (!p.filter.empty()) v.setFilter(p.filter);
    return RunReport(r, v, ART.PO_KONTU, true);
}

}  // namespace dh::goodsrow
