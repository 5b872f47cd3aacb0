// Library start and stop: the error handler and INI manager in force, the
// table managers that take the handler, and the libraries started and
// stopped with this one. This program links no incoming-costing or shop
// library, so it registers stand-ins under their names that record their
// calls; the stand-in costline starts partnerbook again from its start, as
// the real one does. The start flags are process-wide and set once, so each
// case runs in a child process of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partnerbook.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"
#include "platform/rt/threads.h"
#include "platform/testing/fixture_support.h"

namespace {

// What the stand-ins were called with, in order.
std::vector<dh::testing::LibraryCall>& calls = dh::testing::libraryCalls();

void COSTLINE_INIT(dh::rt::ErrorClass* e, dh::rt::IniManager* i) {
    calls.push_back({"costline:init", e, i});
    PARTNERBOOK_INIT(e, i);  // the mutual start
}
void COSTLINE_KILL() {
    calls.push_back({"costline:kill"});
    PARTNERBOOK_KILL();
}
void SHOPLINE_INIT(dh::rt::ErrorClass* e, dh::rt::IniManager* i) { calls.push_back({"shopline:init", e, i}); }
void SHOPLINE_KILL() { calls.push_back({"shopline:kill"}); }

DH_EXPORT_LIBRARY(costline, COSTLINE_INIT, COSTLINE_KILL);
DH_EXPORT_LIBRARY(shopline, SHOPLINE_INIT, SHOPLINE_KILL);

using dh::testing::childAnswer;
using dh::testing::libraryCallNames;

class PartnerbookStart : public dh::testing::ChildProcessTest {};

dh::ui::Library& lib() { return dh::partnerbook::Library(); }

}  // namespace

TEST_F(PartnerbookStart, FirstStartTakesTheCallersObjectsAndStartsBothLibrariesOnce) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1, e2;
                    static dh::rt::IniManager i1, i2;
                    PARTNERBOOK_INIT(&e1, &i1);
                    PARTNERBOOK_INIT(&e2, &i2);  // changes nothing, starts nothing
                    const bool objects = &lib().Errors() == &e1 && &lib().Ini() == &i1;
                    const bool started = libraryCallNames() == std::vector<std::string>{"costline:init", "shopline:init"};
                    const bool passedOn = calls.size() == 2 && calls[0].errors == &e1 && calls[0].ini == &i1 &&
                                          calls[1].errors == &e1 && calls[1].ini == &i1;
                    childAnswer(objects && started && passedOn);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(PartnerbookStart, NullArgumentsKeepTheOwnObjectsAndArePassedOnAsNull) {
    EXPECT_EXIT(({
                    dh::rt::ErrorClass* own = &lib().Errors();
                    bool handlerGiven = false;
                    dh::rt::startThread([&] {
                        PARTNERBOOK_INIT(nullptr, nullptr);
                        handlerGiven = ACCESS_NAZIVI->Errors() == own && ACCESS_SKPROMET->Errors() == own;
                    }).join();
                    const std::string file = lib().Ini().FileName().filename().string();
                    const bool nulls = calls.size() == 2 && !calls[0].errors && !calls[0].ini && !calls[1].errors &&
                                       !calls[1].ini;
                    childAnswer(&lib().Errors() == own && file == "partnerbook.INI" && handlerGiven && nulls);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(PartnerbookStart, OnlyTheIniManagerGivenKeepsTheOwnHandler) {
    EXPECT_EXIT(({
                    dh::rt::ErrorClass* own = &lib().Errors();
                    static dh::rt::IniManager i1;
                    PARTNERBOOK_INIT(nullptr, &i1);
                    childAnswer(&lib().Errors() == own && &lib().Ini() == &i1 && calls.size() == 2 && !calls[0].errors &&
                           calls[0].ini == &i1);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(PartnerbookStart, StartGivesTheHandlerToTheCallingThreadsTableManagersOnly) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1;
                    bool mine = false, other = false;
                    dh::rt::startThread([&] {
                        PARTNERBOOK_INIT(&e1, nullptr);
                        mine = ACCESS_NAZIVI->Errors() == &e1 && ACCESS_SKPROMET->Errors() == &e1 &&
                               ACCESS_NALOZIS->Errors() == &e1 && ACCESS_ANALITIK->Errors() == &e1 &&
                               ACCESS_SKPROMETALIAS->Errors() == &e1;
                    }).join();
                    dh::rt::startThread([&] { other = ACCESS_NAZIVI->Errors() != &e1; }).join();
                    childAnswer(mine && other);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(PartnerbookStart, StopWithoutStartStopsBothLibrariesOnceAndALaterStartRunsInFull) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1;
                    PARTNERBOOK_KILL();  // costline's stop calls back: no second round
                    PARTNERBOOK_KILL();
                    PARTNERBOOK_INIT(&e1, nullptr);
                    childAnswer(libraryCallNames() == std::vector<std::string>{"costline:kill", "shopline:kill", "costline:init",
                                                               "shopline:init"} &&
                           &lib().Errors() == &e1 && lib().Stopped());
                }),
                ::testing::ExitedWithCode(0), "");
}
