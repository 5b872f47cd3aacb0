// The catalogue pick list, the article-information list and form, and the
// list and form of the articles' attribute values, on both engines: the pick
// list keeps to warehouse "099", the lists show the catalogue row (empty
// without one), and the forms look the code up in the catalogue, opening the
// pick list when it is missing.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/article_info.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/article_info.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/tests/goods_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"

using dh::ui::Script;
using dh::ui::WindowView;
using goodstest::addArticle;

namespace {

// Catalogue articles K1 and K2, article A1 of warehouse 001 only, and an
// information row for K2 and one for X9, which has no catalogue row.
class ArticleInfoTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        addArticle({.mag = "099", .code = "K1", .name = "ČOKOLADA", .barcode = "8600001000011"});
        addArticle({.mag = "099", .code = "K2", .name = "BRAŠNO", .barcode = "8600002000028"});
        addArticle({.mag = "001", .code = "A1", .name = "AJVAR"});
        goodstest::inThread([] {
            dh::db::OpenTables open(ACCESS_ARTINFO);
            ASSERT_EQ(open.MakeUsable(), 0);
        });
        conn->execute("INSERT INTO ARTINFO (ARTIKAL, NAPOMENA) VALUES ('K2', 'Tip 500'), ('X9', 'Bez kataloga')");
    }
    int64_t count(const std::string& sql) {
        auto cur = conn->query(sql);
        EXPECT_TRUE(cur->next());
        return std::get<int64_t>(cur->value(0));
    }
};

TEST_F(ArticleInfoTest, CatalogueListKeepsToTheCatalogueAndPicksInEachOrder) {
    // (tab, first code shown)
    const std::vector<std::pair<int, std::string>> cases = {{0, "K2"}, {1, "K1"}, {2, "K1"}};
    for (const auto& [tab, first] : cases) {
        Script s;
        s.window("SviArtikli", [tab = tab, first = first](WindowView& w) {
            EXPECT_EQ(w.caption(), "SVI ARTIKLI");
            w.tab(tab);
        });
        s.window("SviArtikli", [first = first](WindowView& w) {
            const auto rows = w.rows();
            ASSERT_EQ(rows.size(), 2u) << "warehouse 001 stays out";
            EXPECT_EQ(dh::rt::trim(rows[0][0]), first);
            w.doubleClick(1);
        });
        std::string picked, mag;
        const int response = driver.run(
            [&] {
                dh::db::OpenTables open(ACCESS_ARTIKLI);
                SviArtikli();
                picked = ART.ARTIKAL.clipped();
                mag = ART.SIFRAMAG.clipped();
            },
            s, dh::ui::SelectRecord);
        EXPECT_EQ(response, 1) << "tab " << tab;
        EXPECT_NE(picked, first) << "the second row is picked";
        EXPECT_EQ(mag, "099");
    }
    Script s;
    s.window("SviArtikli", [](WindowView& w) { w.press("&Close"); });
    EXPECT_EQ(driver.run(SviArtikli, s, dh::ui::SelectRecord), 2);
}

TEST_F(ArticleInfoTest, InformationListShowsTheCatalogueRowOrNothing) {
    Script s;
    s.window("BrowseARTINFO", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ARTIKLI INFO");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(dh::rt::trim(rows[0][0]), "K2");
        EXPECT_EQ(dh::rt::trim(rows[0][1]), "8600002000028");
        EXPECT_EQ(dh::rt::trim(rows[0][2]), "BRAŠNO");
        EXPECT_EQ(dh::rt::trim(rows[1][0]), "X9");
        EXPECT_EQ(dh::rt::trim(rows[1][1]), "");
        EXPECT_EQ(dh::rt::trim(rows[1][2]), "");
        w.press("&Close");
    });
    driver.run(BrowseARTINFO, s);
}

TEST_F(ArticleInfoTest, FormSavesACatalogueCodeAndPicksAMissingOne) {
    Script s;
    s.window("BrowseARTINFO", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateARTINFO", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            w.set("AI:ARTIKAL", "A1");  // not in the catalogue
        })
        .window("SviArtikli", [](WindowView& w) { w.cancel(); })
        .window("UpdateARTINFO", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "ARTIKAL:");
            w.set("AI:ARTIKAL", "Q");
        })
        .window("SviArtikli", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            w.tab(2);
        })
        .window("SviArtikli", [](WindowView& w) { w.doubleClick(0); })
        .window("UpdateARTINFO", [](WindowView& w) {
            EXPECT_EQ(w.value("AI:ARTIKAL"), "K1");
            EXPECT_EQ(w.value("ART:NAZIV"), "ČOKOLADA");
            w.set("AI:NAPOMENA", "Mlečna").press("&OK");
        })
        .window("BrowseARTINFO", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 3u);
            EXPECT_EQ(dh::rt::trim(w.rows()[0][2]), "ČOKOLADA");
            w.press("&Close");
        });
    driver.run(BrowseARTINFO, s);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARTINFO WHERE ARTIKAL = 'K1' AND NAPOMENA = 'Mlečna'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARTINFO WHERE ARTIKAL = 'A1'"), 0);
}

// Category C1 with a flag attribute 1 and a number attribute 2; catalogue
// article K1 belongs to it; a value row of K1 made from warehouse "099".
class ArticleValuesTest : public ArticleInfoTest {
protected:
    void SetUp() override {
        ArticleInfoTest::SetUp();
        goodstest::inThread([] {
            dh::db::OpenTables open(ACCESS_KATARTIK, ACCESS_AKAT, ACCESS_AARTIKLI);
            ASSERT_EQ(open.MakeUsable(), 0);
        });
        conn->execute("INSERT INTO KATARTIK (SHKAT, KAT1, KAT2, KAT3, KAT4) VALUES ('C1', 'Slatkiši', 'Čokolade', '', '')");
        conn->execute("INSERT INTO AKAT (SHKAT, RB, OPIS, TIP) VALUES ('C1', 1, 'Posno', 'Oznaka'), ('C1', 2, 'Masa', 'Broj')");
        conn->execute("UPDATE ARTIKLI SET SHKAT = 'C1' WHERE SIFRAMAG = '099' AND ARTIKAL = 'K1'");
    }
};

TEST_F(ArticleValuesTest, ARowIsAddedForACatalogueArticleAndListedWithItsCategory) {
    Script s;
    s.window("BrowseAtArt", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "ATRIBUTI ARTIKALA");
         EXPECT_TRUE(w.rows().empty());
         w.press("&Insert");
     })
        .window("UpdateAARTIKLI", [](WindowView& w) {
            EXPECT_FALSE(w.visible("ATRIBUT1")) << "the panel waits for the article";
            w.set("AAR:ARTIKAL", "K1");
        })
        .window("UpdateAARTIKLI", [](WindowView& w) {
            EXPECT_EQ(w.value("ART:NAZIV"), "ČOKOLADA");
            EXPECT_EQ(w.value("KART:KAT1"), "Slatkiši");
            EXPECT_EQ(w.value("ATRIBUT1"), "Posno");
            EXPECT_TRUE(w.visible("AAR:A1M"));
            EXPECT_TRUE(w.visible("AAR:A2B"));
            EXPECT_FALSE(w.visible("AAR:A1B"));
            w.set("AAR:A2B", "42.50").press("&OK");
        })
        .window("BrowseAtArt", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(dh::rt::trim(w.rows()[0][0]), "K1");
            EXPECT_EQ(dh::rt::trim(w.rows()[0][1]), "ČOKOLADA");
            EXPECT_EQ(dh::rt::trim(w.rows()[0][2]), "") << "the form leaves the category code empty";
            EXPECT_EQ(dh::rt::trim(w.rows()[0][3]), "Slatkiši");
            EXPECT_EQ(dh::rt::trim(w.rows()[0][4]), "Čokolade");
            w.press("&View");
        })
        .window("UpdateAARTIKLI", [](WindowView& w) {
            EXPECT_TRUE(w.visible("ATRIBUT2"));
            EXPECT_TRUE(w.readOnly("AAR:A2B"));
            w.press("&Cancel");
        })
        .window("BrowseAtArt", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseAtArt, s);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AARTIKLI WHERE SIFRAMAG = '099' AND ARTIKAL = 'K1' AND SHKAT = '' "
                    "AND A2B = 42.5"),
              1);
}

TEST_F(ArticleValuesTest, ACodeOutsideTheCatalogueOpensThePickList) {
    Script s;
    s.window("BrowseAtArt", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateAARTIKLI", [](WindowView& w) { w.set("AAR:ARTIKAL", "A1"); })
        .window("SviArtikli", [](WindowView& w) { w.cancel(); })
        .window("UpdateAARTIKLI", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "ARTIKAL");
            w.set("AAR:ARTIKAL", "Z");
        })
        .window("SviArtikli", [](WindowView& w) {
            w.tab(2);
        })
        .window("SviArtikli", [](WindowView& w) { w.doubleClick(1); })
        .window("UpdateAARTIKLI", [](WindowView& w) {
            EXPECT_EQ(w.value("AAR:ARTIKAL"), "K2");
            EXPECT_EQ(w.value("ART:NAZIV"), "BRAŠNO");
            EXPECT_FALSE(w.visible("ATRIBUT1")) << "K2 has no category";
            w.press("&OK");
        })
        .window("BrowseAtArt", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseAtArt, s);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AARTIKLI WHERE SIFRAMAG = '099' AND ARTIKAL = 'K2'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AARTIKLI WHERE ARTIKAL = 'A1'"), 0);
}

// The ledger voucher of inventory voucher 12 of warehouse 1 ("001",
// "I12"): two lines that balance; voucher 13 has a header and no lines.
class PostedInventoryTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        goodstest::inThread([] {
            dh::db::OpenTables open(ACCESS_NALOZI, ACCESS_GKPROMET, ACCESS_INROB);
            ASSERT_EQ(open.MakeUsable(), 0);
        });
        conn->execute("INSERT INTO NALOZI (VRSTA, DOKUMENT, DATUM, OPIS) VALUES ('001', 'I12', 80000, 'Popis'), "
                      "('001', 'I13', 80000, 'Prazan')");
        conn->execute("INSERT INTO GKPROMET (KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, DATUM, MESEC, SIMBOL, "
                      "OPIS, DUGUJE, POTRAZUJE, RECNO) VALUES "
                      "('1', '132', '00001', '001', 'I12', '000000', 80000, 1, 0, 'Višak', 150.25, 0, 'r1'), "
                      "('1', '132', '00002', '001', 'I12', '000000', 80000, 1, 0, 'Manjak', 0, 150.25, 'r2'), "
                      "('1', '132', '00002', '001', 'I99', '000000', 80000, 1, 0, 'Drugi', 0, 7, 'r3')");
    }
    // Opens the view for inventory voucher number of warehouse "1".
    std::function<void()> view(const std::string& number) {
        return [number] {
            INR.clear();
            INR.SIFRA = "1";
            INR.BROJ = number;
            VidiNalogROBI();
        };
    }
};

TEST_F(PostedInventoryTest, ShowsTheLinesAndTotalsOfTheLedgerVoucher) {
    // (inventory number, lines, debit total, balance)
    const std::vector<std::tuple<std::string, size_t, std::string, std::string>> cases = {
        {"12", 2, "150.25", "0.00"}, {"13", 0, "0.00", "0.00"}};
    for (const auto& [number, lines, debit, balance] : cases) {
        Script s;
        s.window("VidiNalogROBI", [&, lines = lines, debit = debit, balance = balance](WindowView& w) {
            EXPECT_EQ(w.caption(), "STAVKE NALOGA");
            EXPECT_EQ(dh::rt::trim(w.value("NAL:VRSTA")), "001");
            EXPECT_EQ(w.rows().size(), lines) << number;
            EXPECT_EQ(dh::rt::trim(w.value("UKSTAVKI")), std::to_string(lines));
            EXPECT_EQ(dh::rt::trim(w.value("UKDUGUJE")), debit);
            EXPECT_EQ(dh::rt::trim(w.value("SALDONALOGA")), balance);
            w.press("&Close");
        });
        driver.run(view(number), s);
    }
}

TEST_F(PostedInventoryTest, AVoucherNeverPostedIsReportedAndNothingOpens) {
    Script s;
    s.message("Izabrani nalog nepostoji u glavnoj knjizi!");
    driver.run(view("14"), s);
}

}  // namespace
