// Moving around: the step locator of a list, the frame toolbar's
// record-to-record navigation from a form (VCRREQUEST), and a window timer
// fired by the script.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "platform/ui/browse.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace dh::ui;
using namespace uitest;

namespace {

// Towns by name with a step locator: a typed letter goes to the next town
// whose name begins with it.
class KoraciList : public Browse {
public:
    KoraciList() : Browse("BrowseKoraci", "GRADOVI PO NAZIVU", UIG) {
        AddColumn("ŠIFRA", UIG.SIFRA, "@s5");
        AddColumn("NAZIV", UIG.NAZIV, "@s30");
        AddTab({"&1) NAZIV", &UIG.PO_NAZIVU, false, LocatorKind::Step, &UIG.NAZIV, "@s30"});
        PageSize = 3;
    }
};

void BrowseKoraci() {
    RELATE_UIGRAD->Open();
    KoraciList w;
    w.Run();
    RELATE_UIGRAD->Close();
}

std::string selectedName(const WindowView& w) { return w.cell(w.selected(), 1); }

void seedThree() {
    seedRegions({{"001", "Bačka"}});
    seedTowns({{"00001", "Novi Sad", "001", 100.0, 0},
               {"00002", "Sremska Mitrovica", "001", 40.0, 0},
               {"00003", "Subotica", "001", 10.0, 0}});
}

// Counts its timer's ticks and closes itself at the third.
class SatWindow : public WindowManager {
public:
    SatWindow() : WindowManager("SatWindow", "SAT") {
        AddString(Binding::of(ticks_, "TICKS"));
        SetTimer(100);
    }
    void TakeTimer() override {
        if (++ticks_ == 3) Close(RequestCompleted);
    }

private:
    int ticks_ = 0;
};

}  // namespace

TEST_F(UiTest, StepLocatorGoesToTheNextRowBeginningWithTheLetter) {
    seedTowns({{"00001", "Novi Sad", "", 0, 0},
               {"00002", "Pančevo", "", 0, 0},
               {"00003", "Sombor", "", 0, 0},
               {"00004", "Sremska Mitrovica", "", 0, 0},
               {"00005", "Subotica", "", 0, 0},
               {"00006", "Šid", "", 0, 0}});
    // Each typed letter in turn and the town it lands on.
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"s", "Sombor"},   {"S", "Sremska Mitrovica"}, {"s", "Subotica"},
        {"s", "Sombor"},   // past the last one it starts again from the top
        {"p", "Pančevo"},  {"š", "Šid"},
        {"x", "Šid"},      // no town begins with it: the list stays
    };
    Script s;
    s.window("BrowseKoraci", [&](WindowView& w) {
        EXPECT_EQ(selectedName(w), "Novi Sad");
        w.locate(steps[0].first);
    });
    for (size_t i = 0; i < steps.size(); ++i)
        s.window("BrowseKoraci", [&, i](WindowView& w) {
            EXPECT_EQ(selectedName(w), steps[i].second) << "after " << steps[i].first;
            if (i + 1 < steps.size())
                w.locate(steps[i + 1].first);
            else
                w.press("&Close");
        });
    driver.run(BrowseKoraci, s);
}

TEST_F(UiTest, ToolbarMovesTheFormFromRecordToRecord) {
    seedThree();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.choose(0).press("&Change"); })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Novi Sad");
            w.toolbar(TbNext);  // unchanged: moves on without a save
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            EXPECT_EQ(w.value("NAZIV:"), "Sremska Mitrovica");
            w.set("NAZIV:", "Mitrovica").toolbar(TbNext);  // changed: saved, then on
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Subotica");
            w.set("NAZIV:", "").toolbar(TbPrevious);  // refused: stays on the row
        })
        .message("NAZIV je obavezan!")  // leaving the entry
        .message("NAZIV je obavezan!")  // the save before the move
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "");
            w.set("NAZIV:", "Subotica").toolbar(TbNext);  // the last row: back to the list
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 1), "Subotica");
            w.press("&View");
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "View Record");
            w.toolbar(TbFirst);
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "View Record");
            EXPECT_EQ(w.value("NAZIV:"), "Novi Sad");
            w.toolbar(TbLast);
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Subotica");
            w.toolbar(TbPrevious);
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Mitrovica");
            EXPECT_TRUE(w.readOnly("NAZIV:"));
            w.press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 1), "Mitrovica");
            w.press("&Close");
        });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(town("00002").naziv, "Mitrovica");
    EXPECT_EQ(town("00003").naziv, "Subotica");
}

TEST_F(UiTest, InsertFormOffersNoRecordNavigation) {
    seedThree();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.model().toolbar & (TbNext | TbPrevious | TbFirst | TbLast), 0u);
            w.toolbar(TbNext).set("ŠIFRA:", "9").set("NAZIV:", "Inđija").set("REGION:", "1").press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 1), "Inđija");
            w.press("&Close");
        });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(townCount(), 4);
}

TEST_F(UiTest, ScriptFiresTheWindowTimer) {
    Script s;
    s.window("SatWindow", [](WindowView& w) {
         EXPECT_EQ(w.value("TICKS"), "0");
         w.timer();
     })
        .window("SatWindow", [](WindowView& w) {
            EXPECT_EQ(w.value("TICKS"), "1");
            w.timer().timer();  // the third tick closes the window
        });
    EXPECT_EQ(driver.run([] { SatWindow().Run(); }, s), RequestCompleted);
}
