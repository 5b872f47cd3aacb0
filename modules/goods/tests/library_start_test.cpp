// Goods library start and stop: the error handler and INI manager in force,
// the table managers that take the handler, and the shop, dispatch-note and
// partner libraries started and stopped with this one. This program links no
// shop or dispatch-note library, so it registers stand-ins under their names
// that record their calls, run once as the real ones do, and (the shop
// library) start and stop the goods library again from their own start and
// stop. The start flags are process-wide and set once, so each case runs in a
// child process of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/goods_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/partners/partnerbook.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"
#include "platform/rt/threads.h"
#include "platform/testing/fixture_support.h"

namespace {

// What the stand-ins were called with, in order.
std::vector<dh::testing::LibraryCall>& calls = dh::testing::libraryCalls();
bool shopStarted = false, shopStopped = false, shipStarted = false, shipStopped = false;

void SHOPLINE_INIT(dh::rt::ErrorClass* e, dh::rt::IniManager* i) {
    if (shopStarted) return;
    shopStarted = true;
    calls.push_back({"shopline:init", e, i});
    GOODSROW_INIT(e, i);  // the mutual start
}
void SHOPLINE_KILL() {
    if (shopStopped) return;
    shopStopped = true;
    calls.push_back({"shopline:kill"});
    GOODSROW_KILL();
}
void SHIPNOTE_INIT(dh::rt::ErrorClass* e, dh::rt::IniManager* i) {
    if (shipStarted) return;
    shipStarted = true;
    calls.push_back({"shipnote:init", e, i});
}
void SHIPNOTE_KILL() {
    if (shipStopped) return;
    shipStopped = true;
    calls.push_back({"shipnote:kill"});
}

DH_EXPORT_LIBRARY(shopline, SHOPLINE_INIT, SHOPLINE_KILL);
DH_EXPORT_LIBRARY(shipnote, SHIPNOTE_INIT, SHIPNOTE_KILL);

using dh::testing::childAnswer;
using dh::testing::libraryCallNames;

class GoodsrowStart : public dh::testing::ChildProcessTest {};

dh::ui::Library& lib() { return dh::goodsrow::Library(); }
dh::ui::Library& partners() { return dh::partnerbook::Library(); }

}  // namespace

TEST_F(GoodsrowStart, FirstStartTakesTheCallersObjectsAndStartsTheThreeLibrariesOnce) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1, e2;
                    static dh::rt::IniManager i1, i2;
                    GOODSROW_INIT(&e1, &i1);
                    GOODSROW_INIT(&e2, &i2);  // changes nothing, starts nothing
                    const bool objects = &lib().Errors() == &e1 && &lib().Ini() == &i1;
                    const bool started = libraryCallNames() == std::vector<std::string>{"shopline:init", "shipnote:init"};
                    const bool passedOn = calls[0].errors == &e1 && calls[0].ini == &i1 &&
                                          calls[1].errors == &e1 && calls[1].ini == &i1;
                    const bool partnerbook = partners().Started() && &partners().Errors() == &e1 &&
                                             &partners().Ini() == &i1;
                    childAnswer(objects && started && passedOn && partnerbook);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(GoodsrowStart, NullArgumentsKeepTheOwnObjectsAndArePassedOnAsNull) {
    EXPECT_EXIT(({
                    dh::rt::ErrorClass* own = &lib().Errors();
                    dh::rt::ErrorClass* partnersOwn = &partners().Errors();
                    bool handlerGiven = false;
                    dh::rt::startThread([&] {
                        GOODSROW_INIT(nullptr, nullptr);
                        // Tables of this library alone: partnerbook, started next,
                        // gives the tables both use its own handler.
                        handlerGiven = ACCESS_YCENELOG->Errors() == own && ACCESS_RCENBAK->Errors() == own &&
                                       ACCESS_ARTINFO->Errors() == own;
                    }).join();
                    const std::string file = lib().Ini().FileName().filename().string();
                    const bool nulls = calls.size() == 2 && !calls[0].errors && !calls[0].ini && !calls[1].errors &&
                                       !calls[1].ini;
                    childAnswer(&lib().Errors() == own && file == "goodsrow.INI" && handlerGiven && nulls &&
                           partners().Started() && &partners().Errors() == partnersOwn);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(GoodsrowStart, OnlyTheErrorHandlerGivenKeepsTheOwnIniFile) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1;
                    GOODSROW_INIT(&e1, nullptr);
                    const std::string file = lib().Ini().FileName().filename().string();
                    childAnswer(&lib().Errors() == &e1 && file == "goodsrow.INI" && calls[0].errors == &e1 &&
                           !calls[0].ini);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(GoodsrowStart, StopRunsTheStopChainOnceAndALaterStartRunsInFull) {
    EXPECT_EXIT(({
                    static dh::rt::ErrorClass e1;
                    GOODSROW_KILL();  // the shop library's stop calls back: no second round
                    GOODSROW_KILL();
                    const bool partnersStopped = partners().Stopped();
                    GOODSROW_INIT(&e1, nullptr);
                    childAnswer(libraryCallNames() == std::vector<std::string>{"shopline:kill", "shipnote:kill", "shopline:init",
                                                               "shipnote:init"} &&
                           partnersStopped && &lib().Errors() == &e1 && lib().Stopped());
                }),
                ::testing::ExitedWithCode(0), "");
}
