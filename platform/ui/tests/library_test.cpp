// The module library object: only the first start counts, a null argument
// keeps the library's own object, the error handler goes to the calling
// thread's file managers of the library's tables, and every window run
// through it gets its objects and the module's view-mode choice.
#include <gtest/gtest.h>

#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace dh::ui;

namespace {

class Probe : public WindowManager {
public:
    Probe() : WindowManager("Probe", "PROBE") {}
    int Init() override { return 1; }  // never shown
};

}  // namespace

TEST_F(UiTest, LibraryStartsOnceAndKeepsItsOwnObjectsForNullArguments) {
    Library lib("probelib", {"UIGRAD", "NO_SUCH_TABLE"}, ViewModeCalls::AnswerCancelled);
    dh::rt::ErrorClass* own = &lib.Errors();
    EXPECT_EQ(lib.Ini().FileName().filename().string(), "probelib.INI");
    dh::rt::ErrorClass e1, e2;
    dh::rt::IniManager i2;
    lib.Stop();  // a stop before the start prevents nothing
    lib.Start(&e1, nullptr);
    lib.Start(&e2, &i2);
    EXPECT_TRUE(lib.Started());
    EXPECT_TRUE(lib.Stopped());
    EXPECT_EQ(&lib.Errors(), &e1);
    EXPECT_NE(&lib.Errors(), own);
    EXPECT_EQ(lib.Ini().FileName().filename().string(), "probelib.INI") << "the first start passed no INI manager";
    EXPECT_EQ(ACCESS_UIGRAD->Errors(), &e1) << "the calling thread's manager of a listed table";
    EXPECT_NE(ACCESS_UIREGION->Errors(), &e1) << "a table the library does not list";
}

TEST_F(UiTest, LibraryHandsItsObjectsAndViewModeChoiceToEveryWindow) {
    dh::rt::ErrorClass errors;
    dh::rt::IniManager ini;
    for (ViewModeCalls calls : {ViewModeCalls::AnswerCancelled, ViewModeCalls::WithholdForms}) {
        Library lib("probelib", {}, calls);
        lib.Start(&errors, &ini);
        Probe w;
        lib.Run(w);
        EXPECT_EQ(w.Errors, &errors);
        EXPECT_EQ(w.Ini, &ini);
        Browse list("BrowseGradovi", "GRADOVI", UIG);
        lib.Use(list);
        EXPECT_EQ(list.ViewCalls, calls);
        WindowReportUi ui;
        lib.Use(ui);
        EXPECT_EQ(ui.Ini, &ini);
    }
}
