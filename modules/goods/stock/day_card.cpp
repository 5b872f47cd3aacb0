// The goods card by day. See day_card.h.
//
// ADAN ("tmprob_dan", named by ASTANJAX_DAT) holds one row per day on which
// the article moved: the day's quantities in and out, values on the debit
// and credit side, and their differences (the day's net change, not a
// running balance).
#include "modules/goods/stock/day_card.h"

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/card_windows.h"
#include "modules/goods/stock/stock_fill.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

namespace {

using namespace dh::ui;

class DayCard : public CardSumsList {
public:
    DayCard() : CardSumsList("KarticaROBDan", "ZBIR ARTIKALA PO DATUMU", ADA, ADA.STANJE) {
        AddTab({"&1) ARTIKAL", &ADA.PO_DATUMU, false, LocatorKind::Incremental, &ADA.DATUM, "@d6."});
        AddArticleHead();
        AddColumn("DATUM", ADA.DATUM, "@d6.", 'C');
        AddColumn("ULAZ", ADA.ULAZ, "@n-15.2", 'R', "K O L I Č I N A");
        AddColumn("IZLAZ", ADA.IZLAZ, "@n-15.2", 'R', "K O L I Č I N A");
        AddColumn("ULAZ", ADA.DUG, "@n-17.2", 'R', "V R E D N O S T");
        AddColumn("IZLAZ", ADA.POT, "@n-17.2", 'R', "V R E D N O S T");
        static const char* const labels[] = {"ULAZ:", "IZLAZ:", "DUGUJE:", "POTRAZUJE:"};
        AddSums(ADA.ULAZ, ADA.IZLAZ, ADA.DUG, ADA.POT, labels);
        AddAction(
            "&ISPIS", 0,
            [this] {
                Call(PrintDayCard, NoRequest, true);
                Select(ListId());
            },
            false, false);
        AddQueryButton("&UPIT", query_);
        UseListFormats("goodsrow");
    }

private:
    QueryList query_{"BrowseArtikliROB",
                     {{"DATUM", "ADA:DATUM", "@d6."},
                      {"ULAZ", "ADA:ULAZ", "@n-15.2"},
                      {"IZLAZ", "ADA:IZLAZ", "@n-15.2"},
                      {"DUGUJE", "ADA:DUG", "@n-17.2"},
                      {"POTRAZUJE", "ADA:POT", "@n-17.2"}},
                     &Library().Ini()};
};

}  // namespace

void RunDayCard() {
    StockWorkTable table("KarticaROBDan", "tmprob_dan", ASTANJAX_DAT, ACCESS_ADAN);
    dh::db::OpenTables open(ACCESS_PTARIFE);
    const std::string& t = table.Name();
    table.Run({{" #A ",
                "INSERT INTO " + t +
                    " (DATUM,ULAZ,IZLAZ,STANJE,DUG,POT,SALDO) SELECT R.DATUM,SUM(R.ULAZ),SUM(R.IZLAZ),0,"
                    "SUM(R.DUGUJE),SUM(R.POTRAZUJE),0 FROM RMPROMET AS R WHERE R.SIFRAMAG=? AND R.ARTIKAL=? AND "
                    "R.DATUM>=" + std::to_string(ODDATUMA.get()) + " AND R.DATUM<=" + std::to_string(DODATUMA.get()) +
                    " GROUP BY R.DATUM",
                {ART.SIFRAMAG.clipped(), ART.ARTIKAL.clipped()}},
               {" #B ", "UPDATE " + t + " SET STANJE=ULAZ-IZLAZ,SALDO=DUG-POT", {}}});
    DayCard w;
    Library().Run(w);
}

void PrintDayCard() {
    namespace rep = dh::report;
    // The print reads every day of the table; the list's query handed over
    // is dropped here so that no later print applies it.
    QUERYRESULT = "";
    dh::db::OpenTables open(ACCESS_ADAN, ACCESS_ARTIKLI, ACCESS_MAGACINI);
    dh::db::View view(ADA);
    const long long printDay = dh::rt::today(), printTime = dh::rt::clock();

    rep::Report r;
    r.name = "IspisArtikalaPoDanu";
    r.progressTitle = "Report ADAN";
    r.info.title = "KARTICA ARTIKLA GRUPISANA PO DATUMU";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 9);
    const double width = r.paper.areaWidth();
    const double cx[] = {0, 30, 70, 110, 150, width};
    auto inside = [&cx](int i) { return cx[i + 1] - cx[i] - 1.5; };

    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 120, [] { return rep::Value(NAZIVFIRME.get()); }, "@s60")).withFont({"Arial", 10, true});
    h.add(rep::text(0, 7, "KARTICA ARTIKLA GRUPISANA PO DATUMU", width, 6))
        .withFont({"Arial", 12, true})
        .aligned(rep::Align::Center);
    h.add(rep::text(0, 14, "ARTIKAL:", 18, 5));
    h.add(rep::field(18, 14, 10, [] { return rep::Value(ART.SIFRAMAG.text()); }, "@s3"));
    h.add(rep::field(30, 14, 80, [] { return rep::Value(ART.NAZIV.text()); }, "@s30"));
    h.add(rep::text(115, 14, "OD", 8, 5));
    h.add(rep::field(123, 14, 25, [] { return rep::Value(static_cast<long long>(ODDATUMA.get())); }, "@d6."));
    h.add(rep::text(150, 14, "DO", 8, 5));
    h.add(rep::field(158, 14, 25, [] { return rep::Value(static_cast<long long>(DODATUMA.get())); }, "@d6."));
    const double hy = 21;
    h.add(rep::box(0, hy, width, 10));
    h.add(rep::text(cx[1] + 1, hy + 0.5, "K O L I Č I N A", cx[3] - cx[1] - 2, 4)).aligned(rep::Align::Center);
    h.add(rep::text(cx[3] + 1, hy + 0.5, "V R E D N O S T", cx[5] - cx[3] - 2, 4)).aligned(rep::Align::Center);
    h.add(rep::line(cx[1], hy + 5, cx[5], hy + 5, 0.1));
    const char* titles[] = {"DATUM", "ULAZ", "IZLAZ", "ULAZ", "IZLAZ"};
    for (int i = 0; i < 5; ++i) {
        h.add(rep::text(cx[i] + 1, i == 0 ? hy + 3 : hy + 5.5, titles[i], inside(i), 4))
            .withFont({"Arial", 9, true})
            .aligned(i == 0 ? rep::Align::Left : rep::Align::Right);
        if (i > 0) h.add(rep::line(cx[i], i == 2 || i == 4 ? hy + 5 : hy, cx[i], hy + 10));
    }
    h.height = hy + 10.5;

    auto num = [](dh::db::Real& f) { return [&f] { return rep::Value(static_cast<double>(f)); }; };
    dh::db::Real* figures[] = {&ADA.ULAZ, &ADA.IZLAZ, &ADA.DUG, &ADA.POT};
    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 5;
    d.add(rep::field(cx[0] + 1, 0.5, inside(0), [] { return rep::Value(static_cast<long long>(ADA.DATUM)); }, "@d6."));
    for (int i = 0; i < 4; ++i)
        d.add(rep::field(cx[i + 1] + 0.75, 0.5, inside(i + 1), num(*figures[i]), "@n-15.2")).aligned(rep::Align::Right);

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 12;
    t.add(rep::line(0, 0.5, width, 0.5));
    for (int i = 0; i < 4; ++i)
        t.add(rep::field(cx[i + 1] + 0.75, 1.5, inside(i + 1), num(*figures[i]), "@n-15.2"))
            .aligned(rep::Align::Right)
            .sum();
    t.add(rep::text(cx[1] + 1, 6.5, "STANJE:", 18, 4)).withFont({"Arial", 9, true});
    t.add(rep::field(cx[1] + 19, 6.5, cx[3] - cx[1] - 20.5, num(ADA.STANJE), "@n-15.2")).aligned(rep::Align::Right).sum();
    t.add(rep::text(cx[3] + 1, 6.5, "SALDO:", 18, 4)).withFont({"Arial", 9, true});
    t.add(rep::field(cx[3] + 19, 6.5, cx[5] - cx[3] - 20.5, num(ADA.SALDO), "@n-15.2")).aligned(rep::Align::Right).sum();

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::text(0, 1.5, "Date:", 10, 4));
    f.add(rep::field(10, 1.5, 25, [printDay] { return rep::Value(printDay); }, "@D17"));
    f.add(rep::text(40, 1.5, "Time:", 10, 4));
    f.add(rep::field(50, 1.5, 25, [printTime] { return rep::Value(printTime); }, "@T7"));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pPage <<#p")).aligned(rep::Align::Right);

    rep::ViewFeed rows(view, false);
    rows.order(ADA.PO_DATUMU);
    rep::RowFeed feed = rows.feed(&r);
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rep::runReport(r, feed, ui));
}

}  // namespace dh::goodsrow
