// The inventory count of a warehouse: the count vouchers and the fill of
// their lines (BrowseInvNalRob, UpdateINROB), the posting of the count
// differences (KNJIZIINVROB, KontirajInvROB), the count lines (InvRobStavke,
// UpdateIRSTAV, VidiStavkeINVROB), the count prints and the count sheets
// (PopisneListeROB, IspisListeROB1, IspisListeROB2).
#include <map>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/inventory/inventory_procedures.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_support.h"
#include "modules/partners/sal_support.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
using vouchertest::day;

namespace {

class InventoryCountTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        dh::testing::ensureTables({"INROB", "IRSTAV", "POPMAGS", "POPMAGN"});
        addWarehouse("001", "Glavni", "132", "00001");
        addWarehouse("002", "Drugi", "132", "00002");
        addArticle("001", "A1", "Brašno", "001", 10, "8600001");
        addArticle("001", "B2", "Šećer", "002", 5, "8600002");
        addArticle("001", "C3", "AVANS kupca", "002", 1, "8600003");
        addArticle("001", "D4", "Kafa_rinfuz", "002", 1, "8600004");
        addArticle("001", "E5", "Bez prometa", "002", 3, "8600005");
        addArticle("001", "F6", "Nula", "002", 3, "8600006");
        addArticle("001", "G7", "Ulje", "003", 2, "8600007");
        addArticle("001", "%P", "Usluga", "002", 1, "8600008");
        addArticle("002", "A1", "Brašno", "001", 10, "8600009");
        // Book stock on 15 March: A1 10 - 3 = 7, B2 4, F6 2 - 2 = 0; the
        // receipts after the count date and of warehouse 002 do not count.
        addLine("001", "1", "A1", "D", 10, 100);
        addLine("001", "1", "A1", "P", 3, 30);
        addLine("001", "1", "B2", "D", 4, 20);
        addLine("001", "1", "C3", "D", 9, 9);
        addLine("001", "1", "D4", "D", 9, 9);
        addLine("001", "1", "F6", "D", 2, 6);
        addLine("001", "1", "F6", "P", 2, 6);
        addLine("001", "1", "%P", "D", 5, 5);
        addLine("002", "1", "A1", "D", 50, 500);
        addLine("001", "2", "A1", "D", 100, 1000);
        execSql("UPDATE RMPROMET SET DATUM = ? WHERE NALOG = '2'", {static_cast<int64_t>(day(20, 3))});
    }
    // A new count voucher 001/00007 of 15 March through the form, filled by
    // `option`.
    void enter(const std::string& option, const std::string& datum = "15.03.2024") {
        Script s;
        s.window("BrowseInvNalRob", [](WindowView& w) { w.press("&Insert"); });
        s.window("UpdateINROB", [&](WindowView& w) {
            w.set("INR:SIFRA", "1").set("INR:BROJ", "7").set("INR:DATUM", datum).set("INR:OPIS", "Popis 'mart'");
            w.set("INR:NAPUNI", option).press("&OK");
        });
        s.window("BrowseInvNalRob", [](WindowView& w) { w.press("&Close"); });
        driver.run(BrowseInvNalRob, s);
    }
    // Count lines of 001/00007 as "article counted book", by article.
    std::vector<std::string> lines(const std::string& mag = "001", const std::string& broj = "00007") {
        std::vector<std::string> out;
        auto cur = conn->query("SELECT ARTIKAL, KOL_P, KOL_S, VRED_P, VRED_S, CENA_P FROM IRSTAV WHERE SIFRAMAG = ? "
                               "AND BROJ = ? ORDER BY ARTIKAL",
                               {mag, broj});
        auto num = [](const dh::db::SqlValue& v) { return dh::goodsrow::ValueText(v); };
        while (cur->next())
            out.push_back(num(cur->value(0)) + " " + num(cur->value(1)) + "/" + num(cur->value(3)) +
                          " " + num(cur->value(2)) + "/" + num(cur->value(4)) + " @" + num(cur->value(5)));
        return out;
    }
    void stockTake(const std::string& mag, int shrad, int32_t datum, const std::string& art, double qty) {
        static int n = 0;
        execSql("INSERT INTO POPMAGS (SIFRAMAG, SHRAD, DATUM, ARTIKAL, BARCODE, KOLICINA, RECNO, NAZIV, CENA) "
                "VALUES (?, ?, ?, ?, '', ?, ?, '', 0)",
                {mag, static_cast<int64_t>(shrad), static_cast<int64_t>(datum), art, qty, "S" + std::to_string(++n)});
    }
    // A count voucher with its lines written directly: (article, counted,
    // book, price).
    struct Line {
        std::string art;
        double kolp, kols, cena;
    };
    void addCount(const std::string& mag, const std::string& broj, const std::vector<Line>& ls, int proknj = 0,
                  const std::string& opis = "Popis 'mart'") {
        execSql("INSERT INTO INROB (SIFRA, BROJ, DATUM, OPIS, PROKNJ, NAPUNI) VALUES (?, ?, ?, ?, ?, 0)",
                {mag, broj, static_cast<int64_t>(day(15, 3)), opis, static_cast<int64_t>(proknj)});
        for (const Line& l : ls)
            execSql("INSERT INTO IRSTAV (BROJ, SIFRAMAG, ARTIKAL, KOL_P, CENA_P, KOL_S, VRED_P, VRED_S) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {broj, mag, l.art, l.kolp, l.cena, l.kols, l.kolp * l.cena, l.kols * l.cena});
    }
    // A contra line of a count voucher entered by hand.
    void addCountContra(const std::string& broj, const std::string& sint, double duguje, double potrazuje) {
        execSql("INSERT INTO KONNAL (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, SINTETIKA, ANALITIKA, OPIS, DUGUJE, "
                "POTRAZUJE, RECNO, TM, DUGEUR, POTEUR) VALUES (0, '001', 'I', ?, ?, '00000', 'rucno', ?, ?, 'R', "
                "'000000', 0, 0)",
                {broj, sint, duguje, potrazuje});
    }
    // A procedure run with the count voucher in the INROB buffer.
    static std::function<void()> withCount(const std::string& mag, const std::string& broj, std::function<void()> proc) {
        return inWarehouse(mag, [mag, broj, proc] {
            RELATE_INROB->Open();
            INR.clear();
            INR.SIFRA = mag;
            INR.BROJ = broj;
            ACCESS_INROB->TryFetch(INR.PO_BROJU);
            proc();
            RELATE_INROB->Close();
        });
    }
    // Posts 001/`broj`, closing the contra lines as they open.
    void post(Script& s, const std::string& broj = "00007") {
        s.window("KontirajInvROB", [](WindowView& w) { w.press("&Close"); });
        driver.run(withCount("001", broj, KNJIZIINVROB), s);
    }
    std::string state(const std::string& broj = "00007") {
        return scalarSql("SELECT PROKNJ FROM INROB WHERE SIFRA = '001' AND BROJ = ?", {broj});
    }
    // Every row the posting writes for 001/00007, in a stable order and
    // without the identifiers each run makes anew.
    std::string posted(bool contraLines = true) {
        std::string out;
        for (const char* sql :
             {"SELECT LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, OPIS, DUGPOT, "
              "KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM FROM RMPROMET "
              "WHERE VRSTAKNJIZ = 'I' ORDER BY SIFRAMAG, NALOG, ARTIKAL",
              "SELECT LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, SINTETIKA, ANALITIKA, OPIS, DUGUJE, POTRAZUJE, TM FROM KONNAL "
              "ORDER BY SINTETIKA",
              "SELECT KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, DATUM, MESEC, OPIS, DUGUJE, POTRAZUJE, "
              "SUBSTR(RECNO, 13, 3) FROM GKPROMET ORDER BY SINTETIKA",
              "SELECT VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE FROM NALOZI", "SELECT BROJ, PROKNJ FROM INROB ORDER BY BROJ"}) {
            if (!contraLines && std::string(sql).find("FROM KONNAL") != std::string::npos) continue;
            auto cur = conn->query(sql);
            while (cur->next()) {
                for (int i = 0; i < cur->columnCount(); ++i) out += dh::goodsrow::ValueText(cur->value(i)) + "|";
                out += "\n";
            }
            out += "--\n";
        }
        return out;
    }
};

// ---- count vouchers and their fill ----

TEST_F(InventoryCountTest, FillFromBookStockCopiesTheBookSideAndDropsEmptyLines) {
    enter("1");
    EXPECT_EQ(scalarSql("SELECT NAPUNI FROM INROB WHERE BROJ = '00007'"), "1");
    EXPECT_EQ(scalarSql("SELECT OPIS FROM INROB WHERE BROJ = '00007'"), "Popis 'mart'");
    // AVANS and "_" never get a line; E5 and F6 have no stock; %P has no
    // book side and is not counted.
    EXPECT_EQ(lines(), (std::vector<std::string>{"A1 7/70 7/70 @10", "B2 4/20 4/20 @5"}));
}

TEST_F(InventoryCountTest, FillFromStockTakeSumsAllWorkersOfTheWarehouseAndDate) {
    stockTake("001", 1, day(15, 3), "A1", 5);
    stockTake("001", 2, day(15, 3), "A1", 1);
    stockTake("001", 1, day(15, 3), "G7", 3);
    stockTake("001", 1, day(15, 3), "C3", 4);   // AVANS: no line
    stockTake("001", 1, day(14, 3), "B2", 99);  // another day
    stockTake("002", 1, day(15, 3), "B2", 99);  // another warehouse
    enter("2");
    // B2 not counted: its whole book stock is a shortage; G7 counted without
    // book stock: a surplus.
    EXPECT_EQ(lines(), (std::vector<std::string>{"A1 6/60 7/70 @10", "B2 0/0 4/20 @5", "G7 3/6 0/0 @2"}));
}

TEST_F(InventoryCountTest, WithoutFillTheVoucherHasNoLines) {
    enter("0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM INROB"), "1");
    EXPECT_TRUE(lines().empty());
}

// A fill that fails at a step names the step and leaves the saved header
// without any line, not with half of them.
TEST_F(InventoryCountTest, FailedFillLeavesTheHeaderWithoutLines) {
    injectFailure("IRSTAV", "UPDATE");
    Script s;
    s.window("BrowseInvNalRob", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdateINROB", [&](WindowView& w) {
        w.set("INR:BROJ", "7").set("INR:DATUM", "15.03.2024").set("INR:NAPUNI", "1").press("&OK");
    });
    s.message([](const dh::rt::Message& m) {
        EXPECT_NE(m.text.find("INV 001 00007"), std::string::npos) << m.text;
        EXPECT_NE(m.text.find("#02 #C"), std::string::npos) << m.text;
        return 0;
    });
    s.window("BrowseInvNalRob", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseInvNalRob, s);
    removeFailure();
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM INROB WHERE BROJ = '00007'"), "1");
    EXPECT_TRUE(lines().empty());
}

TEST_F(InventoryCountTest, CountDateOfAnotherYearOrBeforeTheLockDateIsRefused) {
    setLockDate(day(1, 3));
    struct Case {
        const char* datum;
        const char* message;
    } cases[] = {{"15.03.2025", "GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!"},
                 {"15.02.2024", "ZABRANJENO JE KNJIŽENJE PRE 01/03/24"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datum);
        Script s;
        s.window("BrowseInvNalRob", [](WindowView& w) { w.press("&Insert"); });
        s.window("UpdateINROB", [&](WindowView& w) { w.set("INR:BROJ", "8").set("INR:DATUM", c.datum); });
        s.message(c.message);
        s.window("UpdateINROB", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "DATUM:");
            w.press("&Cancel");
        });
        s.message([](const dh::rt::Message&) { return static_cast<int>(dh::rt::button::Yes); });
        s.window("BrowseInvNalRob", [](WindowView& w) { w.press("&Close"); });
        driver.run(BrowseInvNalRob, s);
        EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM INROB"), "0");
    }
}

TEST_F(InventoryCountTest, RestrictedUserCannotPostOrCorrectALockedVoucher) {
    addCount("001", "00003", {{"A1", 6, 7, 10}}, 2);
    GLO_LIMIT = 1;
    for (const char* button : {"Knjiženje", "STAVKE INVENTARA", "&Change"}) {
        Script s;
        s.window("BrowseInvNalRob", [&](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            w.press(button);
        });
        s.message("Nemate pravo menjati zaključane stavke!");
        s.window("BrowseInvNalRob", [](WindowView& w) { w.press("&Close"); });
        driver.run(BrowseInvNalRob, s);
    }
    EXPECT_EQ(state("00003"), "2");
}

TEST_F(InventoryCountTest, LockButtonShowsOnCtrlLToAnUnrestrictedUserAndHidesAfterUse) {
    addCount("001", "00003", {{"A1", 6, 7, 10}}, 1);
    int calls = 0;
    dh::partnerbook::ReplaceExported("ZakljucajROBI", [&calls] { ++calls; });
    for (int limit : {1, 0}) {
        GLO_LIMIT = limit;
        Script s;
        s.window("BrowseInvNalRob", [](WindowView& w) {
            EXPECT_FALSE(w.visible("4.ico"));
            w.key(dh::ui::key::CtrlL);
        });
        s.window("BrowseInvNalRob", [limit](WindowView& w) {
            EXPECT_EQ(w.visible("4.ico"), limit == 0);
            w.press(limit == 0 ? "4.ico" : "&Close");
        });
        if (limit == 0)
            s.window("BrowseInvNalRob", [](WindowView& w) {
                EXPECT_FALSE(w.visible("4.ico"));
                w.press("&Close");
            });
        driver.run(BrowseInvNalRob, s);
    }
    dh::partnerbook::ReplaceExported("ZakljucajROBI", {});
    EXPECT_EQ(calls, 1);
}

// ---- posting ----

TEST_F(InventoryCountTest, UnbalancedPostingLeavesNoStockOrLedgerRowsAndKeepsTheComputedLine) {
    addCount("001", "00007", {{"A1", 6, 7, 10}, {"G7", 3, 0, 2}, {"B2", 4, 4, 5}}, 1);
    Script s;
    s.window("KontirajInvROB", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "KONTIRANJE NALOGA GLAVNE KNJIGE");
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.colors(0).text, dh::ui::kGrey);
        EXPECT_EQ(w.value("SALDONAL"), "-4.00");
        w.press("&Close");
    });
    s.message("Nalog nije zatvoren! -4");
    driver.run(withCount("001", "00007", KNJIZIINVROB), s);
    EXPECT_EQ(state(), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'I'"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM NALOZI"), "0");
    EXPECT_EQ(scalarSql("SELECT SINTETIKA || ANALITIKA || OPIS FROM KONNAL WHERE LASTUSER = 34"), "13200001VIŠAK MANJAK");
    EXPECT_EQ(numberSql("SELECT DUGUJE FROM KONNAL WHERE LASTUSER = 34"), -4);
}

TEST_F(InventoryCountTest, BalancedPostingWritesTheDifferencesAndTheLedgerVoucherAndTwiceGivesTheSameRows) {
    addCount("001", "00007", {{"A1", 6, 7, 10}, {"G7", 3, 0, 2}, {"B2", 4, 4, 5}});
    addCount("002", "00007", {{"A1", 1, 2, 10}});
    addCountContra("00007", "579", 0, -4);
    // Rows of other count vouchers stay as they are.
    execSql("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, "
            "OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM) "
            "VALUES (0, 'A1', '002', 'I', '00007', 1, '', '', 0, 19, 'drugi', 'D', 5, 0, 0, 5, 0, '', 'X', 5, 0, 5, 0, "
            "'000000')");
    Script first;
    post(first);
    EXPECT_TRUE(first.messages().empty());
    EXPECT_EQ(state(), "1");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'I' AND SIFRAMAG = '001'"), "2");
    EXPECT_EQ(numberSql("SELECT ULAZ FROM RMPROMET WHERE VRSTAKNJIZ = 'I' AND SIFRAMAG = '001' AND ARTIKAL = 'A1'"), -1);
    EXPECT_EQ(numberSql("SELECT DUGUJE FROM RMPROMET WHERE VRSTAKNJIZ = 'I' AND SIFRAMAG = '001' AND ARTIKAL = 'A1'"), -10);
    EXPECT_EQ(numberSql("SELECT KOLICINA FROM RMPROMET WHERE VRSTAKNJIZ = 'I' AND SIFRAMAG = '001' AND ARTIKAL = 'G7'"), 3);
    EXPECT_EQ(scalarSql("SELECT OPIS || SIMBOL || DUGPOT || TM FROM RMPROMET WHERE SIFRAMAG = '001' AND ARTIKAL = 'G7' "
                        "AND VRSTAKNJIZ = 'I'"),
              "Popis 'mart'19D000000");
    EXPECT_EQ(scalarSql("SELECT OPIS FROM RMPROMET WHERE SIFRAMAG = '002'"), "drugi");
    // The book stock of A1 now equals the count.
    EXPECT_EQ(numberSql("SELECT SUM(ULAZ - IZLAZ) FROM RMPROMET WHERE SIFRAMAG = '001' AND ARTIKAL = 'A1' AND DATUM <= ?",
                        {static_cast<int64_t>(day(15, 3))}),
              6);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = '001' AND DOKUMENT = 'I00007' AND MESEC = 3"), "2");
    EXPECT_EQ(scalarSql("SELECT KLASA FROM GKPROMET WHERE SINTETIKA = '579'"), "5");
    EXPECT_EQ(numberSql("SELECT DUGUJE FROM NALOZI WHERE VRSTA = '001' AND DOKUMENT = 'I00007'"), -4);
    EXPECT_EQ(numberSql("SELECT POTRAZUJE FROM NALOZI WHERE VRSTA = '001' AND DOKUMENT = 'I00007'"), -4);
    EXPECT_EQ(scalarSql("SELECT OPIS FROM NALOZI"), "Popis 'mart'");
    const std::string once = posted();
    Script second;
    post(second);
    EXPECT_TRUE(second.messages().empty());
    EXPECT_EQ(posted(), once);
}

TEST_F(InventoryCountTest, VoucherWithoutDifferencesPostsWithoutRowsOrLedgerHeader) {
    addCount("001", "00007", {{"B2", 4, 4, 5}});
    execSql("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
            "VALUES (0, '001', 'I00007', 1, 'x', 0, 0, 0)");
    Script s;
    s.window("KontirajInvROB", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        w.press("&Close");
    });
    driver.run(withCount("001", "00007", KNJIZIINVROB), s);
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(state(), "1");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM NALOZI"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'I'"), "0");
}

// A failure at any step of the posting leaves the stock rows, the ledger,
// its header and the voucher's state as the earlier posting left them, and
// names the voucher and the step.
TEST_F(InventoryCountTest, FailureAtEveryStepOfThePostingLeavesNothingWritten) {
    addCount("001", "00007", {{"A1", 6, 7, 10}, {"G7", 3, 0, 2}});
    addCountContra("00007", "579", 0, -4);
    Script first;
    post(first);
    ASSERT_EQ(state(), "1");
    // A corrected line and contra line that a second posting would carry.
    execSql("UPDATE IRSTAV SET KOL_P = 5, VRED_P = 50 WHERE ARTIKAL = 'A1'");
    execSql("UPDATE KONNAL SET POTRAZUJE = -14 WHERE LASTUSER = 0");
    const std::string before = posted(false);
    struct Case {
        const char* table;
        const char* when;
        const char* step;
        bool withoutHeader;
    } cases[] = {{"RMPROMET", "DELETE", "#01 RMPROMET #A", false}, {"RMPROMET", "INSERT", "#02 RMPROMET #B", false},
                 {"NALOZI", "INSERT", "#03 NALOZI", true},         {"GKPROMET", "DELETE", "#04 GKPROMET #H", false},
                 {"GKPROMET", "INSERT", "#05 GKPROMET", false},    {"NALOZI", "UPDATE", "#06 NALOZI", false},
                 {"INROB", "UPDATE", "#07 INROB", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.when);
        std::string expected = before;
        if (c.withoutHeader) {
            execSql("DELETE FROM NALOZI");
            expected = posted(false);
        }
        injectFailure(c.table, c.when);
        Script s;
        s.window("KontirajInvROB", [](WindowView& w) { w.press("&Close"); });
        s.message([&](const dh::rt::Message& m) {
            EXPECT_NE(m.text.find("Transaction Error - 001 I00007"), std::string::npos) << m.text;
            EXPECT_NE(m.text.find(c.step), std::string::npos) << m.text;
            return 0;
        });
        driver.run(withCount("001", "00007", KNJIZIINVROB), s);
        removeFailure();
        EXPECT_EQ(s.messages().size(), 1u);
        EXPECT_EQ(posted(false), expected);
        // The computed line is rebuilt before the transaction begins.
        EXPECT_EQ(numberSql("SELECT DUGUJE FROM KONNAL WHERE LASTUSER = 34"), -14);
        if (c.withoutHeader)
            execSql("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
                    "VALUES (0, '001', 'I00007', ?, ?, -4, -4, 0)",
                    {static_cast<int64_t>(day(15, 3)), std::string("Popis 'mart'")});
    }
    // The rebuild of the computed line fails whole, and the posting stops
    // before the contra lines.
    for (const char* when : {"DELETE", "INSERT"}) {
        injectFailure("KONNAL", when);
        Script s;
        s.message([&](const dh::rt::Message& m) {
            EXPECT_NE(m.text.find("001 I00007"), std::string::npos) << m.text;
            EXPECT_NE(m.text.find("KONNAL"), std::string::npos) << m.text;
            return 0;
        });
        driver.run(withCount("001", "00007", KNJIZIINVROB), s);
        removeFailure();
        EXPECT_EQ(posted(false), before);
        EXPECT_EQ(numberSql("SELECT DUGUJE FROM KONNAL WHERE LASTUSER = 34"), -14);
    }
}

// ---- count lines ----

TEST_F(InventoryCountTest, LinesShowSurplusBlueShortageRedAndTheirTotals) {
    addCount("001", "00007", {{"A1", 6, 7, 10}, {"G7", 3, 0, 2}, {"B2", 4, 4, 5}, {"E5", 1, 0, 0}});
    Script s;
    s.window("InvRobStavke", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "STAVKE NALOGA INVENTARA");
        ASSERT_EQ(w.rows().size(), 4u);
        const auto a1 = w.rows()[0];
        EXPECT_EQ(a1[1], "A1");
        EXPECT_EQ(w.colors(0).text, dh::ui::kRed);
        EXPECT_EQ(a1[12], "1.00");   // MANJAK quantity
        EXPECT_EQ(a1[13], "10.00");  // MANJAK value
        EXPECT_EQ(a1[10], "");       // no surplus
        const auto b2 = w.rows()[1];
        EXPECT_EQ(w.colors(1).text, dh::ui::kDefaultColor);
        EXPECT_EQ(b2[10] + b2[12], "");
        EXPECT_EQ(w.colors(2).text, dh::ui::kDefaultColor);  // E5: a surplus at price 0
        EXPECT_EQ(w.colors(3).text, dh::ui::rgb(0, 0, 255));  // G7
        EXPECT_EQ(w.value("UKPOP"), "86.00");
        EXPECT_EQ(w.value("UKKNJIG"), "90.00");
        EXPECT_EQ(w.value("UKVISAK"), "6.00");
        EXPECT_EQ(w.value("UKMANJAK"), "10.00");
        w.press("&Close");
    });
    driver.run(withCount("001", "00007", InvRobStavke), s);
}

TEST_F(InventoryCountTest, ClosingTheLinesAfterALineRequestTakesThePostingBack) {
    addCount("001", "00007", {{"A1", 6, 7, 10}});
    addCountContra("00007", "579", 0, -10);
    Script first;
    post(first);
    ASSERT_EQ(state(), "1");
    // Closing without a line request, and the read-only view, change nothing.
    for (auto proc : {InvRobStavke, VidiStavkeINVROB}) {
        Script s;
        s.window(proc == InvRobStavke ? "InvRobStavke" : "VidiStavkeINVROB", [](WindowView& w) { w.press("&Close"); });
        driver.run(withCount("001", "00007", proc), s);
        EXPECT_EQ(state(), "1");
    }
    Script s;
    s.window("InvRobStavke", [](WindowView& w) { w.press("&View"); });
    s.window("UpdateIRSTAV", [](WindowView& w) { w.press("&OK"); });
    s.window("InvRobStavke", [](WindowView& w) { w.press("&Close"); });
    driver.run(withCount("001", "00007", InvRobStavke), s);
    EXPECT_EQ(state(), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'I'"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM NALOZI"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM KONNAL WHERE MAGACIN = '001' AND VRSTAKNJIZ = 'I'"), "2");
}

TEST_F(InventoryCountTest, LineFormWorksOutTheValuesAtTheLinePrice) {
    addCount("001", "00007", {});
    Script s;
    s.window("InvRobStavke", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdateIRSTAV", [](WindowView& w) {
        w.set("IRS:ARTIKAL", "B2").set("IRS:CENA_P", "2.5").set("IRS:KOL_P", "4").set("IRS:KOL_S", "6").press("&OK");
    });
    s.window("InvRobStavke", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.rows()[0][2], "Šećer");
        w.press("&Close");
    });
    driver.run(withCount("001", "00007", InvRobStavke), s);
    EXPECT_EQ(lines(), (std::vector<std::string>{"B2 4/10 6/15 @2.5"}));
}

TEST_F(InventoryCountTest, DeleteAllLinesRemovesOnlyThisVouchersLinesAndKeepsThePosting) {
    addCount("001", "00007", {{"A1", 6, 7, 10}, {"B2", 4, 4, 5}}, 1);
    addCount("002", "00007", {{"A1", 1, 2, 10}});
    Script s;
    s.window("InvRobStavke", [](WindowView& w) {
        EXPECT_FALSE(w.visible("OBRIŠI STAVKE"));
        w.key(dh::ui::key::CtrlD);
    });
    s.window("InvRobStavke", [](WindowView& w) { w.press("OBRIŠI STAVKE"); });
    s.window("InvRobStavke", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.visible("OBRIŠI STAVKE"));
        w.press("&Close");
    });
    driver.run(withCount("001", "00007", InvRobStavke), s);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(lines("002").size(), 1u);
    EXPECT_EQ(state(), "1");
}

// ---- prints ----

TEST_F(InventoryCountTest, CountPrintsListTheirLinesAndSplitTheDifferencesByRate) {
    // A1 rate '001' short 1 (10.00), B2 '002' over 2 (10.00), G7 '003' over 3
    // (6.00), E5 over 1 at price 0.
    addCount("001", "00007", {{"A1", 6, 7, 10}, {"B2", 6, 4, 5}, {"G7", 3, 0, 2}, {"E5", 1, 0, 0}, {"F6", 2, 2, 3}});
    NAZIVFIRME = "Firma d.o.o.";
    struct Case {
        void (*proc)();
        const char* title;
        std::vector<std::string> present, absent;
    } cases[] = {
        {IspisInventaraROB, "", {"Brašno", "Šećer", "Ulje", "Nula", "20.00", "PO POSEBNOJ STOPI:"}, {"(VIŠAK)", "(MANJAK)"}},
        {IspisVisakROB, "(VIŠAK)", {"Šećer", "Ulje", "Bez prometa", "16.00"}, {"Brašno", "Nula", "(MANJAK)"}},
        {IspisManjakROB, "(MANJAK)", {"Brašno"}, {"Šećer", "Ulje", "Nula", "(VIŠAK)"}},
    };
    for (const Case& c : cases) {
        Script s;
        s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
            .file(std::string("popis.pdf"));
        driver.run(withCount("001", "00007", c.proc), s);
        const std::string text = driver.lastReportText();
        EXPECT_NE(text.find("I N V E N T A R"), std::string::npos) << text;
        EXPECT_NE(text.find("Firma d.o.o."), std::string::npos) << text;
        EXPECT_NE(text.find("Glavni"), std::string::npos) << text;
        for (const std::string& p : c.present) EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
        for (const std::string& a : c.absent) EXPECT_EQ(text.find(a), std::string::npos) << a << "\n" << text;
    }
}

// ---- count sheets ----

// The text of each printed line, its pieces joined by "|", from the top.
std::vector<std::string> printedLines(const std::string& dump) {
    std::map<double, std::map<double, std::string>> at;
    std::size_t pos = 0;
    while (pos < dump.size()) {
        const std::size_t end = std::min(dump.find('\n', pos), dump.size());
        const std::string line = dump.substr(pos, end - pos);
        pos = end + 1;
        double x = 0, y = 0;
        int n = 0;
        if (line.rfind("T ", 0) == 0 && std::sscanf(line.c_str() + 2, "%lf %lf %n", &x, &y, &n) == 2)
            at[y][x] = line.substr(2 + static_cast<std::size_t>(n));
    }
    std::vector<std::string> out;
    for (const auto& [y, pieces] : at) {
        std::string l;
        for (const auto& [x, text] : pieces) l += (l.empty() ? "" : "|") + dh::rt::trim(text);
        out.push_back(l);
    }
    return out;
}

// The count sheets' list, by its caption (its fill's progress window runs
// under the same procedure name).
constexpr const char* kSheetList = "STANJA ARTIKALA ZA IZABRANI PERIOD";

class CountSheetTest : public InventoryCountTest {
protected:
    void SetUp() override {
        InventoryCountTest::SetUp();
        addArticle("001", "N8", "Minus", "002", 4, "8600020");
        addLine("001", "1", "N8", "P", 2, 8);
        execSql("UPDATE ARTIKLI SET SHKAT = 'K1' WHERE ARTIKAL = 'A1'");
        ODDATUMA = day(1, 3);
        DODATUMA = day(15, 3);
        dh::goodsrow::MAGACIN = "001";
        NAZIVFIRME = "Firma d.o.o.";
    }
    // Scripts the opening of the count sheets' list (the period dialog
    // answered with OK, "articles without movement" as given) and `act` on
    // the list.
    void open(bool withoutMovement, const std::function<void(WindowView&)>& act, Script& s) {
        s.window("IzborPeriodaMagStanje", [=](WindowView& w) {
            if (withoutMovement) w.set("ZBIRNA_N", "1");
            w.press("&OK");
        });
        s.window(kSheetList, act);
    }
};

TEST_F(CountSheetTest, ListShowsThePeriodStockOfTheWarehouseWithNegativeStockRed) {
    for (bool withoutMovement : {false, true}) {
        SCOPED_TRACE(withoutMovement);
        Script s;
        open(withoutMovement, [&](WindowView& w) {
            EXPECT_EQ(w.caption(), "STANJA ARTIKALA ZA IZABRANI PERIOD");
            std::string codes;
            for (const auto& r : w.rows()) codes += dh::rt::trim(r[0]) + " ";
            // AVANS and '%' never; E5 and G7 only with the articles without
            // movement; the receipt of 20 March is outside the period.
            EXPECT_EQ(codes, withoutMovement ? "A1 B2 D4 E5 F6 G7 N8 " : "A1 B2 D4 F6 N8 ");
            ASSERT_EQ(w.rows().size(), withoutMovement ? 7u : 5u);
            EXPECT_EQ(dh::rt::trim(w.rows()[0][8]), "7.00");
            const int minus = withoutMovement ? 6 : 4;
            EXPECT_EQ(dh::rt::trim(w.rows()[minus][8]), "-2.00");
            EXPECT_EQ(w.colors(minus).text, dh::ui::kRed);
            EXPECT_EQ(w.colors(0).text, dh::ui::kDefaultColor);
            EXPECT_EQ(dh::rt::trim(w.value("UKDUG")), "135.00");
            EXPECT_EQ(dh::rt::trim(w.value("UKPOT")), "44.00");
            EXPECT_EQ(dh::rt::trim(w.value("UKSTANJE")), "91.00");
            w.press("&Close");
        }, s);
        driver.run(PopisneListeROB, s);
    }
}

TEST_F(CountSheetTest, SheetsFollowTheChosenOrderAndTheListsQuery) {
    struct Case {
        const char* button;
        int order;
        std::vector<std::string> detail;
    } cases[] = {
        {"&POPISNA LISTA", 1,
         {"1|8600001|A1|Brašno|KOM|10.00", "2|8600004|D4|Kafa_rinfuz|KOM|1.00", "3|8600020|N8|Minus|KOM|4.00",
          "4|8600006|F6|Nula|KOM|3.00", "5|8600002|B2|Šećer|KOM|5.00"}},
        {"POPISNA &LISTA (sa količinama)", 0,
         {"8600001|A1|Brašno|KOM|10.00|7.00", "8600002|B2|Šećer|KOM|5.00|4.00", "8600004|D4|Kafa_rinfuz|KOM|1.00|9.00",
          "8600006|F6|Nula|KOM|3.00|0.00", "8600020|N8|Minus|KOM|4.00|-2.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Script s;
        open(false, [&](WindowView& w) { w.press(c.button); }, s);
        s.window("Select the Order", [&](WindowView& w) {
            EXPECT_EQ(w.rows(), (std::vector<std::vector<std::string>>{
                                    {"PO ŠIFRI ARTIKLA"}, {"PO NAZIVU ARTIKLA"}, {"PO BARCODU"}}));
            w.choose(c.order).press("&OK");
        });
        s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
            .file(std::string("lista.pdf"));
        s.window(kSheetList, [](WindowView& w) { w.press("&Close"); });
        driver.run(PopisneListeROB, s);
        const std::vector<std::string> printed = printedLines(driver.lastReportText());
        std::vector<std::string> detail;
        for (const std::string& l : printed)
            if (l.find("|KOM|") != std::string::npos) detail.push_back(l);
        EXPECT_EQ(detail, c.detail);
        const std::string text = driver.lastReportText();
        for (const char* p : {"Firma d.o.o.", "MAGACIN BR.:", "Glavni", "POPISNA LISTA NA DAN", "15.03.2024",
                              "ČLANOVI POPISNE KOMISIJE:", "3. član", "Strana"})
            EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    }
}

TEST_F(CountSheetTest, TheListsQueryLimitsItsTotalsAndTheSheet) {
    Script s;
    open(false, [](WindowView& w) { w.press("&UPIT"); }, s);
    s.window("QueryWindow", [](WindowView& w) { w.set("TARIFA", "001").press("&OK"); });
    s.window(kSheetList, [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(dh::rt::trim(w.value("UKDUG")), "100.00");
        EXPECT_EQ(dh::rt::trim(w.value("UKSTANJE")), "70.00");
        w.press("POPISNA &LISTA (sa količinama)");
    });
    s.window("Select the Order", [](WindowView& w) { w.press("&OK"); });
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("lista.pdf"));
    s.window(kSheetList, [](WindowView& w) { w.press("&Close"); });
    driver.run(PopisneListeROB, s);
    std::vector<std::string> detail;
    for (const std::string& l : printedLines(driver.lastReportText()))
        if (l.find("|KOM|") != std::string::npos) detail.push_back(l);
    EXPECT_EQ(detail, (std::vector<std::string>{"8600001|A1|Brašno|KOM|10.00|7.00"}));
    EXPECT_TRUE(dh::rt::trim(QUERYRESULT.get()).empty());
}

}  // namespace
