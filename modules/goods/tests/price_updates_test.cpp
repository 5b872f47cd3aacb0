// Bulk price changes of the goods library on both engines: the euro
// recalculation and the percentage change over a range of one warehouse,
// their rounding, the producer option, the all-or-nothing transaction, and
// putting every article back into the price lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/brands.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_updates.h"
#include "platform/rt/threads.h"
#include "modules/goods/tests/price_fixture.h"

using dh::goodsrow::ODARTIKLA;
using dh::goodsrow::PROCNIV;
using dh::goodsrow::PROIZVODJAC;

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

// An article of these tests: warehouse, code, euro, wholesale and retail
// price, producer, the price-list flag.
struct Article {
    const char* mag;
    const char* art;
    double eur;
    double veliko;
    double malo;
    const char* producer = "";
    int lastUser = 0;
};

// Warehouses "001" and "002" and the articles each test gives.
class PriceTest : public PriceListTest {
protected:
    void SetUp() override {
        PriceListTest::SetUp();
        ODARTIKLA = "";
        PROCNIV = 0;
        PROIZVODJAC = "";
    }
    void add(std::initializer_list<Article> articles) {
        for (const Article& a : articles)
            PriceListTest::add({"001", "002"}, {{.mag = a.mag, .art = a.art, .eur = a.eur, .veliko = a.veliko, .malo = a.malo,
                                             .producer = a.producer, .lastUser = a.lastUser}});
    }
    double price(const char* column, const char* mag, const char* art) { return number(column, mag, art); }
    // Runs a procedure of the article list of warehouse "001".
    int runForWarehouse(void (*procedure)(), Script& s) { return inWarehouse("001", procedure, s); }
    // A trigger that refuses any update giving a wholesale price of `value`.
    void refuseWholesalePrice(double value) {
        const std::string v = std::to_string(value);
        if (dh::testing::engine() == dh::db::EngineKind::SQLite) {
            conn->executeScript("CREATE TRIGGER dh_refuse BEFORE UPDATE ON ARTIKLI WHEN NEW.CENAVELIKO = " + v +
                                " BEGIN SELECT RAISE(ABORT, 'odbijena cena'); END");
        } else {
            conn->executeScript("CREATE OR REPLACE FUNCTION dh_refuse() RETURNS trigger AS $$ BEGIN IF NEW.CENAVELIKO = " +
                                v + " THEN RAISE EXCEPTION 'odbijena cena'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
            conn->executeScript("CREATE TRIGGER dh_refuse BEFORE UPDATE ON ARTIKLI FOR EACH ROW EXECUTE FUNCTION dh_refuse()");
        }
    }
};

}  // namespace

TEST_F(PriceTest, EuroPricesGiveWholesalePricesAtTheTypedRate) {
    struct Case {
        const char* rounding;
        const char* from;
        const char* to;
        double a1, a2, b1;  // wholesale prices after the change
    };
    // Rate 117.12345 is taken as 117.1235: 10 EUR = 1171.235 dinars.
    const Case cases[] = {
        {"Da", "", "ZZZZZZZ", 1171, 50, 145},
        {"Ne", "", "ZZZZZZZ", 1171.24, 50, 144.59},
        {"Da", "A2", "B1", 5, 50, 145},  // the range leaves A1 out
        {"Da", "", "A1", 1171, 50, 7},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rounding) + " " + c.from + ".." + c.to);
        if (n++) conn->execute("DELETE FROM ARTIKLI");
        add({{"001", "A1", 10, 5, 7},
             {"001", "A2", 0, 50, 60},  // no euro price: kept
             {"001", "B1", 1.2345, 7, 8},
             {"002", "A1", 10, 5, 7}});
        Script s;
        s.window("UpisRCenovEUR",
                 [&](WindowView& w) {
                     EXPECT_EQ(w.caption(), "OBRADA CENA (EUR)");
                     EXPECT_EQ(dh::rt::trim(w.value("DOARTIKLA")), "ZZZZZZZ");
                     EXPECT_EQ(w.value("ZAOKRUZI"), "Da");
                     w.set("ODARTIKLA", c.from).set("DOARTIKLA", c.to).set("KURSZACENE", "117.12345");
                     w.set("ZAOKRUZI", c.rounding).press("&OK");
                 })
            .message("nivelaciju na nove cene");
        EXPECT_EQ(runForWarehouse(UpisRCenovEUR, s), dh::ui::RequestCompleted);
        EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "A1"), c.a1);
        EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "A2"), c.a2);
        EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "B1"), c.b1);
        EXPECT_DOUBLE_EQ(price("CENAVELIKO", "002", "A1"), 5) << "another warehouse is not touched";
        EXPECT_DOUBLE_EQ(price("CENAMALO", "001", "A1"), 7) << "retail prices stay";
    }
}

TEST_F(PriceTest, APercentageChangesBothPricesOfTheRange) {
    struct Case {
        double percent;
        const char* rounding;
        bool onlyProducer;
        const char* producer;
        double x1veliko, x1malo, y1veliko, e1veliko;
    };
    const Case cases[] = {
        {10, "Da", false, "", 110, 132, 135, 110},
        {10, "Ne", false, "", 110, 132, 134.58, 110},
        {-100, "Da", false, "", 0, 0, 0, 0},
        {10, "Ne", true, "Alfa", 110, 132, 122.345, 100},   // only Alfa's articles
        {10, "Ne", true, "", 100, 120, 122.345, 110},       // only articles without producer
    };
    // Alfa is a known producer.
    goodstest::inThread([] {
        ASSERT_EQ(ACCESS_BRAND->Open(), dh::db::LevelOk);
        BRAND.clear();
        BRAND.PROIZVODJAC = "Alfa";
        ASSERT_EQ(ACCESS_BRAND->Insert(), dh::db::LevelOk);
        ACCESS_BRAND->Close();
    });
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + " " + c.rounding + " " + c.producer);
        if (n++) conn->execute("DELETE FROM ARTIKLI");
        add({{"001", "X1", 0, 100, 120, "Alfa"}, {"001", "Y1", 0, 122.345, 150, "Beta"}, {"001", "E1", 0, 100, 120}});
        if (c.onlyProducer) PROIZVODJAC = c.producer;
        Script s;
        auto change = [&](WindowView& w) {
            w.set("PROCNIV", c.percent < 0 ? "-100.00" : "10.00").set("ZAOKRUZI", c.rounding).press("&OK");
        };
        s.window("ObradaRCenov", [&](WindowView& w) {
            EXPECT_EQ(w.caption(), "OBRADA TRENUTNOG CENOVNIKA");
            EXPECT_FALSE(w.visible("PROIZVODJAC")) << "the producer shows only with the box ticked";
            if (c.onlyProducer)
                w.set("ZBIRNA", "1");
            else
                change(w);
        });
        if (c.onlyProducer) s.window("ObradaRCenov", [&](WindowView& w) {
            EXPECT_TRUE(w.visible("PROIZVODJAC"));
            change(w);
        });
        s.message("nivelaciju na nove cene");
        EXPECT_EQ(runForWarehouse(ObradaRCenov, s), dh::ui::RequestCompleted);
        EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "X1"), c.x1veliko);
        EXPECT_DOUBLE_EQ(price("CENAMALO", "001", "X1"), c.x1malo);
        EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "Y1"), c.y1veliko);
        EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "E1"), c.e1veliko);
    }
}

// A producer that is not in the producer list opens that list for picking;
// closing it without a pick leaves the dialog open and changes no price.
TEST_F(PriceTest, AnUnknownProducerOpensTheProducerListAndAClosedListChangesNothing) {
    add({{"001", "X1", 0, 100, 120, "Gama"}});
    PROIZVODJAC = "Gama";
    Script s;
    s.window("ObradaRCenov", [](WindowView& w) { w.set("ZBIRNA", "1"); })
        .window("ObradaRCenov", [](WindowView& w) { w.set("PROCNIV", "10.00").press("&OK"); })
        .window("BrowseBrand", [](WindowView& w) { w.press("&Close"); })
        .window("ObradaRCenov", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(runForWarehouse(ObradaRCenov, s), dh::ui::RequestCancelled);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "X1"), 100);
}

// The rounding step fails after the first step changed the range: nothing
// of the change stays, and the user is told which step failed and then that
// the transaction failed.
TEST_F(PriceTest, AFailedStepLeavesEveryPriceAsItWas) {
    add({{"001", "A1", 0, 1000.5, 1200}, {"001", "A2", 0, 100, 120}});
    refuseWholesalePrice(1101);  // 1000.5 x 1.1 = 1100.55 passes, its rounding to 1101 fails
    PROCNIV = 10;
    Script s;
    s.window("ObradaRCenov", [](WindowView& w) { w.press("&OK"); })
        .message([](const dh::rt::Message& m) {
            EXPECT_NE(m.text.find("#B"), std::string::npos) << m.text;
            EXPECT_NE(m.text.find("odbijena cena"), std::string::npos) << m.text;
            return 0;
        })
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.text.rfind("Transaction Error - ", 0), 0u) << m.text;
            EXPECT_NE(m.text.find("odbijena cena"), std::string::npos) << m.text;
            return 0;
        });
    runForWarehouse(ObradaRCenov, s);
    EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "A1"), 1000.5);
    EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "A2"), 100);
    EXPECT_DOUBLE_EQ(price("CENAMALO", "001", "A2"), 120);
}

TEST_F(PriceTest, EveryArticleReturnsToThePriceLists) {
    add({{"001", "A1", 0, 1, 1, "", 1}, {"002", "A1", 0, 1, 1, "", 1}, {"001", "A2", 0, 1, 1}});
    Script s;
    driver.run(SVIUCENOVNIK, s);
    auto cur = conn->query("SELECT COUNT(*) FROM ARTIKLI WHERE LASTUSER <> 0");
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(std::get<int64_t>(cur->value(0)), 0);
}

TEST_F(PriceTest, TheEuroRateOfADayIsTheLatestNotAfterIt) {
    dh::rt::startThread([] {
        ASSERT_EQ(ACCESS_KURS->Open(), 0);
        for (auto [day, rate] : {std::pair{80000, 117.0}, std::pair{80010, 117.5}}) {
            KUR.clear();
            KUR.DATUM = day;
            KUR.KURS = rate;
            ASSERT_EQ(ACCESS_KURS->Insert(), 0);
        }
        ACCESS_KURS->Close();
        EXPECT_EQ(ODREDIKURSEURA(79999), 0);
        EXPECT_EQ(ODREDIKURSEURA(80000), 117.0);
        EXPECT_EQ(ODREDIKURSEURA(80005), 117.0);
        EXPECT_EQ(ODREDIKURSEURA(80010), 117.5);
        EXPECT_EQ(ODREDIKURSEURA(90000), 117.5);
    }).join();
}
