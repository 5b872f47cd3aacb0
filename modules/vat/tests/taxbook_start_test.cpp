// The VAT library's start and stop: which error handler and INI manager its
// windows use, and the values the library shares when it is loaded. The
// start flags are process-wide and set once, so each case runs in a child
// process of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include "datalib/tables/vat/vat_tables.h"
#include "modules/vat/taxbook.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"
#include "platform/rt/text.h"
#include "platform/rt/threads.h"

namespace {

// Exits 0 when check holds, 1 otherwise (the child's answer).
[[noreturn]] void answer(bool check) { _exit(check ? 0 : 1); }

class TaxbookStart : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

}  // namespace

TEST_F(TaxbookStart, OnlyTheFirstStartTakesEffect) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1, e2;
                    static dh::rt::IniManager i1, i2;
                    TAXBOOK_INIT(&e1, &i1);
                    TAXBOOK_INIT(&e2, &i2);
                    answer(&dh::taxbook::Library().Errors() == &e1 && &dh::taxbook::Library().Ini() == &i1);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(TaxbookStart, NullArgumentsKeepTheLibrarysOwnAndStillGiveTheHandlerToTheTables) {
    EXPECT_EXIT(({
                    dh::rt::ErrorClass* own = &dh::taxbook::Library().Errors();
                    bool given = false;
                    dh::rt::startThread([&] {
                        TAXBOOK_INIT(nullptr, nullptr);
                        given = ACCESS_TIPEVID->Errors() == own && ACCESS_POPDVXAlias->Errors() == own &&
                                ACCESS_PDVEVID->Errors() == own;
                    }).join();
                    answer(given && dh::taxbook::Library().Ini().FileName().filename().string() == "taxbook.INI");
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(TaxbookStart, StopBeforeStartOrTwiceDoesNotPreventTheStart) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1;
                    TAXBOOK_KILL();
                    TAXBOOK_KILL();
                    TAXBOOK_INIT(&e1, nullptr);
                    answer(&dh::taxbook::Library().Errors() == &e1 && dh::taxbook::Library().Started());
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(TaxbookStart, SharedValuesHoldTheirLoadValues) {
    EXPECT_EXIT(({
                    answer(dh::taxbook::ODVRSTE.get() == 0 && dh::taxbook::DOVRSTE.get() == 98 &&
                           dh::rt::clip(dh::taxbook::IZABRANIREDEPP.get()).empty() &&
                           dh::taxbook::IZABRANIREDEPP.width() == 5);
                }),
                ::testing::ExitedWithCode(0), "");
}
