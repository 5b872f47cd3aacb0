// Library start and stop: which error handler and INI manager the windows
// use. The start flags are process-wide and set once, so each case runs in a
// child process of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include "datalib/tables/ledger/ledger_tables.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/tests/master_fixture.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"
#include "platform/rt/threads.h"
#include "platform/ui/library.h"

namespace {

// Exits 0 when check holds, 1 otherwise (the child's answer).
[[noreturn]] void answer(bool check) { _exit(check ? 0 : 1); }

class LedgerStart : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

}  // namespace

TEST_F(LedgerStart, OnlyTheFirstStartTakesEffect) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1, e2;
                    static dh::rt::IniManager i1, i2;
                    LEDGERLINE_INIT(&e1, &i1);
                    LEDGERLINE_INIT(&e2, &i2);
                    answer(&dh::ledgerline::Library().Errors() == &e1 && &dh::ledgerline::Library().Ini() == &i1);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(LedgerStart, NullHandlerKeepsTheLibrarysOwn) {
    EXPECT_EXIT(({
                    dh::rt::ErrorClass* own = &dh::ledgerline::Library().Errors();
                    static dh::rt::ErrorClass e2;
                    static dh::rt::IniManager i1, i2;
                    LEDGERLINE_INIT(nullptr, &i1);
                    LEDGERLINE_INIT(&e2, &i2);
                    answer(&dh::ledgerline::Library().Errors() == own && &dh::ledgerline::Library().Ini() == &i1);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(LedgerStart, StopBeforeStartDoesNotPreventTheStart) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1, e2;
                    LEDGERLINE_KILL();
                    LEDGERLINE_INIT(&e1, nullptr);
                    LEDGERLINE_KILL();
                    LEDGERLINE_INIT(&e2, nullptr);
                    answer(&dh::ledgerline::Library().Errors() == &e1);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(LedgerStart, WithoutStartTheOwnIniFileIsUsed) {
    EXPECT_EXIT(({
                    const std::string file = dh::ledgerline::Library().Ini().FileName().filename().string();
                    answer(file == "ledgerline.INI");
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(LedgerStart, StartGivesItsHandlerToTheCallingThreadsTableManagers) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1;
                    bool mine = false, other = false;
                    dh::rt::startThread([&] {
                        LEDGERLINE_INIT(&e1, nullptr);
                        mine = ACCESS_KLASE->Errors() == &e1 && ACCESS_NALOZIS->Errors() == &e1 &&
                               ACCESS_TRMESTAAlias->Errors() == &e1 && ACCESS_SINTETIKAlias->Errors() == &e1;
                    }).join();
                    // Every other thread keeps the data library's handler.
                    dh::rt::startThread([&] { other = ACCESS_KLASE->Errors() != &e1; }).join();
                    answer(mine && other);
                }),
                ::testing::ExitedWithCode(0), "");
}

// Without any start the windows keep their places in ".\ledgerline.INI"
// under their procedure names (no test of this program starts the library
// outside a child process).
TEST_F(MasterTest, WithoutStartAWindowKeepsItsPlaceInTheLibrarysIniFile) {
    const dh::rt::WindowGeometry g{12, 34, 400, 300};
    dh::ui::Script s;
    s.window("BrowseTRMesta", [&](dh::ui::WindowView& w) { w.move(g).press("&Close"); });
    driver.run(BrowseTRMesta, s);
    dh::rt::IniManager file;
    file.Init(".\\ledgerline.INI");
    const auto kept = file.FetchWindow("BrowseTRMesta");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, g);
    // The next opening starts where the window was left.
    dh::ui::Script again;
    again.window("BrowseTRMesta", [&](dh::ui::WindowView& w) {
        EXPECT_EQ(w.model().geometry, g);
        w.press("&Close");
    });
    driver.run(BrowseTRMesta, again);
}
