// The tax rates: the list in municipality, tariff and date order, and the
// form's rewriting of codes (tariff, accounts), the tariff sign of a new
// rate, the account look-up with its pick list, and the refusal of a second
// rate with the same municipality, tariff and date.
#include <gtest/gtest.h>

#include <string>

#include "datalib/system/partners.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using namespace dh::ui;
using dh::rt::date;
using vattest::addSynthetic;
using vattest::inThread;

namespace {

class TaxRatesTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        inThread([] {
            dh::db::OpenTables open(ACCESS_OPSTINE);
            for (const char* code : {"00", "07"}) {
                OPS.clear();
                OPS.SIFRA = code;
                OPS.NAZIV = std::string("Opština ") + code;
                ASSERT_EQ(ACCESS_OPSTINE->Insert(), 0);
            }
        });
        for (const char* sint : {"021", "470", "270", "000"}) addSynthetic(sint, std::string("Konto ") + sint);
    }
    void addRate(const char* opstina, const char* tarifa, int32_t datum, double stopa, int znak = 1) {
        inThread([&] {
            dh::db::OpenTables open(ACCESS_FKPOREZI);
            FKP.clear();
            FKP.OPSTINA = opstina;
            FKP.TARIFA = tarifa;
            FKP.DATUM = datum;
            FKP.NAZIV = "Stopa";
            FKP.STOPA = stopa;
            FKP.ZNAKTARIFE = static_cast<uint8_t>(znak);
            FKP.SINTVPP = "470";
            ASSERT_EQ(ACCESS_FKPOREZI->Insert(), 0);
        });
    }
};

}  // namespace

TEST_F(TaxRatesTest, RatesOfOneTariffAreListedOldestFirstWithBlankAccountsBlank) {
    addRate("00", "001", date(1, 1, 2024), 20);
    addRate("00", "001", date(1, 1, 2018), 18);
    addRate("00", "002", date(1, 1, 2018), 10);
    Script s;
    s.window("PoreskeStopeFKP", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "PORESKE STOPE");
        ASSERT_EQ(w.rows().size(), 3u);
        EXPECT_EQ(w.cell(0, 0), "001");
        EXPECT_EQ(w.cell(0, 1), "1.01.2018");
        EXPECT_EQ(w.cell(0, 3), "18.00");
        EXPECT_EQ(w.cell(1, 1), "1.01.2024");
        EXPECT_EQ(w.cell(2, 0), "002");
        EXPECT_EQ(w.cell(0, 4), "470");
        EXPECT_EQ(w.cell(0, 5), "");
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(PoreskeStopeFKP, s), RequestCompleted);
}

TEST_F(TaxRatesTest, ANewRateGetsItsCodesWrittenOutAndItsTariffSign) {
    Script s;
    s.window("PoreskeStopeFKP", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdateStopeFKP", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "Adding a FKPOREZI Record");
        w.set("OPŠTINA:", "7").set("TARIFA:", "5");
        w.set("DATUM:", "01.01.2024").set("NAZIV:", "Opšta").set("STOPA %", "20");
        w.set("Realizacija veleprodaja", "21").set("Realizacija maloprodaja", "").set("Odbitak", "270");
    });
    s.window("UpdateStopeFKP", [](WindowView& w) {
        EXPECT_EQ(w.value("OPŠTINA:"), "07");
        EXPECT_EQ(w.value("TARIFA:"), "005");
        EXPECT_EQ(w.value("ZNAK TARIFE"), "5");
        EXPECT_EQ(w.value("Realizacija veleprodaja"), "021");
        EXPECT_EQ(w.value("Realizacija maloprodaja"), "000");
        w.press("&OK");
    });
    s.window("PoreskeStopeFKP", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        w.press("&Close");
    });
    driver.run(PoreskeStopeFKP, s);
    EXPECT_EQ(scalarSql("SELECT TARIFA FROM FKPOREZI"), "005");
    EXPECT_EQ(numberSql("SELECT ZNAKTARIFE FROM FKPOREZI"), 5);
    EXPECT_EQ(scalarSql("SELECT SINTVPP FROM FKPOREZI"), "021");
    EXPECT_EQ(scalarSql("SELECT SINTMPP FROM FKPOREZI"), "000");
}

TEST_F(TaxRatesTest, AMissingAccountOpensThePickListAndACancelKeepsTheFormOpen) {
    Script s;
    s.window("PoreskeStopeFKP", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdateStopeFKP", [](WindowView& w) { w.set("Odbitak", "999"); });
    s.window("BrowseSintetike", [](WindowView& w) { w.press("&Close"); });
    s.window("UpdateStopeFKP", [](WindowView& w) {
        EXPECT_EQ(w.focused(), "Odbitak");
        w.set("Odbitak", "1");
    });
    s.window("BrowseSintetike", [](WindowView& w) { w.locate("270").press("&Select"); });
    s.window("UpdateStopeFKP", [](WindowView& w) {
        EXPECT_EQ(w.value("Odbitak"), "270");
        w.press("&Cancel");
    });
    s.message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes));
    s.window("PoreskeStopeFKP", [](WindowView& w) { w.press("&Close"); });
    driver.run(PoreskeStopeFKP, s);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FKPOREZI"), 0);
}

TEST_F(TaxRatesTest, ChangingTheTariffOfARateKeepsItsSignAndASecondRateOfTheSameDayIsRefused) {
    addRate("00", "001", date(1, 1, 2024), 20, 1);
    addRate("00", "002", date(1, 1, 2024), 10, 2);
    Script s;
    s.window("PoreskeStopeFKP", [](WindowView& w) { w.choose(1).press("&Change"); });
    s.window("UpdateStopeFKP", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "Changing a FKPOREZI Record");
        w.set("TARIFA:", "3");
        w.press("&OK");
    });
    s.window("PoreskeStopeFKP", [](WindowView& w) { w.choose(0).press("&Change"); });
    s.window("UpdateStopeFKP", [](WindowView& w) { w.set("TARIFA:", "3").press("&OK"); });
    s.message([](const dh::rt::Message&) { return 0; });
    s.window("UpdateStopeFKP", [](WindowView& w) { w.press("&Cancel"); });
    s.message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes));
    s.window("PoreskeStopeFKP", [](WindowView& w) { w.press("&Close"); });
    driver.run(PoreskeStopeFKP, s);
    EXPECT_EQ(numberSql("SELECT ZNAKTARIFE FROM FKPOREZI WHERE TARIFA = '003'"), 2);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FKPOREZI WHERE TARIFA = '001'"), 1);
}
