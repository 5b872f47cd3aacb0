// The goods card's totals by link, voucher and partner. See card_totals.h.
//
// One row per value of the key among the article's journal lines of the
// period, summed by the server into KASTANJA ("tmprob_komart"): the key in
// KOMITENT, the sums of quantities and values received and issued, the
// article's data and flags, and in NAZKOM the name of the partner whose code
// equals the key (for all three keys, so that the query and the print can
// order and filter by it).
#include "modules/goods/stock/card_totals.h"

#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/card_prints.h"
#include "modules/goods/stock/card_windows.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/picture.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

namespace {

using namespace dh::ui;

struct KeyKind {
    const char* procedure;  // the window's name, its settings' name
    const char* caption;
    const char* column;     // the grouping column of the journal
    const char* lines;      // the line list of a row
    const char* print;      // the print of the rows
};

const KeyKind& Kind(CardKey key) {
    static const KeyKind kinds[] = {
        {"KarticaROBVeza", "ZBIR ARTIKALA PO VEZI", "R.VEZA", "StavkeArtikalaPoVezi", "IspisArtikalaPoVezi"},
        {"KarticaROBNalog", "ZBIR ARTIKALA PO NALOGU", "R.NALOG", "StavkeArtikalaPoNalogu", "IspisArtikalaPoNalogu"},
        {"KarticaRobKD", "ZBIR ARTIKALA PO KOMITENTIMA", "R.KOMIT", "StavkeArtikalaPoKomitentima",
         "IspisArtikalaPoKomitentima"},
    };
    return kinds[static_cast<int>(key)];
}

class CardTotals : public CardSumsList {
public:
    explicit CardTotals(CardKey key) : CardSumsList(Kind(key).procedure, Kind(key).caption, KAST, KAST.STANJER) {
        const KeyKind& k = Kind(key);
        AddTab({"&1) ARTIKAL", &KAST.PO_ARTIKLU, false, LocatorKind::None, nullptr, ""});
        AddArticleHead();
        if (key == CardKey::Partner) {
            AddColumn("SIFRA", KAST.KOMITENT, "@n05b", 'R', "KOMITENT");
            AddColumn("NAZIV", KAST.NAZKOM, "@s30", 'L', "KOMITENT");
        } else {
            AddColumn(key == CardKey::Link ? "VEZA" : "NALOG", KAST.KOMITENT, "@s6");
        }
        AddColumn("NABAVKA", KAST.ULAZ, "@n-15.2", 'R', "K O L I Č I N A");
        AddColumn("PRODAJA", KAST.IZLAZ, "@n-15.2", 'R', "K O L I Č I N A");
        AddColumn("NABAVKA", KAST.DUGUJE, "@n-17.2", 'R', "V R E D N O S T");
        AddColumn("PRODAJA", KAST.POTRAZUJE, "@n-17.2", 'R', "V R E D N O S T");
        static const char* const labels[] = {"NABAVKA KOL.:", "PRODAJA KOL.:", "NABAVKA VRED.:", "PRODAJA VRED.:"};
        AddSums(KAST.ULAZ, KAST.IZLAZ, KAST.DUGUJE, KAST.POTRAZUJE, labels);
        AddAction("VIDI &STAVKE", 0, [this, k] { Call(dh::partnerbook::Exported(k.lines)); });
        AddAction(
            "&ISPIS", 0,
            [this, key, k] {
                Call(key == CardKey::Link ? ::dh::ui::Procedure(PrintCardTotalsByLink)
                                          : dh::partnerbook::Exported(k.print),
                     NoRequest, true);
            },
            false, false);
        AddQueryButton("&UPIT", query_);
        UseListFormats("goodsrow");
    }

private:
    QueryList query_{"BrowseArtikliROB",
                     {{"NABAVKA KOLICINA", "UPPER(KAST:ULAZ)", "@n-15.2"},
                      {"PRODAJA KOLICINA", "UPPER(KAST:IZLAZ)", "@n-15.2"},
                      {"NABAVKA VREDNOST", "UPPER(KAST:DUGUJE)", "@n-17.2"},
                      {"PRODAJA VREDNOST", "UPPER(KAST:POTRAZUJE)", "@n-17.2"},
                      {"SIFRA KOMITENTA", "UPPER(KAST:KOMITENT)", "@n05"},
                      {"NAZIV KOMITENTA", "UPPER(KAST:NAZKOM)", "@s30"}},
                     &Library().Ini()};
};

}  // namespace

void RunCardTotals(CardKey key) {
    StockWorkTable table(Kind(key).procedure, "tmprob_komart", KASTANJA_DAT, ACCESS_KASTANJA);
    dh::db::OpenTables open(ACCESS_PTARIFE, ACCESS_NAZIVI);
    open.MakeUsable();
    // The standard fill's sums, article data and flags, grouped once more by
    // the key; then the partner's name of the key.
    StockFill f;
    f.table = table.Name();
    f.warehouse = ART.SIFRAMAG.clipped();
    f.from = ODDATUMA;
    f.to = DODATUMA;
    f.condition = "R.ARTIKAL=?";
    f.conditionParams = {ART.ARTIKAL.clipped()};
    f.groupColumns = {{"KOMITENT", std::string("COALESCE(") + Kind(key).column + ",'')"}};
    f.nameInInsert = true;
    f.lastMovementDate = true;
    f.ownRetailPrice = true;
    std::vector<FillStep> steps;
    for (FillStep& s : StockFillSteps(f))
        if (s.tag == " #A " || s.tag == " #B " || s.tag == " #BB ") steps.push_back(std::move(s));
    steps.push_back({" #C ",
                     dh::db::updateFromSql(table.Name(), "AST", "NAZKOM=NAZ.NAZIV1", "NAZIVI AS NAZ",
                                           "NAZ.ANALITIKA=AST.KOMITENT"),
                     {}});
    table.Run(steps);
    CardTotals w(key);
    Library().Run(w);
}

void PrintCardTotalsByLink() {
    namespace rep = dh::report;
    dh::db::OpenTables open(ACCESS_KASTANJA);
    dh::db::View view(KAST);
    view.setSqlFilter("CHARINDEX('AVANS', UPPER(A.NAZIV)) = 0");

    rep::Report r;
    r.name = "IspisArtikalaPoVezi";
    r.progressTitle = "Report KASTANJA";
    r.info.title = "ZBIR ARTIKALA PO VEZI";
    r.paper = rep::Paper::a4Landscape();
    r.font = rep::Font("Arial", 8);
    r.orders = {"PO ŠIFRI ARIKLA", "PO NAZIVU ARIKLA", "PO ŠIFRI KOMITENTA", "PO NAZIVI KOMITENTA"};
    const double width = r.paper.areaWidth();
    // MAG., ARTIKAL, NAZIV ARTIKLA, J.M., CENA, VEZA, three quantities, three values.
    const double cx[] = {0, 10, 26, 80, 89, 111, 127, 152, 177, 202, 227, 252, width};
    auto inside = [&cx](int i) { return cx[i + 1] - cx[i] - 1.5; };

    rep::Band& h = r.pageHeader;
    h.name = "header";
    dh::ledgerline::AddCompanyLines(h);
    h.add(rep::field(width - 60, 0, 60, [] {
             return rep::Value(dh::rt::format(static_cast<long long>(ODDATUMA.get()), "@d6.") + " - " +
                               dh::rt::format(static_cast<long long>(DODATUMA.get()), "@d6."));
         }, "@s30"))
        .aligned(rep::Align::Right);
    h.add(rep::text(0, 15, "ZBIR ARTIKALA PO VEZI", width, 6)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    const double hy = 23;
    h.add(rep::box(0, hy, width, 10));
    h.add(rep::text(cx[6] + 1, hy + 0.5, "K O L I Č I N A", cx[9] - cx[6] - 2, 4)).aligned(rep::Align::Center);
    h.add(rep::text(cx[9] + 1, hy + 0.5, "V R E D N O S T", cx[12] - cx[9] - 2, 4)).aligned(rep::Align::Center);
    h.add(rep::line(cx[6], hy + 5, cx[12], hy + 5, 0.1));
    const char* titles[] = {"MAG.",    "ARTIKAL", "NAZIV ARTIKLA", "J.M.",    "CENA",    "VEZA",
                            "NABAVKA", "PRODAJA", "NAB. - PROD.",  "NABAVKA", "PRODAJA", "NAB. - PROD."};
    for (int i = 0; i < 12; ++i) {
        h.add(rep::text(cx[i] + 1, i >= 6 ? hy + 5.5 : hy + 3, titles[i], inside(i), 4))
            .withFont({"Arial", 8, true})
            .aligned(i >= 4 && i != 5 ? rep::Align::Right : rep::Align::Left);
        if (i > 0) h.add(rep::line(cx[i], (i == 7 || i == 8 || i == 10 || i == 11) ? hy + 5 : hy, cx[i], hy + 10));
    }
    h.height = hy + 10.5;

    auto num = [](dh::db::Real& f) { return [&f] { return rep::Value(static_cast<double>(f)); }; };
    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    d.add(rep::field(cx[0] + 0.75, 0.5, inside(0), [] { return rep::Value(KAST.SIFRAMAG.text()); }, "@n03"));
    d.add(rep::field(cx[1] + 0.75, 0.5, inside(1), [] { return rep::Value(KAST.ARTIKAL.text()); }, "@s7"));
    d.add(rep::field(cx[2] + 0.75, 0.5, inside(2), [] { return rep::Value(KAST.NAZIV.text()); }, "@s30"));
    d.add(rep::field(cx[3] + 0.75, 0.5, inside(3), [] { return rep::Value(KAST.JEDMERE.text()); }, "@s3"));
    d.add(rep::field(cx[4] + 0.75, 0.5, inside(4), num(KAST.CENAVELIKO), "@n-14.2")).aligned(rep::Align::Right);
    d.add(rep::field(cx[5] + 0.75, 0.5, inside(5), [] { return rep::Value(KAST.KOMITENT.text()); }, "@s7"));
    dh::db::Real* figures[] = {&KAST.ULAZ, &KAST.IZLAZ, &KAST.STANJER, &KAST.DUGUJE, &KAST.POTRAZUJE, &KAST.SALDOR};
    for (int i = 0; i < 6; ++i)
        d.add(rep::field(cx[6 + i] + 0.75, 0.5, inside(6 + i), num(*figures[i]), "@n-15.2")).aligned(rep::Align::Right);

    rep::Band& t = r.total;
    t.name = "total";
    t.height = 7;
    t.add(rep::line(0, 0.5, width, 0.5));
    t.add(rep::text(cx[1], 1.5, "Ukupno artikala:", 30, 4)).withFont({"Arial", 8, true});
    t.add(rep::field(cx[2] + 10, 1.5, 20, [] { return rep::Value(1LL); }, "@n6")).count();
    for (int i = 0; i < 6; ++i)
        t.add(rep::field(cx[6 + i] + 0.75, 1.5, inside(6 + i), num(*figures[i]), "@n-15.2"))
            .aligned(rep::Align::Right)
            .sum();

    AddCopyrightFooter(r);

    rep::ViewFeed rows(view, true);
    rows.order("+KAST:ARTIKAL,+KAST:SIFRAMAG")
        .order("+KAST:NAZIV,+KAST:SIFRAMAG")
        .order(KAST.PO_KOMIT)
        .order("+KAST:NAZKOM,+KAST:ARTIKAL,+KAST:SIFRAMAG");
    rep::RowFeed feed = rows.feed(&r);
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rep::runReport(r, feed, ui));
}

}  // namespace dh::goodsrow
