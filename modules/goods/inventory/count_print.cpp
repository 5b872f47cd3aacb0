// The print "I N V E N T A R" of the inventory-count voucher in the INROB
// buffer (its warehouse in the MAGACINI buffer), shared by the full count,
// the surplus and the shortage list. See count_print.h.
#include "modules/goods/inventory/count_print.h"

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/count_lines.h"
#include "modules/goods/list_print.h"
#include "modules/goods/stock/card_prints.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/model.h"

namespace dh::goodsrow {

namespace {

namespace rep = dh::report;

// The surplus and shortage of the line in the buffers; a tariff of '001'
// or '002' or another (the three VAT rates of the totals).
CountDifference Line() { return DifferenceOf(IRS.KOL_P, IRS.KOL_S, IRS.CENA_P); }
int Rate() {
    const std::string t = ART.TARIFA.clipped();
    return t == "001" ? 1 : t == "002" ? 2 : 3;
}

}  // namespace

void PrintCount(CountList list) {
    db::OpenTables open(RELATE_IRSTAV, ACCESS_ARTIKLI, ACCESS_INROB, ACCESS_MAGACINI);
    const auto irs = IRS.save();
    MAG.SIFRA = INR.SIFRA;
    if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) MAG.NAZIV = "";
    db::View view(IRS);
    view.join(ART, {{&ART.SIFRAMAG, &IRS.SIFRAMAG}, {&ART.ARTIKAL, &IRS.ARTIKAL}});
    view.addRange(IRS.SIFRAMAG, INR.SIFRA);
    view.addRange(IRS.BROJ, INR.BROJ);
    if (list == CountList::Surplus) view.setFilter("IRS:KOL_P>IRS:KOL_S");
    if (list == CountList::Shortage) view.setFilter("IRS:KOL_P<IRS:KOL_S");

    rep::Report r;
    r.name = list == CountList::Full ? "IspisInventaraROB" : list == CountList::Surplus ? "IspisVisakROB" : "IspisManjakROB";
    r.progressTitle = "Report IRSTAV";
    r.info.title = "IRSTAV Report";
    r.paper = rep::Paper::a4Landscape();
    r.paper.left = r.paper.right = 6;
    r.font = rep::Font("Arial", 7);
    const double width = r.paper.areaWidth();
    // Warehouse, ARTIKAL, NAZIV ARTIKLA, J.M., PDV, CENA, then four pairs
    // of quantity and value.
    const double cx[] = {0, 7, 21, 69, 77, 85, 104, 126, 149, 171, 194, 216, 239, 261, width};
    auto inside = [&cx](int col) { return cx[col + 1] - cx[col] - 1.5; };

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 120, [] { return rep::Value(NAZIVFIRME.get()); }, "@s60")).withFont({"Arial", 10, true});
    h.add(rep::field(0, 5, 120, [] { return rep::Value(ADRESA.get()); }, "@s50"));
    h.add(rep::field(0, 9, 120, [] { return rep::Value(MESTO.get()); }, "@s50"));
    h.add(rep::text(width / 2 - 40, 4, "I N V E N T A R", 80, 6))
        .aligned(rep::Align::Center)
        .withFont({"Arial", 14, true});
    if (list != CountList::Full)
        h.add(rep::text(width / 2 - 40, 11, list == CountList::Surplus ? "(VIŠAK)" : "(MANJAK)", 80, 5))
            .aligned(rep::Align::Center)
            .withFont({"Arial", 10, true});
    h.add(rep::text(0, 17, "MAGACIN:", 18, 4)).withFont({"Arial", 8, true});
    h.add(rep::field(18, 17, 10, [] { return rep::Value(MAG.SIFRA.text()); }, "@s3"));
    h.add(rep::field(28, 17, 70, [] { return rep::Value(MAG.NAZIV.text()); }, "@s30"));
    h.add(rep::text(width - 110, 17, "BROJ:", 12, 4)).withFont({"Arial", 8, true});
    h.add(rep::field(width - 98, 17, 14, [] { return rep::Value(INR.BROJ.text()); }, "@s5"));
    h.add(rep::field(width - 82, 17, 20, [] { return rep::Value(static_cast<long long>(INR.DATUM)); }, "@d6"));
    h.add(rep::field(width - 60, 17, 60, [] { return rep::Value(INR.OPIS.text()); }, "@s15"));
    const double hy = 23;
    h.add(rep::box(0, hy, width, 10));
    const char* groups[] = {"POPISANO STANJE", "KNJIGOVODSTVENO STANJE", "M A NJ A K", "V I Š A K"};
    for (int g = 0; g < 4; ++g) {
        const int c = 6 + 2 * g;
        h.add(rep::text(cx[c] + 1, hy + 0.5, groups[g], cx[c + 2] - cx[c] - 2, 4)).aligned(rep::Align::Center);
        h.add(rep::line(cx[c], hy + 5, cx[c + 2], hy + 5, 0.1));
    }
    const char* titles[] = {"",         "ARTIKAL",  "NAZIV ARTIKLA", "J.M.",     "PDV",      "CENA",     "KOLIČINA",
                            "VREDNOST", "KOLIČINA", "VREDNOST",      "KOLIČINA", "VREDNOST", "KOLIČINA", "VREDNOST"};
    for (int i = 0; i < 14; ++i) {
        auto& title = h.add(rep::text(cx[i] + 0.7, hy + 5.5, titles[i], inside(i), 4)).withFont({"Arial", 7, true});
        if (i >= 5) title.aligned(rep::Align::Right);
        if (i > 0) h.add(rep::line(cx[i], (i >= 7 && i % 2 == 1) ? hy + 5 : hy, cx[i], hy + 10, 0.2));
    }
    h.height = hy + 10.5;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4;
    auto num = [](db::Real& f) { return [&f] { return rep::Value(static_cast<double>(f)); }; };
    auto at = [&](int col, std::function<rep::Value()> value, const char* picture, bool right = true) {
        auto& c = d.add(rep::field(cx[col] + 0.7, 0.3, inside(col), std::move(value), picture));
        if (right) c.aligned(rep::Align::Right);
    };
    at(0, [] { return rep::Value(IRS.SIFRAMAG.text()); }, "@s3", false);
    at(1, [] { return rep::Value(IRS.ARTIKAL.text()); }, "@s7", false);
    at(2, [] { return rep::Value(ART.NAZIV.text()); }, "@s30", false);
    at(3, [] { return rep::Value(ART.JEDMERE.text()); }, "@s3", false);
    at(4, [] { return rep::Value(ART.TARIFA.text()); }, "@s3", false);
    at(5, num(IRS.CENA_P), "@n-14.2");
    at(6, num(IRS.KOL_P), "@n-14.2");
    at(7, num(IRS.VRED_P), "@n-14.2");
    at(8, num(IRS.KOL_S), "@n-14.2");
    at(9, num(IRS.VRED_S), "@n-14.2");
    at(10, [] { return rep::Value(Line().manjak); }, "@n-14.2b");
    at(11, [] { return rep::Value(Line().manjakValue); }, "@n-14.2b");
    at(12, [] { return rep::Value(Line().visak); }, "@n-14.2b");
    at(13, [] { return rep::Value(Line().visakValue); }, "@n-14.2b");
    d.add(rep::line(0, 4, width, 4, 0.05));

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 22;
    auto sum = [&](int col, double y, std::function<rep::Value()> value) {
        t.add(rep::field(cx[col] + 0.7, y, inside(col), std::move(value), "@n-14.2")).aligned(rep::Align::Right).sum();
    };
    t.add(rep::line(0, 0.5, width, 0.5, 0.3));
    t.add(rep::text(cx[2] + 1, 1.5, "UKUPNO:", 30, 4)).withFont({"Arial", 7, true});
    sum(7, 1.5, num(IRS.VRED_P));
    sum(9, 1.5, num(IRS.VRED_S));
    sum(11, 1.5, [] { return rep::Value(Line().manjakValue); });
    sum(13, 1.5, [] { return rep::Value(Line().visakValue); });
    const char* rates[] = {"PO POSEBNOJ STOPI:", "PO OPŠTOJ STOPI:", "BEZ PDVa:"};
    for (int k = 1; k <= 3; ++k) {
        const double y = 2 + 5.0 * k;
        t.add(rep::text(cx[6] + 1, y, rates[k - 1], cx[10] - cx[6] - 2, 4)).aligned(rep::Align::Right);
        sum(11, y, [k] { return rep::Value(Rate() == k ? Line().manjakValue : 0.0); });
        sum(13, y, [k] { return rep::Value(Rate() == k ? Line().visakValue : 0.0); });
    }

    AddCopyrightFooter(r);

    RunReport(r, view, IRS.PO_BROJU, false);
    IRS.restore(irs);
}

}  // namespace dh::goodsrow
