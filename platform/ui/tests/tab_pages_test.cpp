// Controls on tab pages: OnTab places the controls added after it on a page
// of a sheet; only the chosen page's controls take input, get the focus or
// answer their keys; Select brings a control's page to the front; the
// scripted driver tells the page of a control and refuses to act on one
// whose page is not shown. No database is touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/scripted_driver.h"

using namespace dh::ui;

namespace {

// An article-like form: "Naziv:" on the first page; "Poreklo:" and the
// button "UKLONI" (key F5) on the second; "&OK" below the pages. OK is
// refused while "Poreklo:" is blank, the way a form refuses a field.
class Paged : public WindowManager {
public:
    Paged() : WindowManager("TestPaged", "Form PAGED") {
        sheet = AddSheet({"&1) General", "&2) Ostalo"});
        OnTab(sheet, 0);
        naziv = AddEntry("Naziv:", Binding::of(nazivValue, "naziv"), "@s20");
        OnTab(sheet, 1);
        poreklo = AddEntry("Poreklo:", Binding::of(porekloValue, "poreklo"), "@s20");
        ukloni = AddButton("UKLONI", key::F5);
        EndTab();
        ok = AddButton("&OK");
    }
    bool translate(const Input& in, Event& e) { return Translate(in, e); }
    int nextFocusable(int from) const { return NextFocusable(from); }

    void TakeAccepted(int control) override {
        if (control == ukloni) ++removed;
        if (control != ok) return;
        if (porekloValue.empty()) Select(poreklo);  // refused: the field is shown
        else Close(RequestCompleted);
    }
    void TakeNewSelection(int control) override {
        if (control == sheet) tabsChosen.push_back(C(sheet).value);
    }
    void TakeAlertKey(int keyCode, int) override { alerts.push_back(keyCode); }

    std::string nazivValue, porekloValue;
    int sheet = 0, naziv = 0, poreklo = 0, ukloni = 0, ok = 0;
    int removed = 0;
    std::vector<std::string> tabsChosen;
    std::vector<int> alerts;
};

Input tabInput(int sheet, int index) {
    Input in;
    in.kind = Input::Tab;
    in.control = sheet;
    in.index = index;
    return in;
}

Input valueInput(int control, std::string text) {
    Input in;
    in.kind = Input::Value;
    in.control = control;
    in.text = std::move(text);
    return in;
}

}  // namespace

TEST(TabPages, OnTabPlacesEntriesWithTheirPromptsUntilEndTab) {
    Paged w;
    const WindowModel& m = w.Model();
    EXPECT_EQ(w.C(w.naziv).sheet, w.sheet);
    EXPECT_EQ(w.C(w.naziv).page, 0);
    EXPECT_EQ(w.C(w.naziv - 1).kind, ControlKind::Prompt);
    EXPECT_EQ(w.C(w.naziv - 1).page, 0) << "the prompt goes with its entry";
    EXPECT_EQ(w.C(w.poreklo).page, 1);
    EXPECT_EQ(w.C(w.ukloni).page, 1);
    EXPECT_EQ(w.C(w.ok).sheet, 0);
    EXPECT_EQ(w.C(w.ok).page, -1);
    EXPECT_EQ(w.C(w.sheet).sheet, 0);
    EXPECT_NE(m.describe().find("on page 1 of #" + std::to_string(w.sheet)), std::string::npos);

    EXPECT_THROW(w.OnTab(w.ok, 0), std::invalid_argument);
    EXPECT_THROW(w.OnTab(w.sheet, 2), std::invalid_argument);
    EXPECT_THROW(w.OnTab(w.sheet, -1), std::invalid_argument);
    EXPECT_THROW(w.OnTab(99, 0), std::invalid_argument);
    EXPECT_EQ(w.C(w.AddButton("&Help")).sheet, 0) << "a refused OnTab leaves the window's scope alone";
}

TEST(TabPages, ShownPageFollowsTheChosenTabAndTheSheetsAbove) {
    // An outer sheet whose second page holds an inner sheet with two pages.
    WindowManager w("TestNested", "Nested");
    const int outer = w.AddSheet({"A", "B"});
    const int top = w.AddButton("TOP");
    w.OnTab(outer, 1);
    const int inner = w.AddSheet({"B1", "B2"});
    w.OnTab(inner, 1);
    const int deep = w.AddButton("DEEP");
    w.OnTab(outer, 0);
    const int first = w.AddButton("FIRST");

    struct Case {
        std::string outer, inner;
        bool innerHidden;
        bool top, first, innerShown, deep;
    };
    const std::vector<Case> cases{
        {"0", "0", false, true, true, false, false},
        {"0", "1", false, true, true, false, false},  // inner page chosen, but the outer hides it
        {"1", "0", false, true, false, true, false},
        {"1", "1", false, true, false, true, true},
        {"1", "1", true, true, false, true, false},   // a hidden sheet hides its pages
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("outer " + c.outer + " inner " + c.inner + (c.innerHidden ? " hidden" : ""));
        w.C(outer).value = c.outer;
        w.C(inner).value = c.inner;
        w.Hide(inner, c.innerHidden);
        EXPECT_EQ(w.OnShownPage(top), c.top);
        EXPECT_EQ(w.OnShownPage(first), c.first);
        EXPECT_EQ(w.OnShownPage(inner), c.innerShown);
        EXPECT_EQ(w.OnShownPage(deep), c.deep);
    }

    // Select brings every page above the control to the front.
    w.Hide(inner, false);
    w.C(outer).value = "0";
    w.C(inner).value = "0";
    w.Select(deep);
    EXPECT_EQ(w.C(outer).value, "1");
    EXPECT_EQ(w.C(inner).value, "1");
    EXPECT_EQ(w.Focus(), deep);
    w.Select(top);  // a control of the window moves no tab
    EXPECT_EQ(w.C(outer).value, "1");
}

TEST(TabPages, FindPrefersTheControlOnTheShownPage) {
    WindowManager w("TestSameLabel", "Same label");
    std::string a, b;
    const int sheet = w.AddSheet({"1", "2"});
    w.OnTab(sheet, 0);
    const int onFirst = w.AddEntry("Napomena:", Binding::of(a), "@s10");
    w.OnTab(sheet, 1);
    const int onSecond = w.AddEntry("Napomena:", Binding::of(b), "@s10");
    EXPECT_EQ(w.Find("Napomena:"), onFirst);
    w.C(sheet).value = "1";
    EXPECT_EQ(w.Find("Napomena:"), onSecond);
}

TEST(TabPages, InputReachesOnlyTheShownPage) {
    Paged w;
    Event e;
    EXPECT_EQ(w.nextFocusable(0), w.naziv) << "the first focus is on the first page";
    EXPECT_EQ(w.nextFocusable(w.naziv), 0) << "Enter as Tab does not walk into another page";

    EXPECT_FALSE(w.translate(valueInput(w.poreklo, "Srbija"), e));
    EXPECT_EQ(w.porekloValue, "");
    Input press;
    press.kind = Input::Press;
    press.control = w.ukloni;
    EXPECT_FALSE(w.translate(press, e));
    Input f5;
    f5.kind = Input::Key;
    f5.keyCode = key::F5;
    ASSERT_TRUE(w.translate(f5, e));
    EXPECT_EQ(e.kind, EventKind::AlertKey) << "the key of a button on a hidden page is no press";

    // Choosing the second tab: the tab event, the focus leaves the page
    // that went out of sight, the second page takes input.
    w.Select(w.naziv);
    ASSERT_TRUE(w.translate(tabInput(w.sheet, 1), e));
    EXPECT_EQ(e.kind, EventKind::NewSelection);
    EXPECT_EQ(e.control, w.sheet);
    EXPECT_EQ(w.C(w.sheet).value, "1");
    EXPECT_EQ(w.Focus(), w.poreklo);
    EXPECT_TRUE(w.translate(valueInput(w.poreklo, "Srbija"), e));
    EXPECT_EQ(w.porekloValue, "Srbija");
    ASSERT_TRUE(w.translate(f5, e));
    EXPECT_EQ(e.kind, EventKind::Accepted);
    EXPECT_EQ(e.control, w.ukloni);
    EXPECT_FALSE(w.translate(valueInput(w.naziv, "Sir"), e));
    EXPECT_FALSE(w.translate(tabInput(w.sheet, 2), e)) << "no third tab";
    EXPECT_EQ(w.C(w.sheet).value, "1");
}

struct TabPagesScript : ::testing::Test {
    ScriptedDriver driver;
    std::vector<std::string> failures;
    void SetUp() override {
        driver.onFailure([this](const std::string& what) { failures.push_back(what); });
    }
};

TEST_F(TabPagesScript, DriverTellsThePageAndActsOnlyWhereTheUserCould) {
    std::string naziv, poreklo;
    int removed = 0;
    std::vector<std::string> tabs;
    std::vector<int> alerts;
    auto proc = [&] {
        Paged w;
        w.Run();
        naziv = w.nazivValue;
        poreklo = w.porekloValue;
        removed = w.removed;
        tabs = w.tabsChosen;
        alerts = w.alerts;
    };
    Script s;
    s.window("TestPaged", [](WindowView& w) {
         EXPECT_EQ(w.page("Naziv:"), 0);
         EXPECT_EQ(w.page("Poreklo:"), 1);
         EXPECT_EQ(w.page("&OK"), -1);
         EXPECT_TRUE(w.visible("Naziv:"));
         EXPECT_FALSE(w.visible("Poreklo:"));
         EXPECT_FALSE(w.visible("UKLONI"));
         EXPECT_EQ(w.focused(), "Naziv:");
         w.set("Poreklo:", "X");  // refused: its tab is not shown
         w.set("Naziv:", "Sir").key(key::F5).press("&OK");
     })
        // The refused OK selected the blank field: its page is in front.
        .window("TestPaged", [](WindowView& w) {
            EXPECT_TRUE(w.visible("Poreklo:"));
            EXPECT_FALSE(w.visible("Naziv:"));
            EXPECT_EQ(w.focused(), "Poreklo:");
            EXPECT_EQ(w.value("Naziv:"), "Sir");
            w.tab(0).set("Naziv:", "Mleko");  // the tab chosen in the step opens the page
            EXPECT_TRUE(w.visible("Naziv:"));
            w.tab(1).set("Poreklo:", "Srbija").key(key::F5).press("&OK");
        });
    EXPECT_EQ(driver.run(proc, s), RequestCompleted);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("\"Poreklo:\" is on tab 1, which is not shown"), std::string::npos) << failures[0];
    EXPECT_EQ(naziv, "Mleko");
    EXPECT_EQ(poreklo, "Srbija");
    EXPECT_EQ(removed, 1) << "F5 pressed UKLONI only while its page was shown";
    EXPECT_EQ(alerts, std::vector<int>{key::F5});
    EXPECT_EQ(tabs, (std::vector<std::string>{"0", "1"}));
}

TEST_F(TabPagesScript, ChoosingATabThatIsNotThereFails) {
    Script s;
    s.window("TestPaged", [](WindowView& w) { w.tab(2).tab(-1).close(); });
    driver.run([] { Paged().Run(); }, s);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("no tab 2"), std::string::npos) << failures[0];
}
