// The price list and the article list prints: what each leaves out, the
// price with VAT, a missing tariff, and the list's query used once.
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/tests/goods_fixture.h"
#include "platform/db/scoped.h"

using dh::ui::Script;
using dh::ui::WindowView;
using goodstest::addArticle;

namespace {

class ArticlePrintTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        // A tariff that is removed after its article was written.
        goodstest::inThread([] {
            dh::db::OpenTables open(ACCESS_PTARIFE);
            PTA.clear();
            PTA.TARIFA = "077";
            ASSERT_EQ(ACCESS_PTARIFE->Insert(), 0);
        });
        addArticle({"001", "A1", "CokoladaX", "020", 100});
        addArticle({"001", "AV", "AVANS KUPCA", "020", 10});
        addArticle({"001", "PV", "PREDAVANSKO", "020", 10});
        addArticle({"001", "LX", "IzbacenX", "020", 10, "", 1});
        addArticle({"001", "NT", "BezTarifeX", "077", 50});
        addArticle({"002", "B1", "DrugiMagacinX", "020", 10});
        goodstest::inThread([] {
            dh::db::OpenTables open(ACCESS_PTARIFE);
            PTA.TARIFA = "077";
            ASSERT_EQ(ACCESS_PTARIFE->Fetch(PTA.PO_TARIFI), 0);
            ASSERT_EQ(ACCESS_PTARIFE->Delete(), 0);
        });
    }
    // Runs a print for warehouse 001; the text of its pages.
    std::string print(void (*proc)()) {
        Script s;
        s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
        driver.run(
            [proc] {
                dh::db::OpenTables open(ACCESS_MAGACINI);
                MAG.SIFRA = "001";
                ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI);
                proc();
            },
            s);
        return driver.reports.empty() ? std::string() : goodstest::reportText(driver.reports.back());
    }
};

}  // namespace

TEST_F(ArticlePrintTest, ThePriceListLeavesOutAdvancesAndExcludedArticlesTheArticleListOnlyAdvances) {
    const std::string prices = print(CenovnikROB);
    EXPECT_NE(prices.find("CENOVNIK"), std::string::npos);
    EXPECT_NE(prices.find("CokoladaX"), std::string::npos);
    EXPECT_NE(prices.find("120.00"), std::string::npos) << prices;
    EXPECT_EQ(prices.find("AVANS KUPCA"), std::string::npos);
    EXPECT_EQ(prices.find("PREDAVANSKO"), std::string::npos);
    EXPECT_EQ(prices.find("IzbacenX"), std::string::npos);
    EXPECT_EQ(prices.find("DrugiMagacinX"), std::string::npos);

    const std::string list = print(IspisArtikalaMagacinaROB);
    EXPECT_NE(list.find("SPISAK ARTIKALA"), std::string::npos);
    EXPECT_NE(list.find("IzbacenX"), std::string::npos);
    EXPECT_EQ(list.find("AVANS KUPCA"), std::string::npos);
    EXPECT_EQ(list.find("PREDAVANSKO"), std::string::npos);
}

TEST_F(ArticlePrintTest, AnArticleWithoutATariffRowPrintsRateZeroAndItsWholesalePrice) {
    const std::string list = print(IspisArtikalaMagacinaROB);
    const size_t at = list.find("BezTarifeX");
    ASSERT_NE(at, std::string::npos) << list;
    // The fields of its line follow its name: tariff, rate, both prices.
    const std::string line = list.substr(at, list.find("Strana", at) - at);
    EXPECT_NE(line.find(" 0.00\n"), std::string::npos) << line;
    EXPECT_EQ(line.find("60.00"), std::string::npos) << line;
    EXPECT_NE(line.find("50.00"), line.rfind("50.00")) << line;
}

TEST_F(ArticlePrintTest, TheListsQueryLimitsOneReportOnly) {
    QUERYRESULT = "UPPER(ART:ARTIKAL) = 'A1'";
    const std::string limited = print(CenovnikROB);
    EXPECT_NE(limited.find("CokoladaX"), std::string::npos);
    EXPECT_EQ(limited.find("BezTarifeX"), std::string::npos);
    EXPECT_EQ(QUERYRESULT.get().find_first_not_of(' '), std::string::npos);
    const std::string all = print(CenovnikROB);
    EXPECT_NE(all.find("BezTarifeX"), std::string::npos);
}
