// The chart of accounts tree (TreePlan): lines and colours of the two
// levels, expand boxes, expanding and contracting one account or all, the
// forms opened from the tree and the reload that keeps the expanded
// accounts and the chosen line, and the toolbar's walk through the chart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/master_fixture.h"

using namespace dh::ui;
using namespace mastertest;

namespace {

int yes(const dh::rt::Message&) { return static_cast<int>(dh::rt::button::Yes); }

const long kDarkRed = rgb(128, 0, 0);
const long kBlue = rgb(0, 0, 255);

using Lines = std::vector<std::string>;

std::string chosen(const WindowView& w) { return w.cell(w.selected(), 0); }

// 100 with two analytic accounts, 200 without, 300 with one.
void seedChart() {
    addSynthetic("100", "Blagajna");
    addAnalytic("100", "00001", "Glavna blagajna");
    addAnalytic("100", "00002", "Devizna blagajna");
    addSynthetic("200", "Zalihe");
    addSynthetic("300", "Kupci");
    addAnalytic("300", "00001", "Kupac A");
}

}  // namespace

TEST_F(MasterTest, ChartTreeOpensContractedWithExpandBoxesAndColours) {
    seedChart();
    Script s;
    s.window("TreePlan", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "KONTNI PLAN");
        EXPECT_EQ(w.model().helpTopic, "TreePlan.htm");
        EXPECT_EQ(w.outline(), (Lines{"100 Blagajna", "200 Zalihe", "300 Kupci"}));
        EXPECT_EQ(w.node(0), Node::Collapsed);
        EXPECT_EQ(w.node(1), Node::Leaf);  // no analytic accounts: no box
        EXPECT_EQ(w.node(2), Node::Collapsed);
        EXPECT_EQ(w.colors(0).text, kDarkRed);
        EXPECT_EQ(w.colors(0).selectedBack, kDarkRed);
        EXPECT_EQ(w.colors(0).back, kDefaultColor);
        EXPECT_TRUE(w.visible("&Expand All"));
        EXPECT_TRUE(w.visible("Co&ntract All"));
        std::vector<std::string> popup;
        for (const auto& p : w.list().popup) popup.push_back(p.text);
        EXPECT_EQ(popup, (std::vector<std::string>{"&Insert", "&Change", "&Delete", "-", "&Expand All", "Co&ntract All"}));
        w.expand(0);
    })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline(), (Lines{"100 Blagajna", ".100 00001 Glavna blagajna", ".100 00002 Devizna blagajna",
                                       "200 Zalihe", "300 Kupci"}));
            EXPECT_EQ(w.colors(1).text, kBlue);
            EXPECT_EQ(w.colors(1).selectedBack, kBlue);
            w.choose(4).key(key::Ctrl + key::Right);
        })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline().size(), 6u);
            EXPECT_EQ(w.cell(5, 0), "300 00001 Kupac A");
            w.choose(0).key(key::Ctrl + key::Left);
        })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline(), (Lines{"100 Blagajna", "200 Zalihe", "300 Kupci", ".300 00001 Kupac A"}));
            w.press("Co&ntract All");
        })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline(), (Lines{"100 Blagajna", "200 Zalihe", "300 Kupci"}));
            w.press("&Expand All");
        })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline().size(), 6u);
            EXPECT_EQ(w.node(1 + 2), Node::Leaf);  // 200 expanded by all, still without a box
            w.popup("Co&ntract All");
        })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline().size(), 3u);
            w.doubleClick(1);  // change: the form, and the reload after it
        })
        .window("UpdateSintetike", [](WindowView& w) { w.press("&Cancel"); })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline().size(), 3u);  // contracted after Contract All and a reload
            EXPECT_EQ(chosen(w), "200 Zalihe");
            w.press("&Close");
        });
    EXPECT_EQ(driver.run(TreePlan, s), RequestCompleted);
    EXPECT_EQ(s.stepsLeft(), 0u);
}

TEST_F(MasterTest, ChartTreeInsertOnAnEmptyChartAddsASyntheticAccount) {
    Script s;
    s.window("TreePlan", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.list().popup[1].enabled);  // nothing to change
        w.popup("&Insert");
    })
        .window("UpdateSintetike", [](WindowView& w) {
            w.set("SINTETIKA:", "20").set("NAZIV:", "Kupci").press("&OK");
        })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline(), (Lines{"020 Kupci"}));
            EXPECT_EQ(w.selected(), 0);
            w.popup("&Insert");  // now an analytic account under it
        })
        .window("UpdateSamoAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "020");
            w.set("ANALITIKA:", "7").set("NAZIV:", "Kupac A").press("&OK");
        })
        .window("TreePlan", [](WindowView& w) {
            // The account is contracted: its line is chosen, now with a box.
            EXPECT_EQ(w.outline(), (Lines{"020 Kupci"}));
            EXPECT_EQ(w.node(0), Node::Collapsed);
            w.close();
        });
    driver.run(TreePlan, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(rows("ANALITIK"), 1);
}

TEST_F(MasterTest, ChartTreeKeepsExpandedAccountsAndTheLineAcrossForms) {
    seedChart();
    Script s;
    s.window("TreePlan", [](WindowView& w) { w.expand(0); })
        .window("TreePlan", [](WindowView& w) { w.choose(2).popup("&Change"); })
        .window("UpdateSamoAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.value("ANALITIKA:"), "00002");
            w.set("NAZIV:", "Devizna").press("&OK");
        })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.node(0), Node::Expanded);
            EXPECT_EQ(chosen(w), "100 00002 Devizna");
            w.popup("&Insert");  // on an analytic line: under its synthetic account
        })
        .window("UpdateSamoAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "100");
            w.set("ANALITIKA:", "3").set("NAZIV:", "Sporedna").press("&OK");
        })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline(), (Lines{"100 Blagajna", ".100 00001 Glavna blagajna", ".100 00002 Devizna",
                                       ".100 00003 Sporedna", "200 Zalihe", "300 Kupci"}));
            EXPECT_EQ(chosen(w), "100 00003 Sporedna");
            w.choose(0).popup("&Delete");  // has analytic accounts: refused
        })
        .message(yes)
        .message("Referential Integrity Delete Error")
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline().size(), 6u);
            EXPECT_EQ(chosen(w), "100 Blagajna");
            w.choose(3).popup("&Delete");
        })
        .message(yes)
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(w.outline().size(), 5u);
            w.press("&Close");
        });
    driver.run(TreePlan, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(rows("ANALITIK"), 3);
    EXPECT_EQ(rows("SINTETIK"), 3);
}

TEST_F(MasterTest, ChartTreeToolbarWalksThroughTheChart) {
    seedChart();
    // Each move from the line chosen before, and the line it leaves chosen.
    struct Move {
        unsigned action;
        std::string to;
    };
    const std::vector<Move> moves = {
        {TbNext, "100 00001 Glavna blagajna"},  // expands 100 on the way
        {TbNext, "100 00002 Devizna blagajna"},
        {TbLast, "200 Zalihe"},                 // the next synthetic account
        {TbLast, "200 Zalihe"},                 // from a synthetic line: nothing
        {TbPageDown, "300 Kupci"},
        {TbPrevious, "200 Zalihe"},
        {TbPrevious, "100 00002 Devizna blagajna"},
        {TbFirst, "100 Blagajna"},              // the line's own synthetic account
        {TbPageDown, "200 Zalihe"},             // the same level, over the analytic lines
        {TbPrevious, "100 00002 Devizna blagajna"},
        {TbPageDown, "300 00001 Kupac A"},      // 300 expanded on the way
        {TbPageUp, "100 00002 Devizna blagajna"},
    };
    Script s;
    for (size_t i = 0; i <= moves.size(); ++i)
        s.window("TreePlan", [&moves, i](WindowView& w) {
            if (i > 0) EXPECT_EQ(chosen(w), moves[i - 1].to) << "move " << i;
            if (i < moves.size()) w.toolbar(moves[i].action);
            else w.press("&Close");
        });
    driver.run(TreePlan, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
}

TEST_F(MasterTest, ChartTreeFormMovesWithTheToolbarAndOpensAgain) {
    seedChart();
    Script s;
    s.window("TreePlan", [](WindowView& w) { w.toolbar(TbChange); })
        .window("UpdateSintetike", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "100");
            w.toolbar(TbNext);  // the next line: 100 is expanded, its first analytic account
        })
        .window("UpdateSamoAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.value("ANALITIKA:"), "00001");
            w.press("&Cancel");
        })
        .window("TreePlan", [](WindowView& w) {
            EXPECT_EQ(chosen(w), "100 00001 Glavna blagajna");
            w.press("&Close");
        });
    driver.run(TreePlan, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
}

// Another workstation changes the chart while the tree is open with
// "100 00002" chosen; what the user does next shows the chart as it is now.
namespace {

struct OtherStationCase {
    const char* name;
    std::function<void()> otherStation;
    std::function<void(WindowView&)> user;
    Lines shown;
    std::string chosen;
};

const std::vector<OtherStationCase>& otherStationCases() {
    static const std::vector<OtherStationCase> cases = {
        {"ComingBackShowsAddedAccounts",
         [] {
             addAnalytic("100", "00003", "Sporedna");
             addSynthetic("150", "Čekovi");
         },
         [](WindowView& w) { w.activate(); },
         {"100 Blagajna", ".100 00001 Glavna blagajna", ".100 00002 Devizna blagajna", ".100 00003 Sporedna",
          "150 Čekovi", "200 Zalihe", "300 Kupci"},
         "100 00002 Devizna blagajna"},
        {"ChangingADeletedAccountOpensNoForm",
         [] {
             inThread([] {
                 RELATE_ANALITIK->Open();
                 ANA.SINTETIKA = "100";
                 ANA.ANALITIKA = "00002";
                 ASSERT_EQ(ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI), 0);
                 ASSERT_EQ(ACCESS_ANALITIK->TryDelete(), 0);
                 RELATE_ANALITIK->Close();
             });
         },
         [](WindowView& w) { w.doubleClick(2); },
         {"100 Blagajna", ".100 00001 Glavna blagajna", "200 Zalihe", "300 Kupci"},
         "100 Blagajna"},
    };
    return cases;
}

class ChartTreeOtherStation : public MasterTest, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(ChartTreeOtherStation, TheTreeShowsTheChartAsItIsNow) {
    const OtherStationCase& c = otherStationCases()[GetParam()];
    seedChart();
    Script s;
    s.window("TreePlan", [](WindowView& w) { w.expand(0); })
        .window("TreePlan", [&](WindowView& w) {
            w.choose(2);
            c.otherStation();
            EXPECT_EQ(w.outline().size(), 5u);  // not before the user acts
            c.user(w);
        })
        .window("TreePlan", [&](WindowView& w) {
            EXPECT_EQ(w.outline(), c.shown);
            EXPECT_EQ(chosen(w), c.chosen);
            w.press("&Close");
        });
    driver.run(TreePlan, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartTreeOtherStation, ::testing::Range<size_t>(0, 2),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             return std::string(otherStationCases()[i.param].name);
                         });
