// The windows of the special price lists on both engines: a kind opens its
// prices for the article catalogue, a price is entered through the form
// with its article picked from the warehouse's articles and keeps the
// article's name, and the shop prices are not defined.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/price_kinds.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/price_kind_windows.h"
#include "platform/rt/text.h"
#include "platform/rt/threads.h"
#include "modules/goods/tests/price_fixture.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

// Kind 7 "Akcija"; the catalogue "099" with articles K1 and K2, warehouse
// "001" with article K1.
class SpecialPriceListsTest : public PriceListTest {
protected:
    void SetUp() override {
        PriceListTest::SetUp();
        add({"001", "099"}, {{.mag = "099", .art = "K1", .naziv = "Kafa", .veliko = 10},
                             {.mag = "099", .art = "K2", .naziv = "Keks", .veliko = 10},
                             {.mag = "001", .art = "K1", .naziv = "Kafa u magacinu", .veliko = 10}});
        dh::rt::startThread([] {
            ASSERT_EQ(ACCESS_CENEVRS->Open(), 0);
            CENV.clear();
            CENV.SHVRSTE = 7;
            CENV.NAZIV = "Akcija";
            ASSERT_EQ(ACCESS_CENEVRS->Insert(), 0);
            ACCESS_CENEVRS->Close();
        }).join();
    }
};

}  // namespace

TEST_F(SpecialPriceListsTest, APriceOfTheCatalogueIsEnteredWithAPickedArticle) {
    Script s;
    s.window("VrstePosebnihCen",
             [](WindowView& w) {
                 EXPECT_EQ(w.caption(), "VRSTE POSEBNIH CENOVNIKA");
                 ASSERT_EQ(w.rows().size(), 1u);
                 EXPECT_EQ(dh::rt::trim(w.cell(0, 0)), "007");
                 w.press("ZA JEDINSTVENI");
             })
        .window("PosebniCenJedin",
                [](WindowView& w) {
                    EXPECT_EQ(w.caption(), "POSEBAN CENOVNIK ZA JEDINSTVENI ŠIFARNIK");
                    EXPECT_TRUE(w.rows().empty());
                    EXPECT_FALSE(w.enabled("&ISPIS"));
                    w.press("&Insert");
                })
        .window("UpdateARTCENEV",
                [](WindowView& w) {
                    EXPECT_EQ(w.caption(), "Record Will Be Added");
                    w.set("ARTV:ARTIKAL", "K9");  // not in "099": the pick list opens
                })
        .window("SelectARTROB",
                [](WindowView& w) {
                    ASSERT_EQ(w.rows().size(), 2u) << "the articles of 099 only";
                    w.choose(1).press("&Select");
                })
        .window("UpdateARTCENEV",
                [](WindowView& w) {
                    EXPECT_EQ(dh::rt::trim(w.value("ARTV:ARTIKAL")), "K2");
                    w.set("ARTV:CENA", "12.50").press("&OK");
                })
        .window("PosebniCenJedin",
                [](WindowView& w) {
                    ASSERT_EQ(w.rows().size(), 1u);
                    EXPECT_EQ(dh::rt::trim(w.cell(0, 2)), "Keks");
                    EXPECT_EQ(dh::rt::trim(w.cell(0, 6)), "12.50");
                    EXPECT_EQ(dh::rt::trim(w.cell(0, 7)), "") << "a zero euro price shows blank";
                    w.press("&Close");
                })
        .window("VrstePosebnihCen", [](WindowView& w) { w.press("&Close"); });
    driver.run(VrstePosebnihCen, s);
    auto cur = conn->query("SELECT SHVRSTE, SIFRAMAG, ARTIKAL, CENA, NAZIV FROM ARTCENEV");
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(std::get<int64_t>(cur->value(0)), 7);
    EXPECT_EQ(std::get<std::string>(cur->value(1)), "099");
    EXPECT_EQ(std::get<std::string>(cur->value(2)), "K2");
    EXPECT_EQ(std::get<std::string>(cur->value(4)), "Keks");
    EXPECT_FALSE(cur->next());
}

TEST_F(SpecialPriceListsTest, ShopPricesAreNotDefined) {
    Script s;
    s.window("VrstePosebnihCen", [](WindowView& w) { w.press("ZA PRODAVNICE"); })
        .message("PosebniCenPro")
        .window("VrstePosebnihCen", [](WindowView& w) { w.press("&Close"); });
    driver.run(VrstePosebnihCen, s);
}
