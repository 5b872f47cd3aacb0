// The entrepreneurs' book (PK-1): computed columns and the printed book
// page. See entrepreneur_book.h.
#include "modules/ledger/entrepreneur_book.h"

#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/entrepreneur_book.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/view_feed.h"
#include "platform/rt/decimal.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"
#include "modules/ledger/ledger.h"

namespace dh::ledgerline {

void ComputeBookRow() {
    PK1.PRIHOD = PK1.PRODROBE2.toDecimal() + PK1.PRODROBE1.toDecimal() + PK1.PRODROBE0.toDecimal() +
                 PK1.PRODUSLUGA7.toDecimal() + PK1.PRODUSLUGA0.toDecimal() + PK1.OSTALIPRIHODI.toDecimal();
    PK1.PRODAJNAVREDNOST = PK1.VREDNOSTPROIZVODA.toDecimal().sign() != 0
                               ? PK1.VREDNOSTPROIZVODA.toDecimal() + PK1.OBRACUNATPDV.toDecimal()
                               : PK1.NABAVNAVREDNOST.toDecimal() + PK1.RUC.toDecimal() + PK1.OBRACUNATPDV.toDecimal();
    PK1.RASHODI = PK1.NABAVNAVREDNOST.toDecimal() + PK1.TROSKOVIZARADA.toDecimal() +
                  PK1.TROSKOVIUSLUGA.toDecimal() + PK1.FINANSIJSKIRASHODI.toDecimal();
}

namespace {

namespace rep = dh::report;

// One column of the book page: its number, its own heading lines and the
// field it prints (none for the entry number, date and description).
struct BookColumn {
    const char* number;
    std::vector<const char*> heading;
    dh::db::DecimalField* amount;
};

// Headings written over several neighbouring amount columns, by level from
// the top (amount columns counted from 0 = column 4A).
struct Span {
    const char* text;
    int first, last, level;
};

const Span kSpans[] = {
    {"PRIHOD OD DELATNOSTI", 0, 4, 0}, {"Od prodaje dobara", 0, 2, 1}, {"sa PDV", 0, 1, 2},
    {"od izvršenih usluga", 3, 4, 1},  {"P D V", 7, 9, 0},            {"ŽIRO RACUN", 19, 20, 0},
};

std::vector<BookColumn> amountColumns() {
    return {
        {"4A", {"po opštoj stopi"}, &PK1.PRODROBE2},
        {"4B", {"po posebnoj st."}, &PK1.PRODROBE1},
        {"5", {"bez PDV"}, &PK1.PRODROBE0},
        {"6a", {"sa PDV"}, &PK1.PRODUSLUGA7},
        {"6b", {"bez PDV"}, &PK1.PRODUSLUGA0},
        {"7", {"Ostali", "prihodi", "grupe 63 do 69"}, &PK1.OSTALIPRIHODI},
        {"8", {"SVEGA", "PRIHODA", "(4+5+6+7)"}, &PK1.PRIHOD},
        {"9", {"Obračunati"}, &PK1.PDV_OBRACUNATI},
        {"10", {"Prethodni"}, &PK1.PDV_PRETHODNI},
        {"11", {"Uplaćen"}, &PK1.PDV_UPLACEN},
        {"12", {"nabavna vrednost", "robe", "repromaterijala", "ili rezervnih", "delova"}, &PK1.NABAVNAVREDNOST},
        {"13", {"vrednost", "sopstvenih", "proizvoda u", "prometu", "na malo"}, &PK1.VREDNOSTPROIZVODA},
        {"14", {"razlika u", "ceni"}, &PK1.RUC},
        {"15", {"obračunati", "PDV"}, &PK1.OBRACUNATPDV},
        {"16", {"prodajna", "vrednost", "robe i", "proizvoda", "(12+14+15)", "ili (13+15)"}, &PK1.PRODAJNAVREDNOST},
        {"17", {"Troškovi", "zarada, naknada", "i ostali", "lični rashodi", "(grupa 52)"}, &PK1.TROSKOVIZARADA},
        {"18", {"Troškovi", "proizvodnih", "usluga,", "amortizacije i", "nematerijalni", "troškovi", "(grupa 53 do 55)"},
         &PK1.TROSKOVIUSLUGA},
        {"19", {"finansijski i", "ostali", "rashodi", "(grupa 56 do 59)"}, &PK1.FINANSIJSKIRASHODI},
        {"20", {"RASHODI", "(12+17+18+19)"}, &PK1.RASHODI},
        {"21", {"uplata"}, &PK1.UPLATA},
        {"21", {"isplata"}, &PK1.ISPLATA},
    };
}

constexpr int kTotalIncome = 6, kTotalExpense = 18;  // columns 8 and 20

// The amount pictures of a part: the line's (blank when zero) and the
// total's.
std::pair<std::string, std::string> pictures(BookPart part, int amount) {
    switch (part) {
    case BookPart::Whole:
        return amount == kTotalIncome || amount == kTotalExpense ? std::pair{"@n-14.2b", "@n-15.2"}
                                                                 : std::pair{"@n-12.2b", "@n-13.2"};
    case BookPart::Income: return {"@n-14.2b", "@n-15.2"};
    case BookPart::Expense: return {amount == kTotalExpense ? "@n-15.2b" : "@n-14.2b", "@n-15.2"};
    }
    return {};
}

// The taxpayer: the first row of Firma in key order, or a clear buffer.
void loadTaxpayer() {
    dh::db::View firms(FIR);
    firms.setOrder(FIR.POID);
    const auto first = firms.page(1);
    if (first.empty()) FIR.clear();
    else firms.load(first.front());
}

}  // namespace

int PrintBook(BookPart part, rep::ReportUi& ui) {
    const bool whole = part == BookPart::Whole, income = part == BookPart::Income, expense = part == BookPart::Expense;
    dh::db::View view(PK1);
    view.addRange(PK1.DATUM, static_cast<int64_t>(ODDATUMA.get()), static_cast<int64_t>(DODATUMA.get()));
    view.setOrder(PK1.PORB);

    rep::Report r;
    r.name = whole ? "PKIspis" : income ? "IspisPrihodi" : "IspisRashodi";
    r.progressTitle = "Report Poslov";
    r.info.title = "Poslov Report";
    r.paper = whole ? rep::Paper::customMm(594, 210) : rep::Paper::a4Landscape();
    if (whole) r.paper.left = r.paper.top = r.paper.right = r.paper.bottom = 10;
    r.font = rep::Font("Arial", 7);
    const double width = r.paper.areaWidth();

    // The columns this part prints, left to right.
    const std::vector<BookColumn> all = amountColumns();
    const int firstAmount = expense ? 10 : 0, lastAmount = income ? 9 : 20;
    const bool entryColumns = !expense;
    const double fixedWidth = entryColumns ? 54 : 0;
    const double amountWidth = (width - fixedWidth) / (lastAmount - firstAmount + 1);
    std::vector<double> cx = {0};
    if (entryColumns)
        for (double w : {10.0, 14.0, 30.0}) cx.push_back(cx.back() + w);
    for (int a = firstAmount; a <= lastAmount; ++a) cx.push_back(cx.back() + amountWidth);
    const int fixedCount = entryColumns ? 3 : 0;
    auto left = [&](int amount) { return cx[fixedCount + amount - firstAmount]; };
    auto right = [&](int amount) { return cx[fixedCount + amount - firstAmount + 1]; };

    // Page header: the taxpayer, the title, the column headings.
    rep::Band& h = r.pageHeader;
    h.name = "header";
    const rep::Font label{"Arial", 8}, strong{"Arial", 8, true}, title{"Arial", 12, true};
    if (!expense) {
        const std::pair<const char*, dh::db::Text*> taxpayer[] = {{"Obveznik", &FIR.OBVEZNIK},
                                                                 {"Mesto", &FIR.MESTO},
                                                                 {"Opstina", &FIR.OPSTINA},
                                                                 {"Sifra obveznika kod poreskog organa", &FIR.SHOBVEZ},
                                                                 {"Delatnost", &FIR.DELATNOST}};
        double y = 0;
        for (const auto& [prompt, f] : taxpayer) {
            h.add(rep::text(0, y, prompt, 56, 4)).withFont(label);
            h.add(rep::field(57, y, 45, [f = f] { return rep::Value(f->text()); }, "@s20")).withFont(strong);
            y += 4;
        }
    }
    if (whole) {
        h.add(rep::text(0, 2, "POSLOVNA KNJIGA", width, 6)).withFont(title).aligned(rep::Align::Center);
        h.add(rep::text(0, 9, "PRIHODA I RASHODA - Obrazac - PK-1", width, 6)).withFont(title).aligned(rep::Align::Center);
    } else if (income) {
        h.add(rep::text(width - 80, 2, "POSLOVNA", 80, 6)).withFont(title).aligned(rep::Align::Right);
        h.add(rep::text(width - 80, 9, "PRIHODA I", 80, 6)).withFont(title).aligned(rep::Align::Right);
    } else {
        h.add(rep::text(0, 2, "KNJIGA", 80, 6)).withFont(title);
        h.add(rep::text(0, 9, "RASHODA", 80, 6)).withFont(title);
        h.add(rep::text(width - 80, 9, "Obrazac PK-1", 80, 6)).withFont(strong).aligned(rep::Align::Right);
    }
    const double hy = 22, level = 3.5, lineStep = 2.7, numberRow = 4, hh = 30;
    const rep::Font small{"Arial", 6}, smallBold{"Arial", 6, true};
    h.add(rep::line(0, hy, width, hy, 0.3));
    h.add(rep::line(0, hy + hh, width, hy + hh, 0.3));
    h.add(rep::line(0, hy + hh - numberRow, width, hy + hh - numberRow, 0.1));
    // How many spans stand over an amount column, and over the rule
    // between two neighbouring amount columns.
    auto depth = [](int a, int b) {
        int n = 0;
        for (const Span& s : kSpans)
            if (s.first <= a && b <= s.last) n = std::max(n, s.level + 1);
        return n;
    };
    for (const Span& s : kSpans) {
        const int a = std::max(s.first, firstAmount), b = std::min(s.last, lastAmount);
        if (a > b) continue;
        const double y = hy + s.level * level;
        h.add(rep::text(left(a) + 0.5, y + 0.5, s.text, right(b) - left(a) - 1, level - 0.5))
            .withFont(smallBold)
            .aligned(rep::Align::Center);
        h.add(rep::line(left(a), y + level, right(b), y + level, 0.1));
    }
    auto heading = [&](double x0, double x1, const char* number, const std::vector<const char*>& lines, int d) {
        double y = hy + d * level + 0.5;
        for (const char* t : lines) {
            h.add(rep::text(x0 + 0.5, y, t, x1 - x0 - 1, lineStep)).withFont(small).aligned(rep::Align::Center);
            y += lineStep;
        }
        h.add(rep::text(x0 + 0.5, hy + hh - numberRow + 0.5, number, x1 - x0 - 1, numberRow - 1))
            .withFont(smallBold)
            .aligned(rep::Align::Center);
    };
    if (entryColumns) {
        heading(cx[0], cx[1], "1", {"RB"}, 0);
        heading(cx[1], cx[2], "2", {"Datum"}, 0);
        heading(cx[2], cx[3], "3", {"Opis"}, 0);
    }
    for (int a = firstAmount; a <= lastAmount; ++a) heading(left(a), right(a), all[a].number, all[a].heading, depth(a, a));
    for (size_t i = 0; i < cx.size(); ++i) {
        double top = hy;
        const int a = static_cast<int>(i) - fixedCount + firstAmount;  // the amount column right of the rule
        if (a > firstAmount && a <= lastAmount) top = hy + depth(a - 1, a) * level;
        h.add(rep::line(cx[i], top, cx[i], hy + hh, 0.1));
    }
    h.height = hy + hh + 0.5;

    // One line per row.
    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = 4;
    if (entryColumns) {
        d.add(rep::field(cx[0] + 0.5, 0.5, cx[1] - cx[0] - 1, [] { return rep::Value(static_cast<long long>(PK1.RB)); },
                         "@n05"));
        d.add(rep::field(cx[1] + 0.5, 0.5, cx[2] - cx[1] - 1,
                         [] { return rep::Value(static_cast<long long>(PK1.DATUM)); }, "@d5"));
        d.add(rep::field(cx[2] + 0.5, 0.5, cx[3] - cx[2] - 1, [] { return rep::Value(PK1.OPIS.text()); }, "@s20"));
    }
    rep::Band& t = r.total;
    t.name = "total";
    t.height = 6;
    for (int a = firstAmount; a <= lastAmount; ++a) {
        dh::db::DecimalField* f = all[a].amount;
        auto value = [f] { return rep::Value(f->toDecimal()); };
        const auto [line, sum] = pictures(part, a);
        d.add(rep::field(left(a) + 0.5, 0.5, right(a) - left(a) - 1, value, line)).aligned(rep::Align::Right);
        t.add(rep::field(left(a) + 0.5, 1, right(a) - left(a) - 1, value, sum))
            .aligned(rep::Align::Right)
            .withFont({"Arial", 7, true})
            .sum();
    }
    for (double x : cx) d.add(rep::line(x, 0, x, 4, 0.1));
    d.add(rep::line(0, 4, width, 4, 0.1));
    for (double x : cx) t.add(rep::line(x, 0, x, 5.5, 0.1));
    t.add(rep::line(0, 5.5, width, 5.5, 0.3));

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    f.height = 7;
    f.add(rep::line(0, 0.5, width, 0.5));
    if (income) {
        f.add(rep::pageNumber(0, 1.5, 40, "@pStrana <<<#p"));
        f.add(rep::field(width - 60, 1.5, 60, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"))
            .aligned(rep::Align::Right);
    } else {
        f.add(rep::field(0, 1.5, 60, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"));
        f.add(rep::pageNumber(width - 40, 1.5, 40, "@pPage <<<#p")).aligned(rep::Align::Right);
    }

    loadTaxpayer();
    rep::ViewFeed rows(view);
    return rep::runReport(r, rows.feed(&r), ui);
}

void RunBookPrint(BookPart part) {
    dh::db::OpenTables open(RELATE_Poslov, RELATE_Firma);
    const auto row = PK1.save();
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(PrintBook(part, ui));
    PK1.restore(row);
}

}  // namespace dh::ledgerline
