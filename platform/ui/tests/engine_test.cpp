// The engine around the pair: a progress run with and without Cancel, two
// list windows in two threads with their own buffers, the placeholder
// procedure, window geometry kept in the INI file, list formats, the
// accept loop's events, and the driver's reaction to a window it did not
// expect.
#include <gtest/gtest.h>

#include <barrier>

#include "datalib/runtime/globals.h"
#include "datalib/runtime/runtime.h"
#include "platform/ui/list_formats.h"
#include "platform/ui/process.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace dh::ui;
using namespace uitest;

TEST_F(UiTest, ProgressRunShowsItsStepsAndEnds) {
    seedTowns(manyTowns(40));
    Script s;  // the progress window is only polled: no step needed
    EXPECT_EQ(driver.run(ObradaGradova, s), RequestCompleted);
    EXPECT_EQ(g_processed, 40);
    auto polls = s.snapshots("ObradaGradova");
    ASSERT_FALSE(polls.empty());
    EXPECT_EQ(polls.front().caption, "OBRADA GRADOVA");
    EXPECT_TRUE(polls.front().progress);
    EXPECT_EQ(polls.back().find("PERCENT")->value, "100%");
    ASSERT_EQ(polls.back().status.size(), 2u);
    EXPECT_EQ(polls.back().status[0].size(), 8u);  // elapsed time "hh:mm:ss"
    EXPECT_TRUE(polls.back().find("Cancel")->enabled);
    int last = -1;
    for (const WindowModel& m : polls) {  // the bar only moves forward
        int v = std::stoi(m.find(m.controls.front().id)->value);
        EXPECT_GE(v, last);
        last = v;
    }
}

TEST_F(UiTest, ProgressRunStopsWhenCancelled) {
    seedTowns(manyTowns(40));
    Script s;
    s.window("ObradaGradova", [](WindowView& w) {
        if (std::stoi(w.control("PERCENT").value) >= 25) w.press("Cancel");
    });
    EXPECT_EQ(driver.run(ObradaGradova, s), RequestCancelled);
    EXPECT_GE(g_processed, 10);
    EXPECT_LT(g_processed, 40);
}

TEST_F(UiTest, ListStartsTheRunForTheHighlightedRow) {
    seedTowns(manyTowns(3));
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.key(key::F5); })  // the button's key
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(g_processed, 3);
}

TEST_F(UiTest, TwoWindowsInTwoThreadsKeepTheirOwnBuffers) {
    seedRegions({{"001", "Bačka"}, {"002", "Srem"}, {"003", "Banat"}});
    std::barrier bothOpen(2);
    std::string pickedA, pickedB;
    int threadA = 0, threadB = 0;
    Script a, b;
    a.window("BrowseRegioni", [&](WindowView& w) {
        threadA = w.model().thread;
        bothOpen.arrive_and_wait();
        w.choose(0).press("&Select");
    });
    b.window("BrowseRegioni", [&](WindowView& w) {
        threadB = w.model().thread;
        bothOpen.arrive_and_wait();
        w.choose(2).press("&Select");
    });
    auto pick = [](std::string& out) {
        return [&out] {
            CallProcedure(BrowseRegioni, SelectRecord);
            out = UIR.SIFRA.clipped() + " " + UIR.NAZIV.clipped();
        };
    };
    auto ra = driver.start(pick(pickedA), a);
    auto rb = driver.start(pick(pickedB), b);
    EXPECT_EQ(ra.join(), RequestCompleted);
    EXPECT_EQ(rb.join(), RequestCompleted);
    EXPECT_NE(threadA, threadB);
    EXPECT_EQ(pickedA, "001 Bačka");
    EXPECT_EQ(pickedB, "003 Banat");
}

TEST_F(UiTest, PlaceholderShowsMessage30AndAnswersCancelled) {
    Script s;
    s.message([](const dh::rt::Message& m) {
        EXPECT_EQ(m.number, 30);
        EXPECT_EQ(m.title, "Procedure not defined");
        EXPECT_EQ(m.text, "The Procedure IspisKategorija has not been defined.");
        return 0;
    });
    EXPECT_EQ(driver.run([] { NotDefined("IspisKategorija"); }, s, ProcessRecord), RequestCancelled);
}

TEST_F(UiTest, GeometryIsKeptUnderTheProcedureName) {
    dh::rt::WindowGeometry g{10, 20, 300, 200, false};
    Script first;
    first.window("BrowseRegioni", [&](WindowView& w) { w.move(g).press("&Close"); });
    driver.run(BrowseRegioni, first);
    ASSERT_NE(dh::datalib::SharedIniManager(), nullptr);
    EXPECT_EQ(dh::datalib::SharedIniManager()->FetchWindow("BrowseRegioni"), g);
    Script second;
    second.window("BrowseRegioni", [&](WindowView& w) {
        EXPECT_EQ(w.model().geometry, g);
        w.press("&Close");
    });
    driver.run(BrowseRegioni, second);
}

TEST_F(UiTest, ListFormatsAreSavedPerTabAndOfferedInThePopup) {
    seedTowns(manyTowns(2));
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) {
         w.columns("9,40,3,12,2").popup("Save List Format", {}, "Široko");
     })
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseGradovi, s);
    Script again;
    again.window("BrowseGradovi", [](WindowView& w) {
             EXPECT_EQ(w.list().columns[1].width, 30);
             w.popup("List Format: Široko");
         })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.list().columns[1].width, 40);
            w.tab(1);
        })
        .window("BrowseGradovi", [](WindowView& w) {
            // The second tab keeps layouts of its own.
            for (const PopupItem& p : w.list().popup) EXPECT_NE(p.text, "List Format: Široko");
            w.press("&Close");
        });
    driver.run(BrowseGradovi, again);
    ListFormatManager m("uitest", "BrowseGradovi");
    EXPECT_EQ(m.Load("SortOrder1", "Široko"), "9,40,3,12,2");
}

namespace {

// A window with a timer, a user event, an alert key and a busy phase.
class EventWindow : public WindowManager {
public:
    explicit EventWindow(std::vector<std::string>& log) : WindowManager("EventWindow", "DOGAĐAJI"), log_(log) {
        entry_ = AddEntry("BROJ:", Binding::of(number_, "BROJ"), "@n05");
        check_ = AddCheck("AKTIVAN", Binding::of(active_, "AKTIVAN"), "Da", "Ne");
        option_ = AddOption("VRSTA", Binding::of(kind_, "VRSTA"), {{"&Ulaz", "U"}, {"&Izlaz", "I"}});
        busy_ = AddButton("&Radi");
        AddButton("&Lock", key::CtrlL);
        SetTimer(50);
    }
    void TakeOpen() override { log_.push_back("open"); }
    void TakeAccepted(int c) override {
        if (c == entry_) log_.push_back("accepted " + std::to_string(number_));
        if (c == check_) log_.push_back("check " + active_);
        if (c == option_) log_.push_back("option " + kind_);
        if (c == busy_) {
            SetBusy(true);
            PostUser(7);
        }
        if (C(c).text == "&Lock") log_.push_back("lock");
    }
    void TakeUser(int code) override { log_.push_back("user " + std::to_string(code)); }
    void TakeTimer() override { log_.push_back("timer"); }
    void TakeAlertKey(int k, int) override { log_.push_back("key " + key::name(k)); }
    void TakeCloseRefused() override {
        log_.push_back("close refused");
        SetBusy(false);
    }
    void TakeClosed() override { log_.push_back("closed"); }

private:
    std::vector<std::string>& log_;
    int number_ = 0;
    std::string active_ = "Ne", kind_ = "U";
    int entry_, check_, option_, busy_;
};

}  // namespace

TEST_F(UiTest, AcceptLoopTurnsInputIntoEvents) {
    std::vector<std::string> log;
    Script s;
    s.window("EventWindow", [](WindowView& w) {
         EXPECT_EQ(w.value("BROJ:"), "00000");
         EXPECT_EQ(w.value("VRSTA"), "&Ulaz");
         w.set("BROJ:", "42").set("AKTIVAN", "1").set("VRSTA", "Izlaz").key(key::CtrlL).key(key::F2);
     })
        .window("EventWindow", [](WindowView& w) {
            EXPECT_EQ(w.value("BROJ:"), "00042");
            EXPECT_EQ(w.value("AKTIVAN"), "1");
            w.user(3).press("&Radi");
        })
        .window("EventWindow", [](WindowView& w) { w.close(); })  // busy: refused
        .window("EventWindow", [](WindowView& w) { w.close(); });
    driver.run([&] { EventWindow(log).Run(); }, s);
    EXPECT_EQ(log, (std::vector<std::string>{"open", "accepted 42", "check Da", "option I", "lock", "key F2", "user 3",
                                             "user 7", "close refused", "closed"}));
}

TEST_F(UiTest, UnexpectedWindowFailsWithWhatWasShown) {
    std::vector<std::string> seen;
    driver.onFailure([&](const std::string& what) { seen.push_back(what); });
    Script s;
    s.message("something else");
    driver.run(BrowseRegioni, s);
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen[0].find("unexpected window BrowseRegioni \"REGIONI\""), std::string::npos) << seen[0];
    EXPECT_NE(seen[0].find("message \"something else\""), std::string::npos) << seen[0];
    // The steps the procedure never reached are reported as well.
    EXPECT_NE(seen.back().find("ended before the script"), std::string::npos) << seen.back();
}

TEST_F(UiTest, ReportWindowsChooseTheTargetAndShowProgress) {
    dh::report::Report r;
    r.name = "IspisGradova";
    r.progressTitle = "Report UIGRAD";
    WindowReportUi ui;
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("C:\\MORVANTA\\gradovi.pdf"))
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&Cancel"); });
    std::vector<dh::report::OutputChoice> choices;
    driver.run([&] {
        choices.push_back(ui.chooseOutput(r));
        choices.push_back(ui.chooseOutput(r));
        ui.progressOpen(r.progressTitle);
        ui.progressUpdate(50);
        ui.progressClose();
    }, s);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].target, dh::report::Target::Pdf);
    EXPECT_EQ(choices[0].pdfPath, "C:\\MORVANTA\\gradovi.pdf");
    EXPECT_TRUE(choices[1].cancelled);
    bool sawProgress = false;
    for (const Shown& sh : s.shown())
        if (sh.kind == Shown::Poll && sh.model.caption == "Report UIGRAD") sawProgress = true;
    EXPECT_TRUE(sawProgress);
}
