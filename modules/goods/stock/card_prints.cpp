// The goods card prints. See card_prints.h.
//
// The one-article prints take the warehouse and article of the RMPROMET
// row in the buffer (the card's current line), the head's article from the
// ARTIKLI buffer and the warehouse from the MAGACINI buffer. The lines come
// in the journal's key order: by date, receipts before issues, then voucher
// kind and line. The all-articles print reads every line of the warehouse in
// MAGACINI with its article, each article's card on pages of its own; a
// condition handed over from the card chooser (over the chooser's ASTANJA
// rows) picks the articles whose rows pass it.
#include "modules/goods/stock/card_prints.h"

#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partner_balances.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

namespace rep = dh::report;

namespace {

rep::Value Num(double v) { return rep::Value(v); }
rep::Value Txt(const dh::db::Field& f) { return rep::Value(f.text()); }

// One column of the card: its title (and the heading it stands under), its
// share of the width, its value and picture; `sum` prints its sum after the
// last line.
struct CardColumn {
    std::string title, group;
    double width;
    std::function<rep::Value()> value;
    std::string picture;
    rep::Align align = rep::Align::Left;
    bool sum = false;
};

// Change of stock and of value of the line in the buffer: from the split
// columns for the one-article prints, from quantity and amount by side for
// the all-articles print.
double StockChange(CardPrint kind) {
    if (kind != CardPrint::All) return RMP.ULAZ - RMP.IZLAZ;
    return RMP.DUGPOT.clipped() == "D" ? static_cast<double>(RMP.KOLICINA) : -RMP.KOLICINA;
}
double ValueChange(CardPrint kind) {
    if (kind != CardPrint::All) return RMP.DUGUJE - RMP.POTRAZUJE;
    return RMP.DUGPOT.clipped() == "D" ? static_cast<double>(RMP.IZNOS) : -RMP.IZNOS;
}

// The article line: warehouse, code, name, wholesale price, tariff and unit.
void AddArticleLine(rep::Band& b, double y) {
    b.add(rep::field(0, y, 10, [] { return Txt(ART.SIFRAMAG); }, "@s3")).withFont({"Arial", 9, true});
    b.add(rep::field(10, y, 18, [] { return Txt(RMP.ARTIKAL); }, "@s7")).withFont({"Arial", 9, true});
    b.add(rep::field(28, y, 70, [] { return Txt(ART.NAZIV); }, "@s30")).withFont({"Arial", 9, true});
    b.add(rep::text(100, y, "CENA", 10, 5));
    b.add(rep::field(110, y, 28, [] { return Num(ART.CENAVELIKO); }, "@n-15.2")).aligned(rep::Align::Right);
    b.add(rep::text(142, y, "PDV", 10, 5));
    b.add(rep::field(152, y, 10, [] { return Txt(ART.TARIFA); }, "@s3"));
    b.add(rep::text(162, y, " - ", 6, 5));
    b.add(rep::field(168, y, 10, [] { return Txt(ART.JEDMERE); }, "@s3"));
}

struct Running {
    double stanje = 0, saldo = 0;
};

std::vector<CardColumn> Columns(CardPrint kind, const Running& run) {
    auto num = [](dh::db::Real& f) { return [&f] { return Num(f); }; };
    const auto R = rep::Align::Right;
    std::vector<CardColumn> c = {
        {"DATUM", "", 17, [] { return rep::Value(static_cast<long long>(RMP.DATUM)); }, "@d6.", rep::Align::Left},
        {"NALOG", "", 15, [] { return rep::Value(RMP.VRSTAKNJIZ.clipped() + " " + RMP.NALOG.clipped()); }, "@s8"},
        {"VEZA", "", 14, [] { return Txt(RMP.VEZA); }, "@n06"},
        {"", "", 6, [] { return rep::Value(static_cast<long long>(RMP.SIMBOL)); }, "@n02"},
        {"OPIS", "", 30, [] { return Txt(RMP.OPIS); }, "@s15"},
        {"CENA", "", 22, num(RMP.CENA), "@n-14.2b", R},
        {"ULAZ", "KOLIČINA", 22, num(RMP.ULAZ), "@n-14.2b", R, true},
        {"IZLAZ", "KOLIČINA", 22, num(RMP.IZLAZ), "@n-14.2b", R, true},
        {"DUGUJE", "VREDNOST", 26, num(RMP.DUGUJE), "@n-17.2b", R, true},
        {"POTRAŽUJE", "VREDNOST", 26, num(RMP.POTRAZUJE), "@n-17.2b", R, true},
    };
    if (kind == CardPrint::Running) {
        c.push_back({"STANJE", "", 28, [&run] { return Num(run.stanje); }, "@n-15.2", R});
        c.push_back({"SALDO", "", 32, [&run] { return Num(run.saldo); }, "@n-17.2", R});
    } else if (kind == CardPrint::Partners) {
        c.push_back({"ŠIFRA", "KUPAC - DOBAVLJAČ", 12, [] { return Txt(NAZ.ANALITIKA); }, "@n05b", rep::Align::Center});
        c.push_back({"NAZIV", "KUPAC - DOBAVLJAČ", 50, [] { return Txt(NAZ.NAZIV1); }, "@s30"});
        c.push_back({"TM", "", 14, [] { return Txt(RMP.TM); }, "@s6"});
    }
    return c;
}

int Print(CardPrint kind, rep::ReportUi& ui) {
    Running run;
    dh::db::View view(RMP);
    if (kind == CardPrint::All) {
        view.join(ART, {{&ART.SIFRAMAG, &RMP.SIFRAMAG}, {&ART.ARTIKAL, &RMP.ARTIKAL}}, false);
        view.addRange(RMP.SIFRAMAG, dh::db::SqlValue(MAG.SIFRA.clipped()));
        // The chooser's condition is over its own rows: the articles printed
        // are those whose row passes it.
        if (!dh::rt::clip(QUERYRESULT.get()).empty())
            view.join(AST, {{&AST.SIFRAMAG, &RMP.SIFRAMAG}, {&AST.ARTIKAL, &RMP.ARTIKAL}}, false);
    } else {
        view.join(NAZ, {{&NAZ.ANALITIKA, &RMP.KOMIT}});
        view.addRange(RMP.SIFRAMAG, dh::db::SqlValue(RMP.SIFRAMAG.clipped()));
        view.addRange(RMP.ARTIKAL, dh::db::SqlValue(RMP.ARTIKAL.clipped()));
    }
    view.setSqlFilter(dh::partnerbook::PeriodSql("A."));
    view.setOrder(RMP.PO_SIFRI);

    rep::Report r;
    r.name = kind == CardPrint::Running    ? "IspisKarticeROB"
             : kind == CardPrint::Partners ? "IspisKarticeROBKD"
                                           : "IspisKarticaROB";
    r.progressTitle = "Report RMPROMET";
    r.info.title = "KARTICA ARTIKLA";
    r.paper = rep::Paper::a4Landscape();
    r.font = rep::Font("Arial", 8);
    const double width = r.paper.areaWidth();

    std::vector<CardColumn> cols = Columns(kind, run);
    double total = 0;
    for (const auto& c : cols) total += c.width;
    std::vector<double> x{0};
    for (const auto& c : cols) x.push_back(x.back() + c.width * width / total);
    auto inside = [&x](size_t i) { return x[i + 1] - x[i] - 1.5; };

    rep::Band& h = r.pageHeader;
    h.name = "header";
    dh::ledgerline::AddCompanyLines(h);
    if (kind != CardPrint::All) {
        h.add(rep::text(width - 110, 0, "MAGACIN:", 18, 5));
        if (kind == CardPrint::Running)
            h.add(rep::field(width - 92, 0, 12, [] { return Txt(MAG.SINTETIKA); }, "@s3"));
        else
            h.add(rep::field(width - 92, 0, 12, [] { return Txt(MAG.SIFRA); }, "@n03"));
        h.add(rep::field(width - 78, 0, 78, [] { return Txt(MAG.NAZIV); }, "@s30"));
    }
    h.add(rep::text(0, 15, "KARTICA ARTIKLA", width, 6)).withFont({"Arial", 12, true}).aligned(rep::Align::Center);
    h.add(rep::field(0, 21, width, [] {
             return rep::Value("Od " + dh::rt::format(static_cast<long long>(ODDATUMA.get()), "@d6.") + " do " +
                               dh::rt::format(static_cast<long long>(DODATUMA.get()), "@d6."));
         }, "@s40"))
        .aligned(rep::Align::Center);
    double hy = 27;
    AddArticleLine(h, hy);
    hy += 6;
    h.add(rep::box(0, hy, width, 10));
    for (size_t i = 0; i < cols.size(); ++i) {
        const bool grouped = !cols[i].group.empty();
        if (grouped && (i == 0 || cols[i - 1].group != cols[i].group)) {
            size_t j = i;
            while (j + 1 < cols.size() && cols[j + 1].group == cols[i].group) ++j;
            h.add(rep::text(x[i] + 1, hy + 0.5, cols[i].group, x[j + 1] - x[i] - 2, 4)).aligned(rep::Align::Center);
            h.add(rep::line(x[i], hy + 5, x[j + 1], hy + 5, 0.1));
        }
        h.add(rep::text(x[i] + 1, grouped ? hy + 5.5 : hy + 3, cols[i].title, inside(i), 4))
            .withFont({"Arial", 8, true})
            .aligned(cols[i].align);
        if (i > 0) {
            const bool inGroup = grouped && cols[i - 1].group == cols[i].group;
            h.add(rep::line(x[i], inGroup ? hy + 5 : hy, x[i], hy + 10, 0.2));
        }
    }
    h.height = hy + 10.5;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4.5;
    for (size_t i = 0; i < cols.size(); ++i)
        d.add(rep::field(x[i] + 0.75, 0.5, inside(i), cols[i].value, cols[i].picture)).aligned(cols[i].align);

    // The sums of the lines, at the end of the card or of each article.
    auto sums = [&](rep::Band& b, rep::TotalReset reset) {
        b.height = 12;
        b.add(rep::line(0, 0.5, width, 0.5, 0.2));
        b.add(rep::text(x[1], 1.5, "UKUPNO:", 30, 4)).withFont({"Arial", 8, true});
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].sum)
                b.add(rep::field(x[i] + 0.75, 1.5, inside(i), cols[i].value, "@n-17.2")).aligned(rep::Align::Right).sum(reset);
        const std::string stockLabel = kind == CardPrint::All ? "VREDNOST:" : "SALDO:";
        b.add(rep::text(x[6], 6.5, "STANJE:", 16, 4)).withFont({"Arial", 8, true});
        b.add(rep::text(x[8], 6.5, stockLabel, 18, 4)).withFont({"Arial", 8, true});
        if (kind == CardPrint::Running) {
            b.add(rep::field(x[6] + 16, 6.5, inside(6) + inside(7) - 16, [&run] { return Num(run.stanje); }, "@n-17.2"))
                .aligned(rep::Align::Right);
            b.add(rep::field(x[8] + 18, 6.5, inside(8) + inside(9) - 18, [&run] { return Num(run.saldo); }, "@n-17.2"))
                .aligned(rep::Align::Right);
        } else {
            b.add(rep::field(x[6] + 16, 6.5, inside(6) + inside(7) - 16, [kind] { return Num(StockChange(kind)); },
                             "@n-17.2"))
                .aligned(rep::Align::Right)
                .sum(reset);
            b.add(rep::field(x[8] + 18, 6.5, inside(8) + inside(9) - 18, [kind] { return Num(ValueChange(kind)); },
                             "@n-17.2"))
                .aligned(rep::Align::Right)
                .sum(reset);
        }
    };
    if (kind == CardPrint::All) {
        // Each article's card on pages of its own, the article in the head.
        rep::Group& g = r.addGroup("artikal", [] { return Txt(RMP.ARTIKAL); });
        g.footer.name = "articleTotals";
        g.footer.pageAfter = true;
        sums(g.footer, rep::TotalReset::Group);
        r.total.hidden = true;  // nothing after the last card, not even a page
    } else {
        r.total.name = "total";
        sums(r.total, rep::TotalReset::Report);
    }

    AddCopyrightFooter(r);

    rep::ViewFeed rows(view, true);
    rep::RowFeed feed = rows.feed(&r);
    const auto start = feed.start;
    feed.start = [&run, start] {
        run = Running{};
        if (start) start();
    };
    feed.onRow = [&run, kind](rep::Layout&) {
        run.stanje += StockChange(kind);
        run.saldo += ValueChange(kind);
        return true;
    };
    const int rc = rep::runReport(r, feed, ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
    return rc;
}

}  // namespace

void AddCopyrightFooter(rep::Report& r) {
    const double width = r.paper.areaWidth();
    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    f.add(rep::field(0, 1.5, 80, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"));
    f.add(rep::pageNumber(width - 40, 1.5, 40, "@pStrana <<#p")).aligned(rep::Align::Right);
}

void PrintGoodsCard(CardPrint kind) {
    dh::db::OpenTables open(ACCESS_RMPROMET, ACCESS_ARTIKLI, ACCESS_NAZIVI, ACCESS_MAGACINI);
    const auto line = RMP.save();
    const auto article = ART.save();
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    Print(kind, ui);
    RMP.restore(line);
    ART.restore(article);
}

}  // namespace dh::goodsrow
