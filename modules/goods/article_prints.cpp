// The article list prints. See article_prints.h.
#include "modules/goods/article_prints.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/list_print.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/date.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

int PrintArticles(const ArticlePrint& layout) {
    namespace rep = dh::report;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE);
    const long printed = dh::rt::today();

    rep::Report r;
    r.name = layout.procedure;
    r.progressTitle = "Report ARTIKLI";
    r.info.title = layout.title;
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();
    const rep::Font heading("Arial", 10);
    const rep::Font bold("Arial", 8, true);

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.height = 30;
    h.add(rep::field(0, 1, 110, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont(heading);
    if (layout.priceList) {
        h.add(rep::text(140, 1, "DATUM:")).withFont(heading);
        h.add(rep::field(157, 1, 30, [printed] { return rep::Value(static_cast<long long>(printed)); }, "@d6."))
            .withFont(heading);
        h.add(rep::field(0, 7, 80, [] { return rep::Value(MESTO.get()); }, "@s30")).withFont(heading);
    }
    h.add(rep::text(0, 13, layout.title, width, 6)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    h.add(rep::text(0, 19, "MAGACIN:")).withFont(heading);
    h.add(rep::field(20, 19, 10, [] { return rep::Value(MAG.SIFRA.clipped()); }, "@N03")).withFont(heading);
    h.add(rep::field(32, 19, 80, [] { return rep::Value(MAG.NAZIV.clipped()); }, "@s30")).withFont(heading);
    h.add(rep::line(0, 25, width, 25));
    h.add(rep::line(0, 30, width, 30));

    // Columns: title, x, width, value, picture, right-aligned.
    struct Column {
        const char* title;
        double x, w;
        std::function<rep::Value()> value;
        std::string picture;
        bool right;
    };
    const std::string money = layout.priceList ? "@n15.2b" : "@n15.2";
    auto withVat = [] { return rep::Value(ART.CENAVELIKO * (1 + PTA.STOPA / 100.0)); };
    std::vector<Column> cols = {
        {"ŠIFRA", 0, 16, [] { return rep::Value(ART.ARTIKAL.clipped()); }, "@s7", false},
        {"NAZIV ARTIKLA", 17, 60, [] { return rep::Value(ART.NAZIV.clipped()); }, "@s30", false},
        {"J.M.", 78, 10, [] { return rep::Value(ART.JEDMERE.clipped()); }, "@s3", false},
        layout.priceList ? Column{"BARCODE", 89, 27, [] { return rep::Value(ART.BARCODE.clipped()); }, "@s13", false}
                         : Column{"PDV TARIFA", 89, 20, [] { return rep::Value(ART.TARIFA.clipped()); }, "@N03", false},
        {"STOPA PDVa %", 117, 20, [] { return rep::Value(static_cast<double>(PTA.STOPA)); }, "@n6.2", true},
        {"CENA", 138, 24, [] { return rep::Value(static_cast<double>(ART.CENAVELIKO)); }, money, true},
        {"CENA SA PDVom", 164, 26, withVat, money, true},
    };
    for (const Column& c : cols)
        h.add(rep::text(c.x, 26, c.title, c.w, 4)).withFont(bold).aligned(c.right ? rep::Align::Right : rep::Align::Left);

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5;
    for (const Column& c : cols)
        d.add(rep::field(c.x, 0.5, c.w, c.value, c.picture)).aligned(c.right ? rep::Align::Right : rep::Align::Left);

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 6;
    f.add(rep::pageNumber(0, 1, 40, "@pStrana <<#p")).withFont({"Arial", 8});

    dh::db::View v(ART);
    v.join(PTA, {{&PTA.TARIFA, &ART.TARIFA}});
    v.addRange(ART.SIFRAMAG, MAG.SIFRA);
    std::string sql = "UPPER(COALESCE(A.NAZIV, '')) NOT LIKE '%AVANS%'";
    if (layout.priceList) sql += " AND COALESCE(A.LASTUSER, 0) <> 1";
    v.setSqlFilter(sql);
    return RunReport(r, v, ART.PO_KONTU, true);
}

}  // namespace dh::goodsrow
