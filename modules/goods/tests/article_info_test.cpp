// The catalogue pick list and the article-information list and form on both
// engines: the pick list keeps to warehouse "099", the information list
// shows the catalogue row's barcode and name (empty without one), and the
// form looks the code up in the catalogue, opening the pick list when it is
// missing.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/article_info.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/article_info.h"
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

}  // namespace
