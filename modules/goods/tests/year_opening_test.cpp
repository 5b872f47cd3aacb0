// The year opening of stock on the engine the environment chooses: the
// previous year's journal (the database of 2023 beside the fixture's 2024)
// carried into this year's as opening lines, by hand-computed figures, with
// and without the lines in the minus, for all warehouses or one; a second
// run replaces the first; a missing previous year or a failing step leaves
// nothing written; and the dialog that starts it.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/year_opening.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/engine.h"
#include "platform/rt/date.h"

using dh::ui::Script;
using dh::ui::WindowView;
using vouchertest::day;
using vouchertest::inThread;

namespace {

// The previous year 2023: warehouse 001 with A1 (6 units worth 150 left),
// B2 (-3 worth -15), C3 (nothing left but 12.40), D4 (0.004 units worth
// 0.001: nothing once rounded), %X and the advance E5 (never carried);
// warehouse 005 with A1 (2 units worth 20). This year 2024 knows the same
// articles, a line entered by hand under "/PS" and the header "/PS" of 001.
class YearOpeningTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        previous = dh::testing::otherYear(owner, 2023);
        for (const char* art : {"A1", "B2", "C3", "D4", "%X"}) addArticle("001", art, std::string("Roba ") + art, "", 0, art);
        addArticle("001", "E5", "AVANS KUPCA", "", 0, "E5");
        addArticle("005", "A1", "Roba A1");
        struct Move {
            const char *mag, *art;
            double ulaz, izlaz, duguje, potrazuje;
        };
        const Move moves[] = {
            {"001", "A1", 10, 0, 250, 0}, {"001", "A1", 0, 4, 0, 100},  {"001", "B2", 2, 0, 10, 0},
            {"001", "B2", 0, 5, 0, 25},   {"001", "C3", 1, 0, 12.4, 0}, {"001", "C3", 0, 1, 0, 0},
            {"001", "D4", 1.004, 0, 1.001, 0}, {"001", "D4", 0, 1, 0, 1}, {"001", "%X", 1, 0, 1, 0},
            {"001", "E5", 1, 0, 1, 0},    {"005", "A1", 2, 0, 20, 0},
        };
        int n = 0;
        for (const Move& m : moves)
            inPrevious("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, "
                       "GRUPA, SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, "
                       "DUGUJE, POTRAZUJE, TM) VALUES (0, ?, ?, 'K', '1', ?, '', '', 0, 0, 'x', ?, 0, 0, 0, 0, 0, '', "
                       "?, ?, ?, ?, ?, '000000')",
                       {std::string(m.art), std::string(m.mag), static_cast<int64_t>(day(5, 6, 2023)),
                        std::string(m.ulaz != 0 ? "D" : "P"), "P" + std::to_string(++n), m.ulaz, m.izlaz, m.duguje,
                        m.potrazuje});
        execSql("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, "
                "SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, "
                "POTRAZUJE, TM) VALUES (0, 'Z9', '001', 'K', '/PS', ?, '', '', 0, 99, 'rucno', 'D', 1, 7, 0, 7, 0, "
                "'', 'RUCNO', 1, 0, 7, 0, '000000')",
                {static_cast<int64_t>(day(1, 1))});
        addVoucher("001", "/PS", day(2, 1), "Moj opis");
    }
    // Runs a statement in the previous year's database (its journal made first).
    void inPrevious(const std::string& sql, const dh::db::Params& params = {}) {
        const std::string current = CON.get();
        inThread([&] {
            CON = previous;
            RELATE_RMPROMET->Open();
            ACCESS_RMPROMET->MakeUsable();
            dh::db::threadConnection(previous).execute(sql, params);
            RELATE_RMPROMET->Close();
        });
        CON = current;
    }
    // Runs the opening with the dialog's choices.
    void open(const std::string& magacin, bool minus) {
        Script s;
        open(magacin, minus, s);
    }
    void open(const std::string& magacin, bool minus, Script& s) {
        dh::goodsrow::MAGACIN = magacin;
        dh::goodsrow::ZBIRNA = minus ? 1 : 0;
        driver.run(CREATE_PSROB, s);
        EXPECT_EQ(s.stepsLeft(), 0u);
    }
    // The generated opening lines, "warehouse article quantity value price" each.
    std::string opening() {
        std::string out;
        auto cur = conn->query("SELECT SIFRAMAG, ARTIKAL, ULAZ, DUGUJE, CENA FROM RMPROMET WHERE LASTUSER = 33 "
                               "ORDER BY SIFRAMAG, ARTIKAL");
        while (cur->next()) {
            std::string row;
            for (int i = 0; i < 5; ++i) row += (i ? " " : "") + dh::goodsrow::ValueText(cur->value(i));
            out += (out.empty() ? "" : ", ") + row;
        }
        return out;
    }
    std::string previous;
};

}  // namespace

TEST_F(YearOpeningTest, CarriesThePositiveStockOfEveryWarehouseAndAddsTheMissingHeaders) {
    open("000", false);
    EXPECT_EQ(opening(), "001 A1 6 150 25, 005 A1 2 20 10");
    const std::string line =
        "SELECT VRSTAKNJIZ || '|' || NALOG || '|' || DATUM || '|' || VEZA || '|' || SINTPOG || '|' || GRUPA || '|' || "
        "SIMBOL || '|' || OPIS || '|' || DUGPOT || '|' || KOMIT || '|' || TM || '|' || RECNO FROM RMPROMET "
        "WHERE LASTUSER = 33 AND SIFRAMAG = '001'";
    const std::string text = scalarSql(line);
    EXPECT_EQ(text.substr(0, text.rfind('|')),
              "K|/PS|" + std::to_string(day(1, 1)) + "|000000|0000|0|99|Pocetno stanje|D|00000|000000");
    EXPECT_EQ(text.size() - text.rfind('|') - 1, 36u) << "a new identifier per line";
    for (const char* zero : {"IZLAZ", "POTRAZUJE", "CENAFAK", "NIVKOL"})
        EXPECT_DOUBLE_EQ(numberSql(std::string("SELECT SUM(") + zero + ") FROM RMPROMET WHERE LASTUSER = 33"), 0)
            << zero;
    EXPECT_DOUBLE_EQ(numberSql("SELECT SUM(KOLICINA) - SUM(ULAZ) + SUM(IZNOS) - SUM(DUGUJE) FROM RMPROMET "
                               "WHERE LASTUSER = 33"),
                     0);
    // 001 keeps its own header; 005 gets one.
    EXPECT_EQ(scalarSql("SELECT OPIS FROM NALOZIR WHERE MAGACIN = '001'"), "Moj opis");
    EXPECT_EQ(scalarSql("SELECT OPIS || '|' || DATUM || '|' || PROKNJ FROM NALOZIR WHERE MAGACIN = '005' "
                        "AND VRSTAKNJIZ = 'K' AND BROJ = '/PS'"),
              "Početno stanje|" + std::to_string(day(1, 1)) + "|0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE RECNO = 'RUCNO'"), "1");
}

TEST_F(YearOpeningTest, WithTheMinusOptionNegativeStockAndValueWithoutQuantityAreCarried) {
    open("", true);
    EXPECT_EQ(opening(), "001 A1 6 150 25, 001 B2 -3 -15 5, 001 C3 0 12.4 0, 005 A1 2 20 10");
}

TEST_F(YearOpeningTest, ASecondRunReplacesTheFirstAndOneWarehouseKeepsToItself) {
    open("000", true);
    open("000", true);
    EXPECT_EQ(opening(), "001 A1 6 150 25, 001 B2 -3 -15 5, 001 C3 0 12.4 0, 005 A1 2 20 10");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM NALOZIR WHERE BROJ = '/PS'"), "2");
    // Only warehouse 005 is taken again, from a changed previous year.
    inPrevious("UPDATE RMPROMET SET ULAZ = 4, DUGUJE = 60 WHERE SIFRAMAG = '005'");
    inPrevious("UPDATE RMPROMET SET ULAZ = 99 WHERE SIFRAMAG = '001' AND ARTIKAL = 'A1' AND ULAZ = 10");
    open("005", false);
    EXPECT_EQ(opening(), "001 A1 6 150 25, 001 B2 -3 -15 5, 001 C3 0 12.4 0, 005 A1 4 60 15");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE RECNO = 'RUCNO'"), "1");
}

TEST_F(YearOpeningTest, AMissingPreviousYearIsToldAndNothingChanges) {
    open("000", false);
    dh::testing::dropTestDatabase(previous);
    Script s;
    s.message([](const dh::rt::Message& m) {
        EXPECT_EQ(m.text.rfind("Transaction Error - Nema podataka prethodne godine", 0), 0u) << m.text;
        EXPECT_NE(m.text.find(" #02"), std::string::npos) << m.text;
        return 0;
    });
    open("000", true, s);
    EXPECT_EQ(opening(), "001 A1 6 150 25, 005 A1 2 20 10");
}

TEST_F(YearOpeningTest, AFailingStepLeavesTheJournalAndTheHeadersAsTheyWere) {
    open("001", false);
    injectFailure("NALOZIR", "INSERT");
    Script s;
    s.message([](const dh::rt::Message& m) {
        EXPECT_EQ(m.text.rfind("Transaction Error - ", 0), 0u) << m.text;
        EXPECT_NE(m.text.find(" #03"), std::string::npos) << m.text;
        return 0;
    });
    open("000", true, s);
    removeFailure();
    EXPECT_EQ(opening(), "001 A1 6 150 25");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM NALOZIR"), "1");
}

TEST_F(YearOpeningTest, DialogNamesTheSourceYearAndRefusesAYearTooLate) {
    const int thisYear = dh::rt::year(dh::rt::today());
    RAD_GOD = thisYear - 1;
    Script refused;
    refused.window("PS_ROB", [&](WindowView& w) {
        EXPECT_EQ(w.caption(), "KREIRANJE POČETNOG STANJA ... (ROBNO-MATERIJALNO)");
        EXPECT_EQ(w.value("TEKST"),
                  "PODACI ZA POČETNO STANJE BIĆE PREUZETI IZ " + std::to_string(thisYear - 2) + ". GODINE.");
        EXPECT_EQ(w.value("MAGACIN"), "000");
        EXPECT_EQ(w.value("ZBIRNA"), "0");
        w.press("&OK");
    });
    refused.message("U ovoj godini ne mozete preuzeti podatke iz " + std::to_string(thisYear - 2) + " godine!");
    refused.window("PS_ROB", [](WindowView& w) { w.press("&Cancel"); });
    driver.run(PS_ROB, refused);
    EXPECT_EQ(refused.stepsLeft(), 0u);
    EXPECT_EQ(opening(), "");
    // In the business year itself the run goes ahead (lines of 1 January).
    RAD_GOD = thisYear;
    dh::goodsrow::ZBIRNA = 1;
    Script s;
    s.window("PS_ROB", [](WindowView& w) {
        EXPECT_EQ(w.value("ZBIRNA"), "0") << "cleared at every opening";
        w.set("MAGACIN", "5");
    });
    s.window("PS_ROB", [](WindowView& w) {
        EXPECT_EQ(w.value("MAGACIN"), "005");
        w.press("&OK");
    });
    driver.run(PS_ROB, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(opening(), "005 A1 2 20 10");
    EXPECT_EQ(scalarSql("SELECT DATUM FROM RMPROMET WHERE LASTUSER = 33"),
              std::to_string(dh::rt::date(1, 1, thisYear)));
}
