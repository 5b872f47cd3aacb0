// The last purchase price UPISIPOSLEDNJUULAZNU on both engines: each article
// takes the date of its latest purchase line in its own warehouse and that
// line's price; articles without such lines keep theirs; a company without
// any purchase line yet runs without a message.
#include <gtest/gtest.h>

#include <string>

#include "modules/goods/price_updates.h"
#include "modules/goods/tests/goods_fixture.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;

namespace {

class LastPurchasePriceTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        for (const char* code : {"A1", "B2", "C3", "D4"}) goodstest::addArticle({"001", code, code, "020", 10, "", 0});
        execSql("UPDATE ARTIKLI SET NABCENA = 1, DATUMZP = 5");
    }
    void purchase(const char* mag, const char* art, int datum, double price) {
        dh::testing::ensureTables({"PRULKALK"});
        execSql("INSERT INTO PRULKALK (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, DATUM, NAB_CENA) "
                "VALUES (0, ?, ?, 'U', '00001', ?, ?, ?)",
                {std::to_string(++rbr_), std::string(mag), std::string(art), int64_t{datum}, price});
    }
    std::string article(const char* art) {
        return scalarSql("SELECT DATUMZP FROM ARTIKLI WHERE SIFRAMAG = '001' AND ARTIKAL = ?", {std::string(art)}) +
               "/" + std::to_string(numberSql("SELECT NABCENA FROM ARTIKLI WHERE SIFRAMAG = '001' AND ARTIKAL = ?",
                                              {std::string(art)}));
    }
    int rbr_ = 0;
};

TEST_F(LastPurchasePriceTest, TheLatestLineOfTheArticlesOwnWarehouseGivesDateAndPrice) {
    purchase("001", "A1", 80000, 7);
    purchase("001", "A1", 80010, 8.5);
    purchase("001", "B2", 80020, 4);
    purchase("001", "B2", 80020, 3);  // two lines of one document on the latest date: the later line
    purchase("002", "C3", 80030, 9);  // another warehouse's line
    purchase("088", "D4", 80030, 9);
    Script s;
    driver.run(UPISIPOSLEDNJUULAZNU, s);
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(article("A1"), "80010/" + std::to_string(8.5));
    EXPECT_EQ(article("B2"), "80020/" + std::to_string(3.0));
    EXPECT_EQ(article("C3"), "5/" + std::to_string(1.0));
    EXPECT_EQ(article("D4"), "5/" + std::to_string(1.0));
}

TEST_F(LastPurchasePriceTest, NoPurchaseLinesYetChangesNothingAndSaysNothing) {
    Script s;
    driver.run(UPISIPOSLEDNJUULAZNU, s);
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(article("A1"), "5/" + std::to_string(1.0));
}

}  // namespace
