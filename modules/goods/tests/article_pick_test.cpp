// The article pick list of the goods-voucher line forms (IzaberiArtikalROB).
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/partners/sal_support.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

class ArticlePickTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        addWarehouse("001", "Glavni magacin");
        addWarehouse("099", "Katalog");
        addTariff("001", 20);
        addArticle("001", "A1", "ŠEĆER KRISTAL", "001", 95.5, "8600001000011");
        addArticle("001", "B2", "BRAŠNO T-500", "007", 60, "8600002000028");
        addArticle("001", "C3", "SO KUHINJSKA", "001", 30, "8600003000035");
        addArticle("099", "Z9", "KATALOŠKI", "001", 1);
    }
};

TEST_F(ArticlePickTest, ListsTheWarehouseArticlesWithTariffRateAndPicksOne) {
    Script s;
    s.window("IzaberiArtikalROB", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZABERI ARTIKAL");
        EXPECT_EQ(w.value("MAG:SIFRA"), "001");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 3u);  // the catalogue row stays out
        EXPECT_EQ(rows[0][0], "A1");
        EXPECT_EQ(rows[0][2], "ŠEĆER KRISTAL");
        EXPECT_NE(rows[0][5].find("20.00"), std::string::npos);
        EXPECT_EQ(rows[1][5], "");  // tariff 007 has no rate row
        w.doubleClick(2);
    });
    const int response = driver.run(inWarehouse("001", [] {
                                        IzaberiArtikalROB();
                                        EXPECT_EQ(ART.ARTIKAL.clipped(), "C3");
                                        EXPECT_EQ(ART.SIFRAMAG.clipped(), "001");
                                    }),
                                    s, dh::ui::SelectRecord);
    EXPECT_EQ(response, 1);
}

TEST_F(ArticlePickTest, NameTabKeepsNamesContainingTheTypedTextInAnyCase) {
    Script s;
    s.window("IzaberiArtikalROB", [](WindowView& w) {
        w.tab(1);
        w.locate("ŠN");
    });
    s.window("IzaberiArtikalROB", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.rows()[0][0], "B2");
        w.locate("");
    });
    s.window("IzaberiArtikalROB", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 3u);
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(inWarehouse("001", IzaberiArtikalROB), s, dh::ui::SelectRecord), 2);
}

TEST_F(ArticlePickTest, CatalogueRowsShowOnlyForTheCatalogueWarehouse) {
    Script s;
    s.window("IzaberiArtikalROB", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.rows()[0][0], "Z9");
        w.press("&Close");
    });
    driver.run(inWarehouse("099", IzaberiArtikalROB), s, dh::ui::SelectRecord);
}

TEST_F(ArticlePickTest, ViewModeOffersNoChangesAndRunsNoForm) {
    bool formRan = false;
    dh::partnerbook::ReplaceExported("UpdateArtikliROB", [&] { formRan = true; });
    Script s;
    s.window("IzaberiArtikalROB", [](WindowView& w) {
        EXPECT_FALSE(w.visible("&Insert") && w.enabled("&Insert"));
        w.press("&View");
    });
    s.window("IzaberiArtikalROB", [](WindowView& w) { w.press("&Close"); });
    driver.run(inWarehouse("001", IzaberiArtikalROB), s, dh::ui::ViewRecord);
    EXPECT_FALSE(formRan);
}

TEST_F(ArticlePickTest, InsertPrimesTheListedWarehouse) {
    std::string primed;
    dh::partnerbook::ReplaceExported("UpdateArtikliROB", [&] { primed = ART.SIFRAMAG.clipped(); });
    Script s;
    s.window("IzaberiArtikalROB", [](WindowView& w) { w.press("&Insert"); });
    s.window("IzaberiArtikalROB", [](WindowView& w) { w.press("&Close"); });
    driver.run(inWarehouse("001", IzaberiArtikalROB), s);
    EXPECT_EQ(primed, "001");
}

}  // namespace
