// The stock over warehouses and shops on both engines: the total stock per
// article with its location lists (shops written as "1" and the last two
// digits of their code), the card of a row of mixed locations, and the
// print of the totals. One small fixture, sums worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_locations.h"
#include "platform/db/scoped.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/goods/tests/goods_fixture.h"
#include "modules/goods/tests/stock_test_support.h"
#include "modules/partners/sal_support.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

constexpr const char* kTotals = "STANJA ARTIKALA (ukupno za sve magacine i prodavnice)";

// Warehouses 001 and 005, shops 003 and 005, catalogue 099.
//   A1 "Prvi": 001 in 10 out 3 (value 1000 - 300); 005 in 5 out 5; 099 in 100
//      (the catalogue, never stock); shop 003 in 4 out 1.
//   B2 "Drugi_x": 001 in 2 out 4; shop 005 in 3 (a shop row whose name holds
//      "_": dropped from the shops only).
//   AV "AVANS kupca" and %U "Usluga": 001 and shop 003; never stock.
//   ZZ: journal lines of 001 without an article row there.
class StockLocationsTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        goodstest::addWarehouse("005", "Magacin 5");
        for (const char* mag : {"001", "005", "099"}) goodstest::addArticle({mag, "A1", "Prvi", "020", 100, ""});
        goodstest::addArticle({"001", "B2", "Drugi_x", "020", 40, ""});
        goodstest::addArticle({"099", "B2", "Drugi_x", "020", 40, ""});
        goodstest::addArticle({"001", "AV", "AVANS kupca", "020", 1, ""});
        goodstest::addArticle({"001", "%U", "Usluga", "020", 1, ""});
        dh::testing::ensureTables({"RMPROMET", "PRARTPRO", "ARTPROD", "PRODAV", "KATARTIK"});
        execSql("UPDATE ARTIKLI SET CENAMALO = 150, PROIZVODJAC = 'Fabrika', SHKAT = 'K1', HIT = 1"
                " WHERE SIFRAMAG = '099' AND ARTIKAL = 'A1'");
        execSql("INSERT INTO KATARTIK (SHKAT, KAT1, KAT2, KAT3) VALUES ('K1', 'Hrana', 'Slatko', 'Keks')");
        execSql("INSERT INTO PRODAV (SIFRA, NAZIV) VALUES ('003', 'Prodavnica 3'), ('005', 'Prodavnica 5')");
        const std::vector<std::string> shopArticles[] = {
            {"003", "A1", "Prvi P"}, {"003", "AV", "AVANS"}, {"005", "B2", "Drugi_x"}, {"003", "%U", "Usluga"}};
        for (const auto& a : shopArticles)
            execSql("INSERT INTO ARTPROD (SIFRAPRO, SIFRAMAG, ARTIKAL, BARCODE, NAZIV, CENAMALO)"
                    " VALUES (?, '099', ?, ?, ?, 130)",
                    {a[0], a[1], a[1], a[2]});
        journal("001", "A1", 10, 3, 1000, 300);
        journal("005", "A1", 5, 5, 500, 500);
        journal("099", "A1", 100, 0, 0, 0);
        journal("001", "B2", 2, 4, 80, 160);
        journal("001", "AV", 1, 0, 1, 0);
        journal("001", "%U", 1, 0, 1, 0);
        journal("001", "ZZ", 9, 0, 9, 0);
        card("003", "A1", 4, 1, 520, 130);
        card("005", "B2", 3, 0, 390, 0);
        card("003", "AV", 2, 0, 2, 0);
        card("003", "%U", 2, 0, 2, 0);
    }
    void journal(const char* mag, const char* art, double in, double out, double debit, double credit) {
        execSql("INSERT INTO RMPROMET (SIFRAMAG, ARTIKAL, DATUM, DUGPOT, VRSTAKNJIZ, RECNO, ULAZ, IZLAZ, DUGUJE,"
                " POTRAZUJE) VALUES (?, ?, ?, 'D', 'K', ?, ?, ?, ?, ?)",
                {std::string(mag), std::string(art), int64_t{80000 + ++n_}, std::to_string(n_), in, out, debit, credit});
    }
    void card(const char* shop, const char* art, double in, double out, double debit, double credit) {
        execSql("INSERT INTO PRARTPRO (SIFRAPRO, SIFRAMAG, ARTIKAL, DATUM, DUGPOT, VRSTAKNJIZ, RECNO, ULAZ, IZLAZ,"
                " DUGUJE, POTRAZUJE) VALUES (?, '099', ?, ?, 'D', 'K', ?, ?, ?, ?, ?)",
                {std::string(shop), std::string(art), int64_t{80000 + ++n_}, std::to_string(n_), in, out, debit,
                 credit});
    }
    // STAART in key order: article/unit/name/wholesale/retail/quantity;
    // numbers as whole numbers.
    std::string staart() {
        std::string out;
        auto c = conn->query("SELECT ARTIKAL, SHPRO, NAZIV, CENAV, CENAM, UKKOLICINA FROM STAART ORDER BY ARTIKAL, SHPRO");
        while (c->next()) {
            for (int i = 0; i < 6; ++i) {
                const dh::db::SqlValue v = c->value(i);
                if (const auto* t = std::get_if<std::string>(&v)) out += *t;
                else if (const auto* d = std::get_if<double>(&v)) out += std::to_string(static_cast<long>(*d));
                else if (const auto* n = std::get_if<int64_t>(&v)) out += std::to_string(*n);
                out += i < 5 ? "/" : ";";
            }
        }
        return out;
    }
    int n_ = 0;
};

}  // namespace

TEST(StockLocationCodes, ShopsAndWarehousesMapToLocationsAndBack) {
    const std::pair<const char*, const char*> cases[] = {{"003", "103"}, {"017", "117"}, {"005", "105"}};
    for (const auto& [code, location] : cases) {
        EXPECT_EQ(dh::goodsrow::LocationCode(code), location);
        EXPECT_EQ(dh::goodsrow::CodeOfLocation(location), code);
    }
}

// The totals: the catalogue, advances, services, articles missing from
// their warehouse's register and shop rows whose name holds "_" are left
// out; A1 = 7 (001) + 0 (005) + 3 (shop 003); B2 = -2, red. From A1 the
// location lists: both (001 and 103; 005 nets to 0), warehouses, shops.
TEST_F(StockLocationsTest, TotalStockAddsWarehousesAndShopsAndOpensEachLocation) {
    Script s;
    s.window(kTotals, [](WindowView& w) {
         EXPECT_EQ(goodstest::listLines(w), (std::vector<std::string>{"A1|A1|Prvi|kom|150.00|10.00", "B2|B2|Drugi_x|kom|0.00|-2.00"}));
         EXPECT_NE(w.colors(0).text, 255);
         EXPECT_EQ(w.colors(1).text, 255);
         EXPECT_EQ(w.colors(1).selectedBack, 255);
         EXPECT_EQ(dh::rt::clip(w.value("AST:PROIZVODJAC")), "Fabrika");
         EXPECT_EQ(dh::rt::clip(w.value("AST:KAT3")), "Keks");
         w.choose(0).press("VIDI &STANJA");
     })
        .window("StanjaARTpoPM", [](WindowView& w) {
            EXPECT_EQ(goodstest::listLines(w), (std::vector<std::string>{"001|Veleprodaja|100.00||7.00",
                                                          "103|Prodavnica 3||130.00|3.00"}));
            EXPECT_EQ(dh::rt::clip(w.value("UKSTANJE")), "10.00");
            w.close();
        })
        .window(kTotals, [](WindowView& w) { w.choose(0).press("STANJA &MAGACINI"); })
        .window("StanjaARTpoM", [](WindowView& w) {
            EXPECT_EQ(goodstest::listLines(w), std::vector<std::string>{"001|Veleprodaja|100.00|7.00"});
            w.close();
        })
        .window(kTotals, [](WindowView& w) { w.choose(0).press("STANJA &PRODAVNICE"); })
        .window("StanjaARTpoP", [](WindowView& w) {
            EXPECT_EQ(goodstest::listLines(w), std::vector<std::string>{"103|Prodavnica 3|130.00|3.00"});
            EXPECT_EQ(dh::rt::clip(w.value("UKSTANJE")), "3.00");
            w.close();
        })
        .window(kTotals, [](WindowView& w) { w.close(); });
    driver.run(UkupnoStanjeART, s);
    // The work tables went with the list.
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM ARTIKLI"), "7");
}

TEST_F(StockLocationsTest, ThePrintOfTheTotalsFollowsTheChosenOrder) {
    Script s;
    s.window(kTotals, [](WindowView& w) { w.press("&ISPIS"); })
        .window("SelectOrder", [](WindowView& w) { w.choose(1).press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window(kTotals, [](WindowView& w) { w.close(); });
    driver.run(UkupnoStanjeART, s);
    ASSERT_FALSE(driver.reports.empty());
    const std::string text = goodstest::reportText(driver.reports.back());
    EXPECT_NE(text.find("UKUPNO STANJE ARTIKALA"), std::string::npos) << text;
    EXPECT_NE(text.find("PROIZVOĐAČ"), std::string::npos) << text;
    EXPECT_NE(text.find("Fabrika"), std::string::npos) << text;
    EXPECT_NE(text.find("-2.00"), std::string::npos) << text;
    EXPECT_LT(text.find("Drugi_x"), text.find("Prvi")) << "by name: " << text;
    EXPECT_NE(text.find("Strana"), std::string::npos) << text;
}

// The card of a mixed row: a warehouse code opens the goods card with the
// article in ARTIKLI, a shop code the shop article card of shop "0"+last two
// digits; a missing article says so and opens nothing.
TEST_F(StockLocationsTest, TheCardOfARowDependsOnItsLocationCode) {
    std::vector<std::string> opened;
    dh::partnerbook::ReplaceExported("KarticaROB", [&] { opened.push_back("ROB " + ART.SIFRAMAG.clipped() + " " + ART.NAZIV.clipped()); });
    dh::partnerbook::ReplaceExported("KarticaARTPRO", [&] {
        opened.push_back("PRO " + ARTP.SIFRAPRO.clipped() + " " + ARTP.NAZIV.clipped());
    });
    const struct {
        bool mixed;  // IZBORKARTICAPM on ASTANJAX, else IZBERIMAGPRO on ASTANJA
        const char* location;
        const char* article;
        const char* card;     // "" when none opens
        const char* message;  // "" when none
    } cases[] = {
        {true, "001", "A1", "ROB 001 Prvi", ""},
        {true, "100", "A1", "", "Nema podataka o artiklu !"},
        {true, "103", "A1", "PRO 003 Prvi P", ""},
        {true, "105", "A1", "", "Nema podataka o artiklu !"},
        {false, "099", "A1", "ROB 099 Prvi", ""},
        {false, "103", "A1", "PRO 003 Prvi P", ""},
        {false, "102", "A1", "", "Nema izabranog artikla!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.location) + (c.mixed ? " mixed" : " all"));
        opened.clear();
        Script s;
        if (*c.message) s.message(c.message);
        driver.run(
            [&] {
                if (c.mixed) {
                    ASTX.SIFRAMAG = c.location;
                    ASTX.ARTIKAL = c.article;
                    IZBORKARTICAPM();
                } else {
                    AST.SIFRAMAG = c.location;
                    AST.ARTIKAL = c.article;
                    IZBERIMAGPRO();
                }
            },
            s);
        EXPECT_EQ(opened, *c.card ? std::vector<std::string>{c.card} : std::vector<std::string>{});
        EXPECT_EQ(s.stepsLeft(), 0u);
    }
    dh::partnerbook::ReplaceExported("KarticaROB", {});
    dh::partnerbook::ReplaceExported("KarticaARTPRO", {});
}

namespace {

constexpr const char* kAll = "STANJA ARTIKALA SVI MAGACINI I PRODAVNICE ZA IZABRANI PERIOD";

}  // namespace

// Every location for the period: warehouses by code (the catalogue and
// anything from "099" up left out), shops as "1xx" with the shop's catalogue
// name and price; an article missing from its warehouse keeps an empty name;
// rows that net to 0 stay; advances and services go. The totals run over
// every row; a period that leaves lines out leaves them out of the sums.
TEST_F(StockLocationsTest, StockOfAllLocationsForAPeriod) {
    ODDATUMA = 80000;
    DODATUMA = 90000;
    std::vector<std::string> opened;
    dh::partnerbook::ReplaceExported("KarticaARTPRO", [&] { opened.push_back(ARTP.SIFRAPRO.clipped()); });
    Script s;
    s.window("IzborPeriodaSvih", [](WindowView& w) { w.press("&OK"); })
        .window(kAll, [](WindowView& w) {
            const std::vector<std::string> want = {
                "001|A1|A1|Prvi|kom|100.00|10.00|3.00|7.00|1,000.00|300.00|700.00",
                "001|B2|B2|Drugi_x|kom|40.00|2.00|4.00|-2.00|80.00|160.00|-80.00",
                "001|ZZ||||0.00|9.00|0.00|9.00|9.00|0.00|9.00",
                "005|A1|A1|Prvi|kom|100.00|5.00|5.00|0.00|500.00|500.00|0.00",
                "103|A1|A1|Prvi P||130.00|4.00|1.00|3.00|520.00|130.00|390.00",
                "105|B2|B2|Drugi_x||130.00|3.00|0.00|3.00|390.00|0.00|390.00"};
            EXPECT_EQ(goodstest::listLines(w), want);
            EXPECT_EQ(w.colors(1).text, 255);
            EXPECT_EQ(dh::rt::clip(w.value("UKULAZ")), "33.00");
            EXPECT_EQ(dh::rt::clip(w.value("UKIZLAZ")), "13.00");
            EXPECT_EQ(dh::rt::clip(w.value("UKSTKOL")), "20.00");
            EXPECT_EQ(dh::rt::clip(w.value("UKSTANJE")), "1,409.00");
            w.choose(4).press("VIDI &KARTICU");
        })
        .window(kAll, [](WindowView& w) { w.close(); });
    driver.run(StanjaSvihROB, s);
    EXPECT_EQ(opened, std::vector<std::string>{"003"});
    dh::partnerbook::ReplaceExported("KarticaARTPRO", {});

    ODDATUMA = 80002;  // the first journal line (001 A1: 10 in, 3 out) falls before
    DODATUMA = 90000;
    Script later;
    later.window("IzborPeriodaSvih", [](WindowView& w) { w.press("&OK"); })
        .window(kAll, [](WindowView& w) {
            EXPECT_EQ(goodstest::listLines(w).size(), 5u);
            EXPECT_EQ(dh::rt::clip(w.value("UKULAZ")), "23.00");
            w.close();
        });
    driver.run(StanjaSvihROB, later);
}

TEST_F(StockLocationsTest, CancellingThePeriodOpensNothing) {
    Script s;
    s.window("IzborPeriodaSvih", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(StanjaSvihROB, s), dh::ui::RequestCancelled);
    EXPECT_EQ(s.captions().size(), 1u);
}

// The calendars set the working period's dates; a cancelled calendar keeps
// the date.
TEST_F(StockLocationsTest, ThePeriodDialogsCalendarsSetTheWorkingPeriod) {
    ODDATUMA = 80000;
    DODATUMA = 80010;
    Script s;
    s.window("IzborPeriodaSvih", [](WindowView& w) { w.press("OD DATUMA ..."); })
        .date(80003)
        .window("IzborPeriodaSvih", [](WindowView& w) { w.press("DO DATUMA ..."); })
        .date(std::nullopt)
        .window("IzborPeriodaSvih", [](WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(driver.run(IzborPeriodaSvih, s), dh::ui::RequestCompleted);
    EXPECT_EQ(ODDATUMA.get(), 80003);
    EXPECT_EQ(DODATUMA.get(), 80010);
}

TEST_F(StockLocationsTest, ThePrintOfAllLocationsEndsWithTheCountAndTheValues) {
    ODDATUMA = 80000;
    DODATUMA = 90000;
    Script s;
    s.window("IzborPeriodaSvih", [](WindowView& w) { w.press("&OK"); })
        .window(kAll, [](WindowView& w) { w.press("&ISPIS"); })
        .window("SelectOrder", [](WindowView& w) { w.press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window(kAll, [](WindowView& w) { w.close(); });
    driver.run(StanjaSvihROB, s);
    ASSERT_FALSE(driver.reports.empty());
    const std::string text = goodstest::reportText(driver.reports.back());
    for (const char* want : {"STANJA ARTIKALA", "Firma d.o.o.", "Glavna 1", "K O L I Č I N A", "V R E D N O S T",
                             "POTRAŽUJE", "103", "Prvi P", "Ukupno artikala:", "2,499.00", "1,090.00", "1,409.00"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}


// The refill: warehouses as "1" + their last two digits (the catalogue
// left out), shops under their own code with the shop's catalogue name and
// retail price; advances, services and shop names holding "_" are dropped;
// an article missing from its warehouse keeps its quantity without a name;
// units that net to 0 stay.
TEST_F(StockLocationsTest, TheRefillRebuildsTheStockPerArticleAndUnit) {
    dh::testing::ensureTables({"STAART"});
    execSql("INSERT INTO STAART (ARTIKAL, SHPRO, UKKOLICINA) VALUES ('OLD', '101', 1)");
    Script s;
    driver.run(PREUZMISTAART, s);
    EXPECT_EQ(staart(), "A1/003/Prvi P/0/130/3;A1/101/Prvi/100/0/7;A1/105/Prvi/100/0/0;B2/101/Drugi_x/40/0/-2;"
                        "ZZ/101//0/0/9;");
}

// A refill whose insert fails keeps the snapshot it found: the delete and
// the insert stand or fall together. (STAART here refuses a quantity of 9.)
TEST_F(StockLocationsTest, AFailedRefillKeepsTheLastSnapshot) {
    execSql("CREATE TABLE STAART (ARTIKAL TEXT, SHPRO TEXT, NAZIV TEXT, CENAV DOUBLE PRECISION, CENAM DOUBLE PRECISION,"
            " UKKOLICINA DOUBLE PRECISION CHECK (UKKOLICINA <> 9), BARCODE TEXT)");
    execSql("INSERT INTO STAART (ARTIKAL, SHPRO, NAZIV, CENAV, CENAM, UKKOLICINA) VALUES ('OLD', '101', 'Staro', 0, 0, 1)");
    Script s;
    s.message([](const dh::rt::Message& m) {
        EXPECT_NE(m.text.find(" #J "), std::string::npos) << m.text;
        return 1;
    });
    driver.run(PREUZMISTAART, s);
    EXPECT_EQ(s.stepsLeft(), 0u) << "the failed insert is shown";
    EXPECT_EQ(staart(), "OLD/101/Staro/0/0/1;");
}

// The whole stock by article from the refilled snapshot: only articles of
// the catalogue; all units at the retail price, or the warehouses at the
// wholesale price; from A1 its units, and the print by value.
TEST_F(StockLocationsTest, TheStockAcrossUnitsSumsEachArticleOverItsUnits) {
    Script refill;
    driver.run(PREUZMISTAART, refill);
    Script s;
    s.window("STANJE ARTIKALA U MALOPRODAJI I VELEPRODAJI", [](WindowView& w) {
         EXPECT_EQ(goodstest::listLines(w), (std::vector<std::string>{"A1|A1|Prvi|kom|10.00", "B2|B2|Drugi_x|kom|-2.00"}));
         EXPECT_EQ(w.colors(1).text, 255);
         w.choose(0).press("&VIDI STANJE");
     })
        .window("BrowseDeoLager", [](WindowView& w) {
            EXPECT_EQ(goodstest::listLines(w), (std::vector<std::string>{"003|Prodavnica 3|3.00", "101|Veleprodaja|7.00",
                                                          "105|Magacin 5|0.00"}));
            w.close();
        })
        .window("STANJE ARTIKALA U MALOPRODAJI I VELEPRODAJI", [](WindowView& w) { w.press("&ISPIS"); })
        .window("SelectOrder", [](WindowView& w) { w.choose(4).press("&OK"); })
        .window("STANJE ARTIKALA U MALOPRODAJI I VELEPRODAJI", [](WindowView& w) { w.close(); });
    driver.run(BrowseCeoLager, s);
    ASSERT_FALSE(driver.reports.empty());
    const std::string text = goodstest::reportText(driver.reports.back());
    EXPECT_NE(text.find("VREDNOST SA PDVom"), std::string::npos) << text;
    EXPECT_NE(text.find("UKUPNO:"), std::string::npos) << text;
    EXPECT_NE(text.find("390.00"), std::string::npos) << text;  // 3 at 130 in shop 003
    EXPECT_LT(text.find("Prvi"), text.find("Drugi_x")) << "by value, highest first: " << text;

    Script v;
    v.window("STANJE ARTIKALA U VELEPRODAJI", [](WindowView& w) {
         EXPECT_EQ(goodstest::listLines(w), (std::vector<std::string>{"A1|A1|Prvi|kom|7.00", "B2|B2|Drugi_x|kom|-2.00"}));
         w.choose(0).press("&VIDI STANJE PO MAGACINIMA");
     })
        .window("BrowseDeoLagerV", [](WindowView& w) {
            EXPECT_EQ(goodstest::listLines(w), (std::vector<std::string>{"001|Veleprodaja|100.00|700.00|7.00",
                                                          "005|Magacin 5|100.00|0.00|0.00"}));
            w.close();
        })
        .window("STANJE ARTIKALA U VELEPRODAJI", [](WindowView& w) { w.close(); });
    driver.run(BrowseCeoLagerV, v);
}

// The web-shop list: empty until the snapshot is refilled from the list;
// shop rows have no wholesale price; the transfer button needs rows.
TEST_F(StockLocationsTest, TheWebStockListRefillsTheSnapshot) {
    Script s;
    s.window("STANJA ZA WEB", [](WindowView& w) {
         EXPECT_TRUE(w.rows().empty());
         EXPECT_FALSE(w.enabled("PRENESI NA MySQL"));
         EXPECT_TRUE(w.enabled("PREUZMI STANJA"));
         w.press("PREUZMI STANJA");
     })
        .window("STANJA ZA WEB", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 5u);
            EXPECT_EQ(goodstest::listLines(w)[0], "003|A1|Prvi P||130.00|3.00");
            EXPECT_TRUE(w.enabled("PRENESI NA MySQL"));
            w.close();
        });
    driver.run(StanjeZaWeb, s);
}

// The one-warehouse transfer replaces that warehouse's rows by the work
// table's, without names; other units keep theirs.
TEST_F(StockLocationsTest, TheTransferOfOneWarehouseReplacesItsRows) {
    Script refill;
    driver.run(PREUZMISTAART, refill);
    Script s;
    driver.run(
        [] {
            ASTANJA_DAT = "zzz_test_asta";
            ACCESS_ASTANJA->TryCreateTable();
            dh::db::OpenTables open(ACCESS_ASTANJA);
            AST.clear();
            AST.SIFRAMAG = "001";
            AST.ARTIKAL = "N1";
            AST.NAZIV = "Novi";
            AST.CENAVELIKO = 5;
            AST.STANJER = 4;
            ACCESS_ASTANJA->Insert();
            dh::goodsrow::MAGACIN = "001";
            PRENESISV2SER();
            ACCESS_ASTANJA->Close();
            ACCESS_ASTANJA->RemoveTable();
        },
        s);
    EXPECT_EQ(staart(), "A1/003/Prvi P/0/130/3;A1/105/Prvi/100/0/0;N1/101//5/0/4;");
}

namespace {

// A company with warehouses and nothing else: no journal, no shop tables.
class EmptyStockTest : public GoodsTest {};

}  // namespace

// On a company whose shop and journal tables were never made, the views
// open empty without an error.
TEST_F(EmptyStockTest, TheViewsOpenEmptyOnACompanyWithoutMovements) {
    ODDATUMA = 80000;
    DODATUMA = 90000;
    Script s;
    s.window(kTotals, [](WindowView& w) {
         EXPECT_TRUE(w.rows().empty());
         EXPECT_FALSE(w.enabled("VIDI &STANJA"));
         w.close();
     })
        .window("IzborPeriodaSvih", [](WindowView& w) { w.press("&OK"); })
        .window(kAll, [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            w.close();
        })
        .window("STANJE ARTIKALA U VELEPRODAJI", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            w.close();
        })
        .window("SPISAK REZERVISANIH ARTIKALA", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            w.close();
        });
    driver.run(
        [] {
            UkupnoStanjeART();
            StanjaSvihROB();
            PREUZMISTAART();
            BrowseCeoLagerV();
            RezervacijeROB();
        },
        s);
    EXPECT_TRUE(s.messages().empty());
}

// A print with the list's query prints only the rows the query lets
// through, and the query handed over is used once.
TEST_F(StockLocationsTest, ThePrintOfTheStockAcrossUnitsTakesTheListsQueryOnce) {
    Script refill;
    driver.run(PREUZMISTAART, refill);
    const char* list = "STANJE ARTIKALA U MALOPRODAJI I VELEPRODAJI";
    Script s;
    s.window(list, [](WindowView& w) { w.press("&UPIT"); })
        .window("QueryWindow", [](WindowView& w) { w.set("ARTIKAL", "B2").press("&OK"); })
        .window(list, [](WindowView& w) {
            EXPECT_EQ(goodstest::listLines(w), std::vector<std::string>{"B2|B2|Drugi_x|kom|-2.00"});
            w.press("&ISPIS");
        })
        .window("SelectOrder", [](WindowView& w) { w.press("&OK"); })
        .window(list, [](WindowView& w) { w.close(); });
    driver.run(BrowseCeoLager, s);
    ASSERT_EQ(driver.reports.size(), 1u);
    const std::string text = goodstest::reportText(driver.reports.back());
    EXPECT_NE(text.find("Drugi_x"), std::string::npos) << text;
    EXPECT_EQ(text.find("Prvi"), std::string::npos) << text;
    EXPECT_TRUE(dh::rt::clip(QUERYRESULT.get()).empty());
}
