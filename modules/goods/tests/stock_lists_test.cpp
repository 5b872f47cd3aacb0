// The stock lists of one warehouse on both engines: the standard stock
// fill behind the period list (period limits, articles without movement,
// '%' codes and "AVANS" names, the levelling threshold, red and grey rows,
// the catalogue's flags and the categories), its totals, the in-place
// correction of the stock, the card of an article without a goods-master
// row, one work table per user, the export and the prints.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <iterator>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_procedures.h"
#include "modules/goods/tests/stock_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/paths.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

constexpr int kFrom = 80000, kTo = 80030;
constexpr const char* kList = "STANJA ARTIKALA ZA IZABRANI PERIOD";

// Warehouse 001 with, in the period 80000..80030:
//   GREY   DECCENA 11, 1 in, value 10: nothing issued -> grey
//   L1     3 in at 10.00, value 29.95: 0.05 off, no mark; catalogue flags
//          STATUS 1, AKCIJA 1; category K1; 5 more in warehouse 002
//   L2     3 in at 10.00, value 29.80: 0.20 off, marked
//   NEG    DECCENA 11, -2 in: negative stock -> red, not grey
//   NOROW  1 in, value 4: no goods-master row in 001
//   %X, AV ("Primljeni avans"): never listed
//   OLD    DECCENA 11, lines only before the period
class StockListsTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        struct A {
            const char* mag;
            const char* code;
            const char* name;
            double price;
            int deccena;
        };
        for (const A& a : {A{"001", "GREY", "Siva roba", 10, 11}, A{"001", "L1", "Prvi", 10, 0},
                           A{"001", "L2", "Drugi", 10, 0}, A{"001", "NEG", "Minus", 1, 11},
                           A{"001", "%X", "Procenat", 1, 0}, A{"001", "AV", "Primljeni avans", 1, 0},
                           A{"001", "OLD", "Staro", 2, 11}, A{"002", "L1", "Prvi", 10, 0},
                           A{"099", "L1", "Prvi", 99, 0}}) {
            goodstest::addArticle({a.mag, a.code, a.name, "020", a.price});
            execSql("UPDATE ARTIKLI SET DECCENA = ?, NABCENA = 7, CENAMALO = 12 WHERE SIFRAMAG = ? AND ARTIKAL = ?",
                    {int64_t{a.deccena}, std::string(a.mag), std::string(a.code)});
        }
        execSql("UPDATE ARTIKLI SET STATUS = 1, AKCIJA = 1 WHERE SIFRAMAG = '099'");
        execSql("UPDATE ARTIKLI SET SHKAT = 'K1', PROIZVODJAC = 'Brend' WHERE ARTIKAL = 'L1'");
        goodstest::inThread([] {
            dh::db::OpenTables open(ACCESS_KATARTIK);
            KART.clear();
            KART.SHKAT = "K1";
            KART.KAT1 = "Hrana";
            KART.KAT2 = "Pića";
            KART.KAT3 = "Sokovi";
            EXPECT_EQ(ACCESS_KATARTIK->Insert(), 0);
        });
        line("001", "GREY", kFrom, 1, 0, 10, 0);
        line("001", "L1", kFrom + 1, 3, 0, 29.95, 0);
        line("002", "L1", kFrom + 1, 5, 0, 50, 0);
        line("001", "L2", kTo, 3, 0, 29.80, 0);
        line("001", "NEG", kFrom + 2, -2, 0, -2, 0);
        line("001", "NOROW", kFrom + 2, 1, 0, 4, 0);
        line("001", "%X", kFrom + 2, 1, 0, 1, 0);
        line("001", "AV", kFrom + 2, 0, 1, 0, 100);
        line("001", "OLD", kFrom - 1, 4, 0, 8, 0);
        line("001", "L1", kTo + 1, 100, 0, 1000, 0);
        ODDATUMA = kFrom;
        DODATUMA = kTo;
        dh::goodsrow::MAGACIN = "001";
    }
    // The dialog answered with OK (ticking the check box when asked).
    static void dialog(Script& s, bool withoutMovement) {
        s.window("IzborPeriodaMagStanje", [=](WindowView& w) {
            if (withoutMovement) w.set("ZBIRNA_N", "1");
            w.press("&OK");
        });
    }
};

}  // namespace

TEST_F(StockListsTest, TheFillSumsThePeriodOfTheWarehouseAndMarksLevellingRedAndGrey) {
    Script s;
    dialog(s, false);
    s.window(kList, [&](WindowView& w) {
        EXPECT_EQ(marked(w), "GREY~ L1 L2! NEG* NOROW! ");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(dh::rt::clip(rows[1][2]), "Prvi");
        EXPECT_EQ(dh::rt::trim(rows[1][3]), "20.00");   // VAT rate of tariff 020
        EXPECT_EQ(dh::rt::trim(rows[1][6]), "3.00");    // 002 and the line after the period do not count
        EXPECT_EQ(dh::rt::trim(rows[1][11]), "29.95");
        EXPECT_EQ(dh::rt::clip(rows[4][2]), "") << "no goods-master row: blank name";
        EXPECT_EQ(dh::rt::trim(rows[4][5]), "0.00");
        EXPECT_EQ(v(w, "UKULAZ"), "6.00");
        EXPECT_EQ(v(w, "UKIZLAZ"), "0.00");
        EXPECT_EQ(v(w, "UKKOL"), "6.00");
        EXPECT_EQ(v(w, "UKDUG"), "71.75");
        EXPECT_EQ(v(w, "UKPOT"), "0.00");
        EXPECT_EQ(v(w, "UKSTANJE"), "71.75");
        w.choose(1);
    });
    s.window(kList, [&](WindowView& w) {
        EXPECT_EQ(v(w, "AST:CENAMALO"), "7.00") << "the last purchase price, not the retail price";
        EXPECT_EQ(v(w, "AST:KAT1"), "Hrana");
        EXPECT_EQ(v(w, "AST:KAT3"), "Sokovi");
        EXPECT_EQ(v(w, "AST:PROIZVODJAC"), "Brend");
        w.press("&UPIT");
    });
    s.window("QueryWindow", [](WindowView& w) { w.set("AKCIJA", "1").press("&OK"); });
    s.window(kList, [&](WindowView& w) {
        EXPECT_EQ(marked(w), "L1 ") << "flags of the catalogue row 099";
        EXPECT_EQ(v(w, "UKDUG"), "29.95");
        w.close();
    });
    driver.run(StanjaROB, s);
}

TEST_F(StockListsTest, ArticlesWithoutMovementAreAddedWithZerosButNeverPercentOrAvans) {
    Script s;
    dialog(s, true);
    s.window(kList, [&](WindowView& w) {
        EXPECT_EQ(marked(w), "GREY~ L1 L2! NEG* NOROW! OLD~ ");
        const auto rows = w.rows();
        EXPECT_EQ(dh::rt::trim(rows[5][8]), "0.00");
        EXPECT_EQ(dh::rt::trim(rows[5][5]), "2.00");
        w.close();
    });
    driver.run(StanjaROB, s);
}

TEST_F(StockListsTest, AQueryThatLeavesNoRowsDisablesTheRowButtonsAndZeroesTheTotals) {
    Script s;
    dialog(s, false);
    s.window(kList, [](WindowView& w) {
        EXPECT_TRUE(w.enabled("VIDI &KARTICU"));
        w.press("&UPIT");
    });
    s.window("QueryWindow", [](WindowView& w) { w.set("ARTIKAL", "ZZZ").press("&OK"); });
    s.window(kList, [&](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        for (const char* b : {"VIDI &KARTICU", "&ATRIBUTI", "&NALEPNICE", "&EKSPORT >>> .txt"})
            EXPECT_FALSE(w.enabled(b)) << b;
        EXPECT_TRUE(w.enabled("&ISPIS"));
        for (const char* t : {"UKULAZ", "UKIZLAZ", "UKKOL", "UKDUG", "UKPOT", "UKSTANJE"}) EXPECT_EQ(v(w, t), "0.00") << t;
        w.close();
    });
    driver.run(StanjaROB, s);
}

TEST_F(StockListsTest, ThePrintTakesTheQueryOrderAndLeavesOutAvans) {
    execSql("UPDATE ARTIKLI SET NAZIV = 'Drugi AVANS' WHERE ARTIKAL = 'L2'");
    Script s;
    dialog(s, false);
    s.window(kList, [](WindowView& w) { w.press("&UPIT"); });
    s.window("QueryWindow", [](WindowView& w) { w.set("STANJE", "3").press("&OK"); });
    s.window(kList, [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 1u) << "L2 went with its name";
        w.press("&ISPIS");
    });
    s.window("SelectOrder", [](WindowView& w) { w.choose(1).press("&OK"); });
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    s.window(kList, [](WindowView& w) { w.close(); });
    driver.run(StanjaROB, s);
    const std::string text = lastReport();
    EXPECT_NE(text.find("STANJA ARTIKALA"), std::string::npos) << text;
    EXPECT_NE(text.find("Prvi"), std::string::npos) << text;
    EXPECT_NE(text.find("29.95"), std::string::npos) << text;
    EXPECT_EQ(text.find("Siva"), std::string::npos) << "outside the query";
    EXPECT_EQ(text.find("AVANS"), std::string::npos) << text;
    EXPECT_NE(text.find("Ukupno artikala:"), std::string::npos) << text;
    EXPECT_NE(text.find("K O L I Č I N A"), std::string::npos) << text;
    EXPECT_NE(text.find("POTRAŽUJE"), std::string::npos) << text;
    EXPECT_TRUE(QUERYRESULT.blank());
}

TEST_F(StockListsTest, CancellingTheOrderPrintsNothing) {
    Script s;
    dialog(s, false);
    s.window(kList, [](WindowView& w) { w.press("&ISPIS"); });
    s.window("SelectOrder", [](WindowView& w) { w.press("&Cancel"); });
    s.window(kList, [](WindowView& w) { w.close(); });
    driver.run(StanjaROB, s);
    EXPECT_TRUE(driver.reports.empty());
}

TEST_F(StockListsTest, StockCorrectedInPlaceIsWhatTheExportWrites) {
    const std::string file = "c:\\morvanta\\temp\\stanje.txt";
    Script s;
    dialog(s, false);
    s.window(kList, [](WindowView& w) { w.edit(1, 8, "2.5"); });
    s.window(kList, [](WindowView& w) {
        EXPECT_EQ(dh::rt::trim(w.cell(1, 8)), "2.50");
        w.press("&EKSPORT >>> .txt");
    });
    s.window("OdrediExportRDAT", [&](WindowView& w) { w.set("EXP_DAT", file).press("&OK"); });
    s.window(kList, [](WindowView& w) { w.close(); });
    driver.run(StanjaROB, s);
    std::ifstream in(dh::rt::mapPath(file), std::ios::binary);
    const std::string text = dh::rt::fromCp1250(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(text.substr(0, text.find('\r')),
              "M-P\tARTIKAL\tBARCODE\tNAZIV\tJM\tTARIFA\tKAT1\tKAT2\tKAT3\tPROIZVODJAC\tCENA VELIKO\tCENA\tULAZ\t"
              "IZLAZ\tSTANJE\tDUGUJE\tPOTRAZUJE\tSALDO");
    EXPECT_NE(text.find("001\tL1\tL1\tPrvi\tkom\t020\tHrana\tPića\tSokovi\tBrend\t         10.00\t          7.00\t"
                        "           3.00\t           0.00\t           2.50\t          29.95\t           0.00\t"
                        "          29.95\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("001\tNEG\t"), std::string::npos);
    EXPECT_NE(text.find("          -2.00\t"), std::string::npos) << "negative stock keeps its minus";
}

TEST_F(StockListsTest, TheCardOfAnArticleWithoutAGoodsMasterRowSaysSoAndOpensAllTheSame) {
    Script s;
    dialog(s, false);
    s.window(kList, [](WindowView& w) { w.choose(4).press("VIDI &KARTICU"); });
    s.message("Nema artikla u tabeli ARTIKALA!");
    s.window("KarticaROB", [](WindowView& w) {  // the card opens all the same, for that article
        EXPECT_EQ(w.value("ART:SIFRAMAG"), "001");
        EXPECT_EQ(w.value("ART:ARTIKAL"), "NOROW");
        w.close();
    });
    s.window(kList, [](WindowView& w) { w.close(); });
    driver.run(StanjaROB, s);
    const auto shown = s.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().text, "Nema artikla u tabeli ARTIKALA!");
}

TEST_F(StockListsTest, TwoUsersEachFillTheirOwnWorkTable) {
    // A second user opens and closes the list of warehouse 002 while the
    // first one's list of 001 is open: each has a work table of its own.
    goodstest::addArticle({"002", "ONLY2", "Drugi magacin", "020", 1});
    line("002", "ONLY2", kFrom, 9, 0, 9, 0);
    Script first, second;
    second.window("IzborPeriodaMagStanje", [](WindowView& w) { w.set("MAGACIN", "2").press("&OK"); });
    second.window(kList, [&](WindowView& w) {
        EXPECT_EQ(marked(w), "L1 ONLY2 ");
        w.close();
    });
    dialog(first, false);
    first.window(kList, [&](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 5u);
        driver.run(StanjaROB, second);
        w.press("&UPIT");
    });
    first.window("QueryWindow", [](WindowView& w) { w.press("&OK"); });
    first.window(kList, [&](WindowView& w) {
        EXPECT_EQ(marked(w), "GREY~ L1 L2! NEG* NOROW! ") << "still the first user's table";
        w.close();
    });
    driver.run(StanjaROB, first);
}

TEST_F(StockListsTest, ThePlaceholderSaysItIsNotDefinedAndAnswersCancelled) {
    Script s;
    s.message([](const dh::rt::Message&) { return 0; });
    driver.run(SharpExp, s);
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_NE(s.messages()[0].text.find("SharpExp"), std::string::npos);
}

// ---- the period dialogs ----

TEST_F(StockListsTest, TheDialogOffersWarehouse001PadsTypedCodesAndBeepsOnAMissingOne) {
    dh::goodsrow::MAGACIN = "000";
    Script s;
    s.window("ODREDI PERIOD ZA PREGLED", [](WindowView& w) {
        EXPECT_EQ(w.value("MAGACIN"), "001");
        EXPECT_EQ(dh::rt::clip(w.value("MAG:NAZIV")), "Veleprodaja");
        w.set("MAGACIN", "2");
    });
    s.window("ODREDI PERIOD ZA PREGLED", [](WindowView& w) {
        EXPECT_EQ(w.value("MAGACIN"), "002");
        EXPECT_EQ(dh::rt::clip(w.value("MAG:NAZIV")), "Magacin 2");
        w.set("MAGACIN", "7");
    });
    s.window("BrowseMagaciniROB", [](WindowView& w) { w.close(); });
    s.window("ODREDI PERIOD ZA PREGLED", [](WindowView& w) {
        EXPECT_EQ(w.value("MAGACIN"), "007");
        EXPECT_EQ(w.focused(), "MAGACIN");
        w.set("OD DATUMA", "01.02.24").press("&OK");
    });
    s.window("ODREDI PERIOD ZA PREGLED", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(IzborPeriodaMagacina, s), dh::ui::RequestCancelled);
    EXPECT_EQ(static_cast<long>(ODDATUMA), dh::rt::date(2, 1, 2024)) << "the new date stays after Cancel";
}

TEST_F(StockListsTest, TheStockDialogClearsItsCheckBoxEachTimeItOpens) {
    dh::goodsrow::ZBIRNA_N = 1;
    Script s;
    s.window("IzborPeriodaMagStanje", [](WindowView& w) {
        EXPECT_EQ(w.value("ZBIRNA_N"), "0");
        w.set("MAGACIN", "");
    });
    s.window("BrowseMagaciniROB", [](WindowView& w) { w.close(); });
    s.window("IzborPeriodaMagStanje", [](WindowView& w) {
        EXPECT_EQ(w.value("MAGACIN"), "000") << "a blank code is 000, looked up";
        w.set("MAGACIN", "1").set("ZBIRNA_N", "1").press("&OK");
    });
    EXPECT_EQ(driver.run(IzborPeriodaMagStanje, s), dh::ui::RequestCompleted);
    EXPECT_EQ(dh::goodsrow::ZBIRNA_N, 1);
}

// ---- the list of the articles in stock ----

TEST_F(StockListsTest, TheInStockListKeepsStockFromOneHundredthAndMarksFromTenHundredths) {
    // S1: 0.01 in stock; S2: 0.009; S3: 10 at 1.00 valued 9.95; S4: valued
    // 9.90; no catalogue rows for them, no categories.
    for (auto [code, price] : {std::pair{"S1", 1.0}, std::pair{"S2", 1.0}, std::pair{"S3", 1.0}, std::pair{"S4", 1.0}})
        goodstest::addArticle({"001", code, std::string("Na stanju ") + code, "020", price});
    line("001", "S1", kFrom, 0.01, 0, 0.01, 0);
    line("001", "S2", kFrom, 0.009, 0, 0.009, 0);
    line("001", "S3", kFrom + 3, 10, 0, 9.95, 0);
    line("001", "S3", kFrom + 7, 0, 0, 0, 0);
    line("001", "S4", kFrom, 10, 0, 9.90, 0);
    Script s;
    s.window("IzborPeriodaMagacina", [](WindowView& w) { w.press("&OK"); });
    s.window("STANJA ARTIKALA ZA IZABRANI PERIOD (samo artikli na stanju)", [&](WindowView& w) {
        // NEG (negative), NOROW (no goods-master row), %X and AV are out.
        EXPECT_EQ(marked(w), "GREY L1 L2! S1 S3 S4! ");
        EXPECT_FALSE(w.has("UKULAZ"));
        EXPECT_EQ(v(w, "UKDUG"), "89.61");
        w.press("&UPIT");
    });
    s.window("QueryWindow", [](WindowView& w) {
        w.set("ZADNJA PROMENA", dh::rt::format(static_cast<long long>(kFrom + 7), "@d6")).press("&OK");
    });
    s.window("STANJA ARTIKALA ZA IZABRANI PERIOD (samo artikli na stanju)", [&](WindowView& w) {
        EXPECT_EQ(marked(w), "S3 ") << "the date of the latest line";
        w.press("&UPIT");
    });
    s.window("QueryWindow", [](WindowView& w) {
        w.press("&Clear").set("AKCIJA", "0").press("&OK");
    });
    s.window("STANJA ARTIKALA ZA IZABRANI PERIOD (samo artikli na stanju)", [&](WindowView& w) {
        EXPECT_EQ(marked(w), "GREY L2! S1 S3 S4! ") << "no catalogue row: flags 0";
        w.close();
    });
    driver.run(StanjaROBnaStanju, s);
}

TEST_F(StockListsTest, TheInStockPrintLeavesOutRowsWithoutStock) {
    Script s;
    s.window("IzborPeriodaMagacina", [](WindowView& w) { w.press("&OK"); });
    s.window("STANJA ARTIKALA ZA IZABRANI PERIOD (samo artikli na stanju)", [](WindowView& w) {
        w.press("&ISPIS");
    });
    s.window("SelectOrder", [](WindowView& w) { w.press("&OK"); });
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    s.window("STANJA ARTIKALA ZA IZABRANI PERIOD (samo artikli na stanju)", [](WindowView& w) { w.close(); });
    driver.run(StanjaROBnaStanju, s);
    const std::string text = lastReport();
    EXPECT_NE(text.find("Prvi"), std::string::npos) << text;
    EXPECT_NE(text.find("Ukupno artikala:"), std::string::npos) << text;
    EXPECT_NE(text.find("69.75"), std::string::npos) << "sum of DUGUJE: " << text;
}

TEST_F(StockListsTest, AFailingFillStepIsToldWithItsTagAndTheFillGoesOn) {
    execSql("DROP TABLE KATARTIK");
    Script s;
    dialog(s, false);
    s.message([](const dh::rt::Message& m) {
        EXPECT_NE(m.text.find(" #E "), std::string::npos) << m.text;
        return 0;
    });
    s.window(kList, [&](WindowView& w) {
        EXPECT_EQ(marked(w), "GREY~ L1 L2! NEG* NOROW! ") << "the steps before and after still ran";
        w.close();
    });
    driver.run(StanjaROB, s);
    EXPECT_EQ(s.messages().size(), 1u);
}
