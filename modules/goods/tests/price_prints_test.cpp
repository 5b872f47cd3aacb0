// The prints of the price tools on both engines: the euro price list with
// its dinar column at today's rate and its left-out articles, the special
// price list of a kind, and the copies print without advance payments.
#include <gtest/gtest.h>

#include <string>

#include "datalib/system/partners.h"
#include "datalib/tables/goods/price_kinds.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/price_list_copies.h"
#include "modules/goods/price_updates.h"
#include "modules/goods/price_kind_windows.h"
#include "modules/goods/tests/price_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

// Articles of "001" (tariff 020, 20 %): E1 with a euro price, E2 without,
// "AVANS" in the name of E3, E4 left out of the price lists; today's euro
// rate 117.5.
class PricePrintTest : public PriceListTest {
protected:
    void SetUp() override {
        PriceListTest::SetUp();
        add({"001"}, {{.mag = "001", .art = "E1", .naziv = "EvroRobaX", .eur = 10, .malo = 12},
                      {.mag = "001", .art = "E2", .naziv = "BezEvraX"},
                      {.mag = "001", .art = "E3", .naziv = "uplata Avans kupca", .eur = 5},
                      {.mag = "001", .art = "E4", .naziv = "IzbacenX", .eur = 5, .lastUser = 1}});
        conn->execute("UPDATE ARTIKLI SET TARIFA = '020'");
        goodstest::inThread([] {
            dh::db::OpenTables open(ACCESS_KURS);
            KUR.clear();
            KUR.DATUM = dh::rt::today();
            KUR.KURS = 117.5;
            ASSERT_EQ(ACCESS_KURS->Insert(), 0);
        });
    }
    std::string print(dh::ui::Procedure p) {
        Script s;
        s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
        inWarehouse("001", p, s);
        return driver.reports.empty() ? std::string() : goodstest::reportText(driver.reports.back());
    }
};

}  // namespace

TEST_F(PricePrintTest, TheEuroPriceListShowsDinarsAtTodaysRate) {
    const std::string text = print(CenovnikROBEUR);
    EXPECT_NE(text.find("CENOVNIK (EUR)"), std::string::npos) << text;
    EXPECT_NE(text.find("117.5000"), std::string::npos) << text;
    EXPECT_NE(text.find("EvroRobaX"), std::string::npos);
    EXPECT_NE(text.find("1,175.00"), std::string::npos) << text;
    EXPECT_NE(text.find("20.00"), std::string::npos) << "the VAT rate of the tariff";
    EXPECT_EQ(text.find("BezEvraX"), std::string::npos);
    EXPECT_EQ(text.find("Avans"), std::string::npos);
    EXPECT_EQ(text.find("IzbacenX"), std::string::npos);
}

TEST_F(PricePrintTest, TheSpecialPriceListPrintsTheKindsPricesOfTheWarehouse) {
    goodstest::inThread([] {
        dh::db::OpenTables open(ACCESS_CENEVRS, ACCESS_ARTCENEV);
        CENV.clear();
        CENV.SHVRSTE = 3;
        CENV.NAZIV = "Akcija leto";
        ASSERT_EQ(ACCESS_CENEVRS->Insert(), 0);
        ARTV.clear();
        ARTV.SHVRSTE = 3;
        ARTV.SIFRAMAG = "001";
        ARTV.ARTIKAL = "E2";
        ARTV.NAZIV = "Posebno ime";
        ARTV.CENA = 77;
        ASSERT_EQ(ACCESS_ARTCENEV->Insert(), 0);
    });
    const std::string text = print([] {
        dh::db::OpenTables open(ACCESS_CENEVRS);
        CENV.SHVRSTE = 3;
        ACCESS_CENEVRS->Fetch(CENV.PO_SHVRSTE);
        IspisPosebnogCenR();
    });
    EXPECT_NE(text.find("Akcija leto"), std::string::npos) << text;
    EXPECT_NE(text.find("Posebno ime"), std::string::npos) << "the stored name";
    EXPECT_NE(text.find("77.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("EvroRobaX"), std::string::npos);
}

TEST_F(PricePrintTest, TheCopiesPrintLeavesOutAdvancePayments) {
    Script s;
    s.window("KreirajKopijuRCenov", [](WindowView& w) { w.press("&OK"); });
    inWarehouse("001", KreirajKopijuRCenov, s);
    const std::string text = print(IspisKopijeRCenov);
    EXPECT_NE(text.find("KOPIJA CENOVNIKA MAGACINA"), std::string::npos) << text;
    EXPECT_NE(text.find("EvroRobaX"), std::string::npos);
    EXPECT_NE(text.find("12,00"), std::string::npos) << "the retail price with a decimal comma";
    EXPECT_EQ(text.find("Avans"), std::string::npos);
}
