// The stock lists read from the goods master on both engines: the current
// stock (levelling mark, red rows, tabs and their filters, value totals,
// its print), the re-sum of the running totals, the articles at or below
// their minimum (and their print, strictly below), and the list of all
// movement lines of a period.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_procedures.h"
#include "modules/goods/tests/stock_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

// Warehouse 001: B1 (10 in, 4 out at 2.50, value 15.00), B2 (value 14.99),
// %P (a '%' code), AV ("Ulazni AVANS"), NG (negative stock); 002: B1.
class StockMasterTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        struct A {
            const char* mag;
            const char* code;
            const char* name;
            double in, out, debit, credit, min;
        };
        for (const A& a : {A{"001", "B1", "Brasno", 10, 4, 15, 0, 5}, A{"001", "B2", "Bombone", 10, 4, 14.99, 0, 7},
                           A{"001", "%P", "Procenat", 1, 0, 2.5, 0, 0}, A{"001", "AV", "Ulazni AVANS", 0, 0, 0, 0, 9},
                           A{"001", "NG", "Negativno", 0, 3, 0, 7.5, 0}, A{"002", "B1", "Brasno", 50, 0, 125, 0, 0}}) {
            goodstest::addArticle({a.mag, a.code, a.name, "020", 2.5});
            execSql("UPDATE ARTIKLI SET ULAZ = ?, IZLAZ = ?, DUGUJE = ?, POTRAZUJE = ?, MINKOL = ?, MAXKOL = 100"
                    " WHERE SIFRAMAG = ? AND ARTIKAL = ?",
                    {a.in, a.out, a.debit, a.credit, a.min, std::string(a.mag), std::string(a.code)});
        }
        dh::goodsrow::MAGACIN = "001";
    }
    double number(const char* column, const char* mag, const char* code) {
        return numberSql(std::string("SELECT ") + column + " FROM ARTIKLI WHERE SIFRAMAG = ? AND ARTIKAL = ?",
                         {std::string(mag), std::string(code)});
    }
};

}  // namespace

TEST_F(StockMasterTest, CurrentStockMarksLevellingFromOneParaAndTabsFilterAsTheirOwn) {
    Script s;
    s.window("STANJA ARTIKALA", [](WindowView& w) {
        EXPECT_EQ(marked(w), "B1 B2! NG* ") << "'%' codes are not on the code tab, AVANS on none";
        EXPECT_EQ(v(w, "UKDUG"), "29.99");
        EXPECT_EQ(v(w, "UKPOT"), "7.50");
        EXPECT_EQ(v(w, "UKSTANJE"), "22.49");
        w.tab(1);
    });
    s.window("STANJA ARTIKALA", [](WindowView& w) {
        EXPECT_EQ(marked(w), "B2! B1 NG* %P ") << "by name, '%' codes included";
        EXPECT_EQ(v(w, "UKDUG"), "32.49");
        w.tab(2);
    });
    s.window("STANJA ARTIKALA", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 4u);
        w.tab(0).press("&UPIT");
    });
    s.window("QueryWindow", [](WindowView& w) { w.set("NIVELACIJA", "1").press("&OK"); });
    s.window("STANJA ARTIKALA", [](WindowView& w) {
        EXPECT_EQ(marked(w), "B2! ");
        w.set("MAGACIN", "002");
    });
    s.window("STANJA ARTIKALA", [](WindowView& w) {
        EXPECT_EQ(dh::rt::clip(w.value("MAG:NAZIV")), "Magacin 2");
        EXPECT_TRUE(w.rows().empty()) << "the query stays: B1 of 002 needs no levelling";
        w.close();
    });
    driver.run(TrenutnaStanjaROB, s);
}

TEST_F(StockMasterTest, CurrentStockPrintKeepsItsAvansFilterUnderAQuery) {
    execSql("UPDATE ARTIKLI SET NAZIV = 'Brasno AVANS' WHERE ARTIKAL = 'B2'");
    Script s;
    s.window("STANJA ARTIKALA", [](WindowView& w) { w.tab(1).press("&UPIT"); });
    s.window("QueryWindow", [](WindowView& w) { w.set("NAZIV", "BRASNO").press("&OK"); });
    s.window("STANJA ARTIKALA", [](WindowView& w) { w.press("&ISPIS"); });
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    s.window("STANJA ARTIKALA", [](WindowView& w) { w.close(); });
    driver.run(TrenutnaStanjaROB, s);
    const std::string text = lastReport();
    EXPECT_NE(text.find("Brasno"), std::string::npos) << text;
    EXPECT_EQ(text.find("AVANS"), std::string::npos) << text;
    EXPECT_EQ(text.find("Bombone"), std::string::npos) << text;
    EXPECT_NE(text.find("Ukupno artikala:"), std::string::npos) << text;
}

TEST_F(StockMasterTest, TheResumTakesEveryLineOfTheSameWarehouseAndZeroesRowsWithoutLines) {
    line("001", "B1", 1, 6, 0, 60, 0);
    line("001", "B1", 90000, 0, 1, 0, 10, "P");
    line("002", "B1", 5, 100, 0, 1000, 0);
    Script s;
    driver.run(PRESABIRROB, s);
    EXPECT_DOUBLE_EQ(number("ULAZ", "001", "B1"), 6);
    EXPECT_DOUBLE_EQ(number("IZLAZ", "001", "B1"), 1);
    EXPECT_DOUBLE_EQ(number("DUGUJE", "001", "B1"), 60);
    EXPECT_DOUBLE_EQ(number("POTRAZUJE", "001", "B1"), 10);
    EXPECT_DOUBLE_EQ(number("ULAZ", "002", "B1"), 100);
    EXPECT_DOUBLE_EQ(number("ULAZ", "001", "B2"), 0) << "no lines: zero";
    EXPECT_DOUBLE_EQ(number("POTRAZUJE", "001", "NG"), 0);
}

TEST_F(StockMasterTest, ArticlesAtOrBelowTheirMinimumAreListedAfterTheResumButPrintedOnlyBelow) {
    // B1: minimum 5, stock 5 (listed, not printed); B2: minimum 7, stock
    // 5.01... set below: B2 gets minimum 5 and stock 5.01 (not listed).
    execSql("UPDATE ARTIKLI SET MINKOL = 5 WHERE ARTIKAL = 'B2'");
    line("001", "B1", 10, 5, 0, 10, 0);
    line("001", "B2", 10, 5.01, 0, 10, 0);
    line("001", "%P", 10, 0, 1, 0, 1);
    Script s;
    s.window("ARTIKLI (sa stanjem ispod minimuma)", [](WindowView& w) {
        // NG: minimum 0, no lines (stock 0); %P is not left out here; AV never.
        EXPECT_EQ(marked(w), "%P B1 NG ");
        EXPECT_EQ(dh::rt::trim(w.cell(1, 7)), "5.00");
        w.press("&ISPIS");
    });
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    s.window("ARTIKLI (sa stanjem ispod minimuma)", [](WindowView& w) { w.press("&UPIT"); });
    s.window("QueryWindow", [](WindowView& w) { w.set("VREDNOST", "0").press("&OK"); });
    s.window("ARTIKLI (sa stanjem ispod minimuma)", [](WindowView& w) {
        EXPECT_EQ(marked(w), "NG ") << "a query on the value on hand";
        w.close();
    });
    driver.run(ArtikliMinimumROB, s);
    EXPECT_DOUBLE_EQ(number("IZLAZ", "001", "NG"), 0) << "the totals were re-summed first";
    const std::string text = lastReport();
    EXPECT_NE(text.find("SPISAK ARTIKALA ISPOD MINIMALNIH KOLIČINA"), std::string::npos) << text;
    EXPECT_NE(text.find("Procenat"), std::string::npos) << text;
    EXPECT_EQ(text.find("Brasno"), std::string::npos) << "exactly at its minimum: " << text;
    EXPECT_EQ(text.find("Negativno"), std::string::npos) << "0 is not below 0: " << text;
}

TEST_F(StockMasterTest, AllLinesOfThePeriodWithIssuesInRedAndTotals) {
    line("001", "B1", 100, 6, 0, 60, 0);
    line("001", "B1", 101, 0, 2, 0, 20, "P");
    line("002", "B1", 102, 1, 0, 3, 0);
    line("001", "B2", 200, 9, 0, 9, 0);
    ODDATUMA = 100;
    DODATUMA = 150;
    Script s;
    s.window("ROBNO KNJIGOVODSTVO (SVE STAVKE)", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 3u);
        EXPECT_NE(w.colors(0).text, dh::ui::kRed);
        EXPECT_EQ(w.colors(1).text, dh::ui::kRed) << "the issue line";
        EXPECT_EQ(v(w, "UKULAZ"), "7.00");
        EXPECT_EQ(v(w, "SALDOK"), "5.00");
        EXPECT_EQ(v(w, "SALDOF"), "43.00");
        EXPECT_EQ(dh::rt::clip(w.cell(0, 5)), "Brasno");
        w.set("DO DATUMA", dh::rt::format(200LL, "@d6"));
    });
    s.window("ROBNO KNJIGOVODSTVO (SVE STAVKE)", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 4u);
        w.set("OD DATUMA", dh::rt::format(300LL, "@d6"));
    });
    s.window("ROBNO KNJIGOVODSTVO (SVE STAVKE)", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.enabled("&ISPIS"));
        EXPECT_EQ(v(w, "UKDUG"), "0.00");
        w.close();
    });
    driver.run(SveStavkeROB, s);
}
