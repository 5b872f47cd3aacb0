// Price-list copies on both engines: a copy of a warehouse made twice on one
// day keeps the later prices, and a restore gives back names, euro and
// wholesale prices of the chosen date only, leaving retail prices and newer
// articles alone; a warehouse that does not exist is refused first.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_list_copies.h"
#include "modules/goods/tests/price_fixture.h"
#include "platform/rt/date.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

class CopiesTest : public PriceListTest {
protected:
    void SetUp() override {
        PriceListTest::SetUp();
        add({"001", "002"}, {{.mag = "001", .art = "A1", .naziv = "Stari naziv", .eur = 1, .veliko = 100, .malo = 120},
                             {.mag = "002", .art = "A1", .eur = 2, .veliko = 200, .malo = 240}});
    }
    void copyWarehouse001() {
        Script s;
        s.window("KreirajKopijuRCenov", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "KREIRANJE KOPIJE CENOVNIKA");
            w.press("&OK");
        });
        inWarehouse("001", KreirajKopijuRCenov, s);
    }
    long copies() {
        auto cur = conn->query("SELECT COUNT(*) FROM RCENBAK");
        return cur->next() ? static_cast<long>(std::get<int64_t>(cur->value(0))) : -1;
    }
};

}  // namespace

TEST_F(CopiesTest, ACopyOfTheDayIsReplacedAndARestoreGivesBackItsPrices) {
    copyWarehouse001();
    conn->execute("UPDATE ARTIKLI SET CENAVELIKO = 150 WHERE SIFRAMAG = '001'");
    copyWarehouse001();
    EXPECT_EQ(copies(), 1) << "one copy of the warehouse per day";
    auto cur = conn->query("SELECT CENAVELIKO FROM RCENBAK");
    ASSERT_TRUE(cur->next());
    EXPECT_DOUBLE_EQ(std::get<double>(cur->value(0)), 150);
    cur.reset();  // the reading ends before others write

    // The register changes after the copy; an article is added.
    conn->execute("UPDATE ARTIKLI SET CENAVELIKO = 999, CENAEUR = 9, CENAMALO = 777, NAZIV = 'Novi naziv' "
                  "WHERE SIFRAMAG = '001'");
    add({"001"}, {{.mag = "001", .art = "A2", .veliko = 5}});
    DODATUMA = dh::rt::today();
    Script s;
    s.window("RestoreRCenov", [](WindowView& w) { w.set("MAGACIN", "1").press("&OK"); })
        .message("Cenovnik je uspešno vraćen.");
    driver.run(RestoreRCenov, s);
    EXPECT_DOUBLE_EQ(number("CENAVELIKO", "001", "A1"), 150);
    EXPECT_DOUBLE_EQ(number("CENAEUR", "001", "A1"), 1);
    EXPECT_EQ(text("NAZIV", "001", "A1"), "Stari naziv");
    EXPECT_DOUBLE_EQ(number("CENAMALO", "001", "A1"), 777) << "retail prices stay";
    EXPECT_DOUBLE_EQ(number("CENAVELIKO", "001", "A2"), 5) << "an article newer than the copy stays";
    EXPECT_DOUBLE_EQ(number("CENAVELIKO", "002", "A1"), 200) << "another warehouse stays";
    EXPECT_EQ(dh::goodsrow::MAGACIN.get(), "001");
}

TEST_F(CopiesTest, AMissingWarehouseIsRefusedBeforeAnythingRuns) {
    copyWarehouse001();
    conn->execute("UPDATE ARTIKLI SET CENAVELIKO = 999");
    DODATUMA = dh::rt::today();
    Script s;
    s.window("RestoreRCenov", [](WindowView& w) { w.set("MAGACIN", "777").press("&OK"); })
        .window("BrowseMagaciniROB", [](WindowView& w) { w.press("&Close"); })
        .message("Izabrali ste nepostojeći magacin!")
        .window("RestoreRCenov", [](WindowView& w) { w.press("&Cancel"); });
    driver.run(RestoreRCenov, s);
    EXPECT_DOUBLE_EQ(number("CENAVELIKO", "001", "A1"), 999);
}
