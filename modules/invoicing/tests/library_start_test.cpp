// The invoicing library's start and stop: the first start takes the caller's
// error handler and INI manager (a null keeps the library's own, on
// billbook.INI) and gives the handler to the starting thread's managers of
// the library's tables; later starts change nothing. The start flags are
// process-wide, so each case runs in a child process of its own.
#include <gtest/gtest.h>

#include <string>

#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "datalib/tables/invoices/invoices_tables.h"
#include "modules/invoicing/billbook.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"
#include "platform/rt/threads.h"
#include "platform/testing/fixture_support.h"

namespace {

using dh::testing::childAnswer;

class BillbookStart : public dh::testing::ChildProcessTest {};

dh::ui::Library& lib() { return dh::billbook::Library(); }

}  // namespace

TEST_F(BillbookStart, FirstStartTakesTheCallersObjectsAndGivesTheHandlerToItsTables) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1, e2;
                    static dh::rt::IniManager i1, i2;
                    bool given = false;
                    dh::rt::startThread([&] {
                        BILLBOOK_INIT(&e1, &i1);
                        BILLBOOK_INIT(&e2, &i2);  // changes nothing
                        given = ACCESS_RACUNI->Errors() == &e1 && ACCESS_clan22->Errors() == &e1 &&
                                ACCESS_SWIFT->Errors() == &e1 && ACCESS_KLAUZULA->Errors() == &e1 &&
                                ACCESS_FAKTURE->Errors() == &e1;
                    }).join();
                    childAnswer(given && &lib().Errors() == &e1 && &lib().Ini() == &i1 && lib().Started());
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(BillbookStart, NullArgumentsKeepTheOwnObjects) {
    EXPECT_EXIT(({
                    dh::rt::ErrorClass* own = &lib().Errors();
                    BILLBOOK_INIT(nullptr, nullptr);
                    BILLBOOK_KILL();
                    const std::string file = lib().Ini().FileName().filename().string();
                    childAnswer(&lib().Errors() == own && file == "billbook.INI" && lib().Stopped());
                }),
                ::testing::ExitedWithCode(0), "");
}
