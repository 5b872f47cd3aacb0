// The wholesale invoice posting KNJIZIFAKTURU: stock issue by price basis,
// the dispatch-note link, re-posting, removal and unposting, the invoice
// totals, and the message after the commit.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "datalib/tables/stock/vouchers.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/wholesale_run.h"
#include "modules/invoicing/tests/posting_fixture.h"
#include "platform/db/scoped.h"
#include "platform/testing/fixture_support.h"
#include "platform/rt/text.h"

using dh::ui::Script;
using posttest::day;

namespace {

class WholesalePostingTest : public PostingTest {
protected:
    // The stock rows the invoice's posting wrote, in a fixed order: article,
    // price, quantity, value (IZNOS), IZLAZ.
    struct StockRow {
        std::string article;
        double price, quantity, value, issued;
        bool operator==(const StockRow&) const = default;
    };
    std::vector<StockRow> stockRows(const std::string& broj = "00001") {
        std::vector<StockRow> out;
        billtest::inThread([&] {
            dh::db::OpenTables open(ACCESS_RMPROMET);
            ASSERT_EQ(open.MakeUsable(), 0);
            auto c = ACCESS_RMPROMET->GetDriver()->connection()->query(
                "SELECT ARTIKAL, CENA, KOLICINA, IZNOS, IZLAZ FROM RMPROMET WHERE VRSTAKNJIZ = 'F' AND NALOG = ? "
                "ORDER BY ARTIKAL, CENA, KOLICINA",
                {broj});
            auto num = [](const dh::db::SqlValue& v) {
                if (auto* d = std::get_if<double>(&v)) return *d;
                if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
                return 0.0;
            };
            while (c->next())
                out.push_back({dh::rt::clip(std::get<std::string>(c->value(0))), num(c->value(1)), num(c->value(2)),
                               num(c->value(3)), num(c->value(4))});
        });
        return out;
    }
    double header(const std::string& field, const std::string& broj = "00001") {
        return numberSql("SELECT " + field + " FROM FAKTURE WHERE MAGACIN = '001' AND BROJ = ?", {broj});
    }
};

// FIFO: the line's quantity is taken from the cheapest layer up, one row
// per layer, each at the layer's price.
TEST_F(WholesalePostingTest, FifoIssuesFromTheCheapestLayersUp) {
    struct Case {
        const char* name;
        std::vector<std::tuple<const char*, double, double>> stock;  // DUGPOT, quantity, price
        std::vector<double> lines;                                     // quantities of lines of article A1
        std::vector<StockRow> rows;
        double cost;
    };
    const std::vector<Case> cases = {
        {"two receipts, no issues",
         {{"D", 10, 5.0}, {"D", 10, 4.0}},
         {15},
         {{"A1", 4.0, 10, 40, 10}, {"A1", 5.0, 5, 25, 5}},
         65},
        {"only 6 in stock: the rest is not issued", {{"D", 6, 2.5}}, {10}, {{"A1", 2.5, 6, 15, 6}}, 15},
        {"a layer with more issued than received",
         {{"D", 2, 3.0}, {"P", 5, 3.0}, {"D", 10, 4.0}},
         {4},
         {{"A1", 3.0, -3, -9, -3}, {"A1", 4.0, 7, 28, 7}},
         19},
        {"a second line sees the first one's issue",
         {{"D", 3, 1.0}, {"D", 10, 2.0}},
         {2, 4},
         {{"A1", 1.0, 1, 1, 1}, {"A1", 1.0, 2, 2, 2}, {"A1", 2.0, 3, 6, 3}},
         9},
        {"a return goes back at the cheapest layer", {{"D", 10, 4.0}, {"D", 10, 6.0}}, {-3}, {{"A1", 4.0, -3, -12, -3}}, -12},
        {"issues of other documents are taken first",
         {{"D", 10, 4.0}, {"P", 10, 4.0}, {"D", 5, 4.5}},
         {5},
         {{"A1", 4.5, 5, 22.5, 5}},
         22.5},
    };
    posttest::addArticle("001", "A1", "Brasno");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string broj = dh::rt::zeroPad(++n, 5);
        execSql("DELETE FROM RMPROMET");
        for (const auto& [dp, q, p] : c.stock) posttest::addStock("001", "A1", dp, q, p);
        posttest::addInvoice({.broj = broj});
        int r = 0;
        for (double q : c.lines)
            posttest::addLine({.broj = broj, .rbr = std::to_string(++r), .artikal = "A1", .kolicina = q, .cena = 10,
                               .iznos = q * 10});
        ASSERT_EQ(post(broj), 0);
        EXPECT_EQ(stockRows(broj), c.rows);
        EXPECT_DOUBLE_EQ(header("ROBNORAZ", broj), c.cost);
    }
}

// Planned and average prices value the issue at the line's goods price,
// actual prices at the line amount; any other basis writes no goods rows.
// Service lines get a value row on every basis and add no cost.
TEST_F(WholesalePostingTest, EachPriceBasisValuesTheIssue) {
    struct Case {
        const char* basis;
        std::vector<StockRow> rows;
        double cost;
    };
    // Line 1: 3 x A1 at goods price 4.00, invoice price 6.00, amount 18.00.
    // Line 2: service %US, quantity 2, amount 50.
    const std::vector<Case> cases = {
        {"Planske", {{"%US", 0, 2, 50, 2}, {"A1", 4.0, 3, 12, 3}}, 12},
        {"Prose~ne", {{"%US", 0, 2, 50, 2}, {"A1", 4.0, 3, 12, 3}}, 12},
        {"Stvarne", {{"%US", 0, 2, 50, 2}, {"A1", 4.0, 3, 18, 3}}, 18},
        {"", {{"%US", 0, 2, 50, 2}}, 0},
        {"Nabavne", {{"%US", 0, 2, 50, 2}}, 0},
    };
    posttest::addArticle("001", "A1", "Brasno");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basis);
        posttest::setWarehouse("001", c.basis);
        const std::string broj = dh::rt::zeroPad(++n, 5);
        posttest::addInvoice({.broj = broj});
        posttest::addLine({.broj = broj, .rbr = "1", .artikal = "A1", .kolicina = 3, .cena = 6, .robCena = 4, .iznos = 18});
        posttest::addLine({.broj = broj, .rbr = "2", .artikal = "%US", .kolicina = 2, .cena = 25, .robCena = 0, .iznos = 50});
        // Without a goods row the goods' revenue is not booked: the voucher
        // does not balance.
        dh::ui::Script s;
        if (c.rows.size() == 1) s.message("Nalog nije zatvoren!");
        ASSERT_EQ(post(s, broj), 0);
        EXPECT_EQ(stockRows(broj), c.rows);
        EXPECT_DOUBLE_EQ(header("ROBNORAZ", broj), c.cost);
    }
}

// A foreign-currency invoice: the rows carry prices and amounts times the
// rate, except the planned-price value, which stays in dinars.
TEST_F(WholesalePostingTest, ForeignCurrencyRowsCarryTheRate) {
    posttest::addArticle("001", "A1", "Brasno");
    struct Case {
        const char* basis;
        StockRow row;
        double cenaFak;
    };
    const std::vector<Case> cases = {
        {"Planske", {"A1", 480.0, 3, 12, 3}, 720},
        {"Stvarne", {"A1", 480.0, 3, 2160, 3}, 720},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basis);
        posttest::setWarehouse("001", c.basis);
        const std::string broj = dh::rt::zeroPad(++n, 5);
        posttest::addInvoice({.broj = broj, .val = "EUR", .kurs = 120});
        posttest::addLine({.broj = broj, .rbr = "1", .artikal = "A1", .kolicina = 3, .cena = 6, .robCena = 4, .iznos = 18});
        ASSERT_EQ(post(broj), 0);
        EXPECT_EQ(stockRows(broj), std::vector<StockRow>{c.row});
        EXPECT_DOUBLE_EQ(numberSql("SELECT CENAFAK FROM RMPROMET WHERE NALOG = ?", {broj}), c.cenaFak);
    }
}

// The stock row's own columns: document key, date, discount as text, line
// number, dispatch reference, customer and cost centre.
TEST_F(WholesalePostingTest, TheStockRowCarriesTheInvoice) {
    posttest::setWarehouse("001", "Planske");
    posttest::addArticle("001", "A1", "Brasno");
    posttest::addInvoice({.brojOtprem = "03-00042 za Novi Sad", .tm = "000012"});
    posttest::addLine({.rbr = "7", .artikal = "A1", .kolicina = 1, .cena = 6, .iznos = 6, .rabat = 12.5});
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(scalarSql("SELECT SIFRAMAG || VRSTAKNJIZ || NALOG || '|' || VEZA || '|' || SINTPOG || '|' || OPIS || '|' "
                        "|| DUGPOT || '|' || KOMIT || '|' || TM FROM RMPROMET WHERE VRSTAKNJIZ = 'F'"),
              "001F00001|12.5|0000|03-00042 za Nov|P|00007|000012");
    EXPECT_EQ(scalarSql("SELECT SIMBOL FROM RMPROMET WHERE VRSTAKNJIZ = 'F'"), "7");
    EXPECT_EQ(numberSql("SELECT DATUM FROM RMPROMET WHERE VRSTAKNJIZ = 'F'"), day(10, 3));
    EXPECT_EQ(numberSql("SELECT POTRAZUJE FROM RMPROMET WHERE VRSTAKNJIZ = 'F'"), 6);
    const std::string recno = scalarSql("SELECT RECNO FROM RMPROMET WHERE VRSTAKNJIZ = 'F'");
    EXPECT_EQ(recno.substr(12), "001tester");
}

// An advance article's line adds nothing to the cost and its stock row is
// gone after the posting.
TEST_F(WholesalePostingTest, AdvanceArticlesLeaveNoStockMovement) {
    posttest::setWarehouse("001", "Stvarne");
    posttest::addArticle("001", "A1", "Brasno");
    posttest::addArticle("001", "AV", "Avans primljeni");
    posttest::addArticle("001", "%AU", "avans za usluge");
    posttest::addInvoice({});
    posttest::addLine({.rbr = "1", .artikal = "A1", .kolicina = 1, .cena = 100, .iznos = 100});
    posttest::addLine({.rbr = "2", .artikal = "AV", .kolicina = -1, .cena = 50, .iznos = -50});
    posttest::addLine({.rbr = "3", .artikal = "%AU", .kolicina = -1, .cena = 10, .iznos = -10});
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(stockRows(), (std::vector<StockRow>{{"A1", 100, 1, 100, 1}}));
    EXPECT_DOUBLE_EQ(header("ROBNORAZ"), 100);
}

// Posting links the dispatch note the invoice names; posting again after the
// reference was changed releases the note named before.
TEST_F(WholesalePostingTest, TheDispatchNoteLinkFollowsTheReference) {
    posttest::setWarehouse("001", "Planske");
    posttest::addDispatchNote(3, 42);
    posttest::addDispatchNote(3, 43);
    posttest::addInvoice({.brojOtprem = "03-00042"});
    auto link = [&](int number) {
        return scalarSql("SELECT DATUMF || '/' || BROJF FROM NOTP WHERE KNJIGA = 3 AND BROJ = ?",
                         {static_cast<int64_t>(number)});
    };
    ASSERT_EQ(post(), 0);
    const std::string linked = std::to_string(day(10, 3)) + "/00001";
    EXPECT_EQ(link(42), linked);
    EXPECT_EQ(link(43), "0/");
    execSql("UPDATE FAKTURE SET BROJ_OTPREM = '03-00043'");
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(link(42), "0/");
    EXPECT_EQ(link(43), linked);
    // Removing the invoice releases its note.
    ASSERT_EQ(post("00001", 1), 0);
    EXPECT_EQ(link(43), "0/");
}

// Posting twice gives the same rows in every table the posting writes, RECNO
// aside; unposting and removal take the rows away again.
TEST_F(WholesalePostingTest, RepostingUnpostingAndRemoval) {
    posttest::addArticle("001", "A1", "Brasno");
    posttest::addArticle("001", "B2", "Secer");
    posttest::addStock("001", "A1", "D", 10, 5);
    posttest::addStock("001", "A1", "D", 10, 4);
    posttest::addStock("001", "B2", "D", 100, 1.25);
    posttest::addDispatchNote(2, 7);
    posttest::addInvoice({.brojOtprem = "02-00007", .iznosZaNap = 300});
    posttest::addLine({.rbr = "1", .artikal = "A1", .kolicina = 15, .cena = 10, .iznos = 150, .porez = 30});
    posttest::addLine({.rbr = "2", .artikal = "B2", .kolicina = 40, .cena = 2, .iznos = 80, .porez = 16});
    posttest::addLine({.rbr = "3", .artikal = "%PR", .kolicina = 1, .cena = 20, .iznos = 20, .porez = 4});
    posttest::addReference("001", "00001", "5-001-2024", 60, 50, 0, 10, 0);
    const auto tables = posttest::postedTables();
    ASSERT_EQ(post(), 0);
    const auto once = posttest::snapshot(tables);
    EXPECT_EQ(once.at("RMPROMET").size(), 7u);  // the receipts, two FIFO layers of A1, B2, the service
    EXPECT_DOUBLE_EQ(header("PROKNJIZENO"), 2);
    ASSERT_EQ(post(), 0);
    const auto twice = posttest::snapshot(tables);
    for (const auto& t : tables) EXPECT_EQ(once.at(t), twice.at(t)) << t;

    ASSERT_EQ(post("00001", 2), 0);
    EXPECT_DOUBLE_EQ(header("PROKNJIZENO"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'F'"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FPROMET"), 3);

    ASSERT_EQ(post("00001", 1), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FPROMET"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FAKREF"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM RMPROMET"), 3);  // the receipts only
    EXPECT_GE(numberSql("SELECT COUNT(*) FROM YLOG WHERE NALOG = 'M001F00001' AND VRSTA = 9"), 1);
}

// Mode 1 of an invoice never posted removes its lines and logs the posting.
TEST_F(WholesalePostingTest, RemovalOfAnUnpostedInvoice) {
    posttest::addInvoice({});
    posttest::addLine({.rbr = "1", .artikal = "%US", .kolicina = 1, .cena = 5, .iznos = 5});
    ASSERT_EQ(post("00001", 1), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FPROMET"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM RMPROMET"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM YLOG WHERE VRSTA = 9"), 1);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM NALOZI"), 0);
}

// An invoice on account "999" is told after the commit that its VAT was
// not recorded.
TEST_F(WholesalePostingTest, AnInvoiceWithoutPartnerAccountIsToldItsVatIsNotRecorded) {
    posttest::addInvoice({.konto = "999"});
    Script s;
    s.message("PDV po ovoj fakturi nije evidentiran.");
    EXPECT_EQ(post(s), 0);
    EXPECT_DOUBLE_EQ(header("PROKNJIZENO"), 2);
}

// The header totals: VAT summary by rate group, discount, rounding and
// advances, from the lines and the advance references.
TEST_F(WholesalePostingTest, TheInvoiceTotalsComeFromTheLines) {
    struct Case {
        const char* name;
        std::string porez;
        int konacan;
        std::vector<posttest::Line> lines;
        int references;
        std::map<std::string, double> expected;
    };
    using L = posttest::Line;
    const std::vector<Case> cases = {
        {"VAT at both rates and a discount",
         "Ima",
         0,
         {L{.rbr = "1", .artikal = "%A", .iznos = 110, .iznRabata = 10, .porez = 20, .tarifa = "07002"},
          L{.rbr = "2", .artikal = "%B", .iznos = 50, .porez = 5, .tarifa = "07001"}},
         0,
         {{"OSN1", 50}, {"PDV1", 5}, {"OSN2", 100}, {"PDV2", 20}, {"UKRABAT", -10}, {"ZANAPLATU", 175},
          {"UKUPANR", 0}, {"AVANS", 0}, {"UKUPAN8", 0}, {"PDV8", 0}, {"UKUPAN18", 0}, {"PDV18", 0}}},
        {"a para of tax on a tariff that nets to nothing is rounding",
         "Ima",
         0,
         {L{.rbr = "1", .artikal = "%A", .iznos = 100, .porez = 20, .tarifa = "07002"},
          L{.rbr = "2", .artikal = "%B", .iznos = 10, .porez = 0.01, .tarifa = "07006"},
          L{.rbr = "3", .artikal = "%C", .iznos = -10, .porez = 0, .tarifa = "07006"}},
         0,
         {{"OSN2", 100}, {"PDV2", 20}, {"ZANAPLATU", 120}}},
        {"no VAT on the invoice", "Nema", 0,
         {L{.rbr = "1", .artikal = "%A", .iznos = 100, .porez = 20, .tarifa = "07002"}},
         0,
         {{"OSN1", 0}, {"OSN2", 0}, {"PDV1", 0}, {"PDV2", 0}, {"ZANAPLATU", 100}}},
        {"an advance deducted",
         "Ima",
         1,
         {L{.rbr = "1", .artikal = "%A", .iznos = 100, .porez = 20, .tarifa = "07002"},
          L{.rbr = "2", .artikal = "%V", .naziv = "Avans", .iznos = -50, .porez = -10, .tarifa = "07002"}},
         2,
         {{"UKUPANR", 120}, {"AVANS", -60}, {"UKUPAN18", 20}, {"PDV18", -10}, {"UKUPAN8", 0}, {"PDV8", 0},
          {"AIZNOS", 90}, {"AOSN1", 0}, {"AOSN2", 75}, {"APDV1", 0}, {"APDV2", 15}}},
    };
    posttest::setWarehouse("001", "");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string broj = dh::rt::zeroPad(++n, 5);
        posttest::addInvoice({.broj = broj, .porez = c.porez, .konacan = c.konacan, .iznosZaNap = 175});
        for (L l : c.lines) {
            l.broj = broj;
            posttest::addLine(l);
        }
        for (int r = 0; r < c.references; ++r)
            posttest::addReference("001", broj, "R" + std::to_string(r), 45, 0, 37.5, 0, 7.5);
        execSql("UPDATE FAKTURE SET BROJREFERENCE = 'x', DATUMREFERENCE = 5 WHERE BROJ = ?", {broj});
        ASSERT_EQ(post(broj), 0);
        for (const auto& [field, value] : c.expected) EXPECT_NEAR(header(field, broj), value, 1e-9) << field;
        EXPECT_EQ(scalarSql("SELECT BROJREFERENCE FROM FAKTURE WHERE BROJ = ?", {broj}), c.references ? "" : "x");
    }
}

// The invoice list's posting button posts the chosen invoice through the
// exported KNJIZIFAKTURU and shows it posted.
TEST_F(WholesalePostingTest, TheInvoiceListsPostingButtonPostsTheInvoice) {
    ODDATUMA = day(1, 1);
    DODATUMA = day(31, 12);
    ZDATUM = 0;
    posttest::setWarehouse("001", "Planske");
    posttest::addArticle("001", "A1", "Brasno");
    posttest::addInvoice({});
    posttest::addLine({.rbr = "1", .artikal = "A1", .kolicina = 2, .cena = 5, .iznos = 10});
    Script s;
    s.window("BrowseFakture", [](dh::ui::WindowView& w) {
        ASSERT_EQ(w.list().rows.size(), 1u);
        w.choose(0).press("&KNJIŽENJE");
    });
    s.window("BrowseFakture", [](dh::ui::WindowView& w) {
        EXPECT_EQ(w.list().rows[0].icons[12], "~4.ico");  // locked: posted by an unrestricted user
        w.close();
    });
    driver.run(dh::billbook::BrowseFakture, s);
    EXPECT_DOUBLE_EQ(header("PROKNJIZENO"), 2);
    EXPECT_EQ(stockRows(), (std::vector<StockRow>{{"A1", 5, 2, 10, 2}}));
}

// The delete phase removes what an earlier posting of the invoice wrote in
// every table, and nothing of other documents; a shop-sale invoice
// (warehouse 099) keeps the stock rows, which its posting never writes, and
// loses its shop's card rows.
TEST_F(WholesalePostingTest, TheDeletePhaseRemovesOnlyTheInvoicesOwnRows) {
    dh::testing::ensureTables({"PRODAV"});
    execSql("INSERT INTO PRODAV (SIFRA) VALUES ('003')");
    struct Case {
        const char* mag;
        const char* voucherKind;
        bool stockRemoved;
    };
    for (const Case& c : {Case{"001", "F01", true}, Case{"099", "F99", false}}) {
        SCOPED_TRACE(c.mag);
        const std::string mag = c.mag, vk = c.voucherKind;
        posttest::addInvoice({.mag = mag, .brojOtprem = "3"});
        for (const char* broj : {"00001", "00002"}) {
            const std::string b = broj, tail = b.substr(1);
            execSql("INSERT INTO SKPROMET (NALOG, VEZA, SIMBOL) VALUES (?, ?, 120)", {"F" + b, "0" + b + mag});
            execSql("INSERT INTO DSKPROM (DBROJ) VALUES (?)", {vk + tail});
            execSql("INSERT INTO RMPROMET (SIFRAMAG, VRSTAKNJIZ, NALOG, RECNO) VALUES (?, 'F', ?, ?)", {mag, b, b});
            execSql("INSERT INTO PRPROMET (VRSTAVEZE, VEZA) VALUES ('F', ?)", {"0" + b + mag});
            execSql("INSERT INTO PDVEVID (DOKUMENT, TIP, DATUM) VALUES (?, 1, 1)", {vk + "F" + b});
            execSql("INSERT INTO GKPROMET (VRSTA, DOKUMENT, RECNO) VALUES (?, ?, ?)", {vk, "F" + b, b});
            execSql("INSERT INTO PRARTPRO (SIFRAPRO, VRSTAKNJIZ, NALOG) VALUES ('003', 'F', ?)", {b});
        }
        execSql("INSERT INTO SKPROMET (NALOG, VEZA, SIMBOL) VALUES ('F00001', ?, 0)", {"000001" + mag});
        ASSERT_EQ(post("00001", 2, mag), 0);
        auto count = [&](const std::string& sql) { return numberSql(sql); };
        EXPECT_EQ(count("SELECT COUNT(*) FROM SKPROMET WHERE VEZA LIKE '%" + mag + "'"), 2);  // symbol 0 and 00002
        EXPECT_EQ(count("SELECT COUNT(*) FROM DSKPROM WHERE DBROJ LIKE '" + vk + "%'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM RMPROMET WHERE SIFRAMAG = '" + mag + "'"), c.stockRemoved ? 1 : 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PRPROMET WHERE VEZA LIKE '%" + mag + "'"), c.stockRemoved ? 1 : 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PDVEVID WHERE DOKUMENT LIKE '" + vk + "%'"), c.stockRemoved ? 1 : 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = '" + vk + "'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PRARTPRO"), c.stockRemoved ? 2 : 1);
        execSql("DELETE FROM PRARTPRO");
    }
}

}  // namespace

// The voucher kind of a warehouse and the dispatch note a reference names.
TEST(WholesalePostingKeys, VoucherKindAndDispatchNoteReference) {
    namespace bp = dh::billbook::posting;
    EXPECT_EQ(bp::VoucherKindOf("001"), "F01");
    EXPECT_EQ(bp::VoucherKindOf("099"), "F99");
    EXPECT_EQ(bp::VoucherKindOf("101"), "M01");
    struct Case {
        const char* ref;
        bool names;
        int book, number;
    };
    for (const Case& c : {Case{"03-00042", true, 3, 42}, Case{"12-00007 dodatak", true, 12, 7}, Case{"A", false, 0, 0},
                          Case{"", false, 0, 0}, Case{"Avans 03", false, 0, 0}}) {
        SCOPED_TRACE(c.ref);
        int book = 0, number = 0;
        EXPECT_EQ(bp::DispatchNoteOf(c.ref, book, number), c.names);
        EXPECT_EQ(book, c.book);
        EXPECT_EQ(number, c.number);
    }
}
