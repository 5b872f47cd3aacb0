// A report run on the window engine over a view: the order window "Select
// the Order", the QUERYRESULT filter that a list hands to its report (used
// once), the rows read in the chosen order with progress by rows read, the
// progress window's position and the print preview's settings kept in the
// INI file under the report's name.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "datalib/runtime/runtime.h"
#include "platform/report/view_feed.h"
#include "platform/ui/browse.h"
#include "platform/ui/process.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace dh::ui;
using namespace uitest;
namespace rep = dh::report;

namespace {

// What the report printed, row by row ("code name").
std::vector<std::string> g_printed;

// A list of towns by name: its totals, plus the report of what it shows.
void IspisGradova(const std::string& name);

class StampaList : public Browse {
public:
    StampaList() : Browse("BrowseStampa", "GRADOVI", UIG) {
        AddColumn("ŠIFRA", UIG.SIFRA, "@s5");
        AddColumn("NAZIV", UIG.NAZIV, "@s30");
        AddTab({"&1) NAZIV", &UIG.PO_NAZIVU, false, LocatorKind::None, nullptr, {}});
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call([] { IspisGradova("IspisGradova"); }, NoRequest, true); });
    }

private:
    QueryList query_{"BrowseStampa", {{"NAZIV", "UPPER(UIG:NAZIV)", "@s30"}}};
};

void BrowseStampa() {
    RELATE_UIGRAD->Open();
    StampaList w;
    w.Run();
    RELATE_UIGRAD->Close();
}

// Every town, in the order chosen: by code, by name, or by region and name.
void IspisGradova(const std::string& name) {
    RELATE_UIGRAD->Open();
    dh::db::View view(UIG);
    view.setFilter("UIG:IZNOS >= 0");  // the report's own selection
    rep::Report r;
    r.name = name;
    r.progressTitle = "Report UIGRAD";
    r.orders = {"PO ŠIFRI", "PO NAZIVU", "PO REGIONU"};
    r.detail = rep::Band("d", 5);
    r.detail.add(rep::field(0, 0, 20, [] { return rep::Value(UIG.SIFRA.clipped()); }));
    rep::ViewFeed rows(view);
    rows.chunk = 2;  // several reads even for a few towns
    rows.order(UIG.PO_SIFRI).order(UIG.PO_NAZIVU).order("+UIG:REGION,-UIG:NAZIV");
    rep::RowFeed feed = rows.feed(&r);
    feed.onRow = [](rep::Layout&) {
        g_printed.push_back(UIG.SIFRA.clipped() + " " + UIG.NAZIV.clipped());
        return true;
    };
    WindowReportUi ui;
    GLOBALRESPONSE = static_cast<uint8_t>(rep::runReport(r, feed, ui));
    RELATE_UIGRAD->Close();
}

void seedTowns5() {
    seedTowns({{"00001", "Novi Sad", "001", 100.0, 0},
               {"00002", "Sremska Mitrovica", "002", 40.0, 0},
               {"00003", "Subotica", "001", 10.0, 0},
               {"00004", "Pančevo", "003", 5.0, 0},
               {"00005", "Kikinda", "003", -1.0, 0}});  // never printed: the report's own filter
}

Script::WindowAct chooseOrder(int row, bool doubleClick) {
    return [=](WindowView& w) {
        EXPECT_EQ(w.caption(), "Select the Order");
        bool prompt = false;
        for (const Control& c : w.model().controls)
            prompt = prompt || (c.kind == ControlKind::Prompt && c.text == "Select the order to process the data.");
        EXPECT_TRUE(prompt);
        EXPECT_EQ(w.rows(), (std::vector<std::vector<std::string>>{{"PO ŠIFRI"}, {"PO NAZIVU"}, {"PO REGIONU"}}));
        EXPECT_EQ(w.selected(), 0);
        if (doubleClick)
            w.doubleClick(row);
        else
            w.choose(row).press("&OK");
    };
}

void previewTarget(WindowView& w) { w.press("&OK"); }

}  // namespace

TEST_F(UiTest, ReportReadsItsRowsInTheChosenOrder) {
    seedTowns5();
    struct Case {
        int row;
        bool doubleClick;
        std::vector<std::string> printed;
    };
    const std::vector<Case> cases = {
        {0, false, {"00001 Novi Sad", "00002 Sremska Mitrovica", "00003 Subotica", "00004 Pančevo"}},
        {1, true, {"00001 Novi Sad", "00004 Pančevo", "00002 Sremska Mitrovica", "00003 Subotica"}},
        {2, false, {"00003 Subotica", "00001 Novi Sad", "00002 Sremska Mitrovica", "00004 Pančevo"}},
    };
    for (const Case& c : cases) {
        g_printed.clear();
        Script s;
        s.window("Select the Order", chooseOrder(c.row, c.doubleClick)).window("ReportTargetSelector", previewTarget);
        EXPECT_EQ(driver.run([] { IspisGradova("IspisGradova"); }, s), RequestCompleted);
        EXPECT_EQ(g_printed, c.printed) << c.row;
        // Progress by rows read, in the window named after the report.
        auto polls = s.snapshots("IspisGradova");
        ASSERT_FALSE(polls.empty());
        EXPECT_EQ(polls.front().caption, "Report UIGRAD");
        EXPECT_EQ(polls.back().find("PERCENT")->value, "100%");
        bool quarter = false;
        for (const WindowModel& m : polls) quarter = quarter || m.find("PERCENT")->value == "25%";
        EXPECT_TRUE(quarter) << "one row of four is 25%";
    }
}

TEST_F(UiTest, CancelledOrderWindowPrintsNothing) {
    seedTowns5();
    for (bool close : {false, true}) {
        g_printed.clear();
        QUERYRESULT = "UPPER(UIG:NAZIV) = 'X'";
        Script s;
        s.window("Select the Order", [&](WindowView& w) {
            if (close)
                w.close();
            else
                w.press("&Cancel");
        });
        EXPECT_EQ(driver.run([] { IspisGradova("IspisGradova"); }, s), RequestCancelled);
        EXPECT_TRUE(g_printed.empty());
        EXPECT_TRUE(QUERYRESULT.blank()) << "the filter serves one report only";
        for (const Shown& sh : s.shown()) EXPECT_NE(sh.kind, Shown::Output);
    }
}

TEST_F(UiTest, ReportPrintsWhatTheListShowsAndClearsTheQuery) {
    seedTowns5();
    g_printed.clear();
    Script s;
    s.window("BrowseStampa", [](WindowView& w) { w.press("&UPIT"); })
        .window("QueryWindow", [](WindowView& w) { w.set("NAZIV operator", "Contains").set("NAZIV", "s").press("&OK"); })
        .window("BrowseStampa", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 3u);  // Novi Sad, Sremska Mitrovica, Subotica
            w.press("&ISPIS");
        })
        .window("Select the Order", chooseOrder(1, false))
        .window("ReportTargetSelector", previewTarget)
        .window("BrowseStampa", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseStampa, s);
    EXPECT_EQ(g_printed, (std::vector<std::string>{"00001 Novi Sad", "00002 Sremska Mitrovica", "00003 Subotica"}));
    EXPECT_TRUE(QUERYRESULT.blank());
    // The next report is not filtered any more.
    g_printed.clear();
    Script again;
    again.window("Select the Order", chooseOrder(0, false)).window("ReportTargetSelector", previewTarget);
    driver.run([] { IspisGradova("IspisGradova"); }, again);
    EXPECT_EQ(g_printed.size(), 4u);
}

TEST_F(UiTest, ProgressPositionAndPreviewSettingsAreKeptUnderTheReportName) {
    seedTowns5();
    const dh::rt::WindowGeometry moved{40, 50, 320, 120, false};
    Script first;
    first.window("Select the Order", chooseOrder(0, false))
        .window("ReportTargetSelector", previewTarget)
        .window("IspisPozicija", [&](WindowView& w) { w.move(moved); })  // the progress window
        .onPreview([](rep::PreviewSettings& p) {
            EXPECT_TRUE(p.geometry.maximised);  // the first preview opens maximised
            EXPECT_EQ(p.zoom, 0);
            p.geometry = {5, 6, 700, 500, false};
            p.zoom = 150;
        });
    EXPECT_EQ(driver.run([] { IspisGradova("IspisPozicija"); }, first), RequestCompleted);
    dh::rt::IniManager* ini = dh::datalib::SharedIniManager();
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->FetchWindow("IspisPozicija"), moved);
    EXPECT_EQ(ini->FetchNumber("IspisPozicija", "PreviewZoom"), 150);
    EXPECT_EQ(ini->FetchNumber("IspisPozicija", "PreviewMaximized"), 0);

    Script second;
    second.window("Select the Order", chooseOrder(0, false)).window("ReportTargetSelector", previewTarget);
    EXPECT_EQ(driver.run([] { IspisGradova("IspisPozicija"); }, second), RequestCompleted);
    auto polls = second.snapshots("IspisPozicija");
    ASSERT_FALSE(polls.empty());
    EXPECT_EQ(polls.front().geometry, moved);
    int outputs = 0;
    for (const Shown& sh : second.shown())
        if (sh.kind == Shown::Output) {
            ++outputs;
            EXPECT_EQ(sh.choice.target, rep::Target::Preview);
            EXPECT_EQ(sh.choice.preview.zoom, 150);
            EXPECT_EQ(sh.choice.preview.geometry, (dh::rt::WindowGeometry{5, 6, 700, 500, false}));
        }
    EXPECT_EQ(outputs, 1);
}
