// The VAT period dialog edits ODDATUMA and DODATUMA in place, whichever
// button closes it; the placeholder comparison says it is not defined.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/rt/date.h"
#include "platform/rt/ini.h"

using namespace dh::ui;
using dh::rt::date;

TEST_F(VatTest, PeriodDialogKeepsATypedDateAlsoWhenCancelled) {
    ODDATUMA = date(1, 1, 2024);
    DODATUMA = date(1, 31, 2024);
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ODREDI PERIOD ZA PREGLED");
        w.set("OD DATUMA:", "15.01.24").press("&Cancel");
    });
    EXPECT_EQ(driver.run(OdrediPeriodPDV, s), RequestCancelled);
    EXPECT_EQ(ODDATUMA.get(), date(1, 15, 2024));
    EXPECT_EQ(DODATUMA.get(), date(1, 31, 2024));
}

TEST_F(VatTest, PeriodDialogShowsTheDatesChosenBeforeAndTakesAReversedPeriod) {
    ODDATUMA = date(3, 1, 2024);
    DODATUMA = date(3, 31, 2024);
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) {
        EXPECT_EQ(w.value("OD DATUMA:"), "1/03/24");
        EXPECT_EQ(w.value("DO DATUMA:"), "31/03/24");
        w.set("DO DATUMA:", "01.02.24").press("&OK");
    });
    EXPECT_EQ(driver.run(OdrediPeriodPDV, s), RequestCompleted);
    EXPECT_EQ(DODATUMA.get(), date(2, 1, 2024));
}

TEST_F(VatTest, PeriodDialogCalendarButtonReplacesTheDate) {
    ODDATUMA = date(3, 1, 2024);
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("OD DATUMA ..."); })
        .date(date(4, 10, 2024))
        .window("OdrediPeriodPDV", [](WindowView& w) {
            EXPECT_EQ(w.value("OD DATUMA:"), "10/04/24");
            w.press("&OK");
        });
    EXPECT_EQ(driver.run(OdrediPeriodPDV, s), RequestCompleted);
    EXPECT_EQ(ODDATUMA.get(), date(4, 10, 2024));
}

TEST_F(VatTest, ComparisonWithTheLedgerIsNotDefined) {
    Script s;
    s.message("The Procedure UporediPDVGK has not been defined.");
    EXPECT_EQ(driver.run(UporediPDVGK, s), RequestCancelled);
}

// Without any start the library's windows keep their places in
// ".\taxbook.INI" under their procedure names (no test of this program
// starts the library outside a child process).
TEST_F(VatTest, WithoutStartAWindowKeepsItsPlaceInTheLibrarysIniFile) {
    const dh::rt::WindowGeometry g{21, 43, 420, 200};
    Script s;
    s.window("OdrediPeriodPDV", [&](WindowView& w) { w.move(g).press("&OK"); });
    driver.run(OdrediPeriodPDV, s);
    dh::rt::IniManager file;
    file.Init(".\\taxbook.INI");
    const auto kept = file.FetchWindow("OdrediPeriodPDV");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, g);
}
