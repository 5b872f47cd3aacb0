// Editing cells of a list in place (saved through the table's managers, or
// refused with the old value shown again), and a form whose row another
// station changed since the form read it (message 8, the other station's
// values shown, Ctrl+H recalling the user's own). Both run on both engines.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "platform/rt/threads.h"
#include "platform/ui/browse.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace dh::ui;
using namespace uitest;

namespace {

// Towns with amounts corrected in place. Rows that carry a region are
// computed elsewhere and refuse every edit, as positions with an account do
// in the budget forms.
class IznosiList : public Browse {
public:
    IznosiList() : Browse("BrowseIznosi", "IZNOSI", UIG) {
        Join(UIR, {{&UIR.SIFRA, &UIG.REGION}});
        AddColumn("ŠIFRA", UIG.SIFRA, "@s5");
        AddColumn("NAZIV", UIG.NAZIV, "@s30");
        region = AddColumn("REGION", UIR.NAZIV, "@s20");
        EditInPlace(region);  // a joined table's field is never edited here
        iznos = AddColumn("IZNOS", UIG.IZNOS, "@n-12.2", 'R');
        EditInPlace(iznos);
        status = AddCheckColumn("OK", UIG.STATUS);
        AddTotal(UIG.IZNOS, total_);
        AddString(Binding::of(total_, "UKUPNO"), "@n-14.2");
    }
    bool TakeEditRequest(int column) override {
        if (!UIG.REGION.isEmpty()) {
            Refuse("Ovu poziciju ne mozete menjati");
            return false;
        }
        return true;
    }
    bool CheckEdit(int column) override {
        if (column == iznos && UIG.IZNOS > 1000000) {
            Refuse("Iznos je prevelik");
            return false;
        }
        return true;
    }
    void TakeEditCompleted(int column) override { ++completed; }

    int region = 0, iznos = 0, status = 0;
    static inline int completed = 0;

private:
    double total_ = 0;
};

void BrowseIznosi() {
    RELATE_UIGRAD->Open();
    RELATE_UIREGION->Open();
    IznosiList w;
    w.Run();
    RELATE_UIREGION->Close();
    RELATE_UIGRAD->Close();
}

constexpr int kIznos = 3, kStatus = 4;

void seedBudget() {
    seedRegions({{"001", "Bačka"}});
    seedTowns({{"00001", "Novi Sad", "", 100.0, 0},
               {"00002", "Subotica", "001", 40.0, 0},
               {"00003", "Sombor", "", 10.0, 1}});
}

// Another station changes (or removes) a town while this one has it open.
void otherStation(const std::string& sifra, std::function<void()> change) {
    dh::rt::startThread([&] {
        RELATE_UIGRAD->Open();
        UIG.clear();
        UIG.SIFRA = sifra;
        ASSERT_EQ(ACCESS_UIGRAD->Fetch(UIG.PO_SIFRI), 0);
        change();
        RELATE_UIGRAD->Close();
    }).join();
}

}  // namespace

TEST_F(UiTest, EditInPlaceSavesTheRowAndReadsTheTotalsAgain) {
    seedBudget();
    IznosiList::completed = 0;
    Script s;
    s.window("BrowseIznosi", [](WindowView& w) {
         EXPECT_TRUE(w.list().columns[kIznos].editable);
         EXPECT_TRUE(w.list().columns[kStatus].editable);
         EXPECT_TRUE(w.list().columns[kStatus].check);
         EXPECT_FALSE(w.list().columns[2].editable);  // joined table
         EXPECT_FALSE(w.list().columns[1].editable);
         EXPECT_EQ(w.cell(2, kStatus), "1");
         EXPECT_EQ(w.cell(0, kStatus), "0");
         EXPECT_EQ(w.value("UKUPNO"), "150.00");
         w.edit(0, kIznos, "1234.50").edit(0, kStatus, "1").edit(2, kStatus, "0");
     })
        .window("BrowseIznosi", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, kIznos), "1,234.50");
            EXPECT_EQ(w.cell(0, kStatus), "1");
            EXPECT_EQ(w.cell(2, kStatus), "0");
            EXPECT_EQ(w.selected(), 2);
            EXPECT_EQ(w.value("UKUPNO"), "1,284.50");
            w.press("&Close");
        });
    driver.run(BrowseIznosi, s);
    EXPECT_DOUBLE_EQ(town("00001").iznos, 1234.5);
    EXPECT_EQ(town("00001").status, 1);
    EXPECT_EQ(town("00003").status, 0);
    EXPECT_EQ(town("00001").naziv, "Novi Sad");  // the rest of the row as it was
    EXPECT_EQ(IznosiList::completed, 3);
}

TEST_F(UiTest, RefusedEditShowsTheMessageAndPutsTheOldValueBack) {
    seedBudget();
    IznosiList::completed = 0;
    struct Case {
        int row;
        std::string typed;
        std::string message;
    };
    for (const Case& c : {Case{1, "55", "Ovu poziciju ne mozete menjati"},  // the row refuses every edit
                          Case{0, "2000000", "Iznos je prevelik"}}) {      // the value is refused
        Script s;
        s.window("BrowseIznosi", [&](WindowView& w) { w.edit(c.row, kIznos, c.typed); })
            .message([&](const dh::rt::Message& m) {
                EXPECT_EQ(m.text, c.message);
                EXPECT_TRUE(m.beep);
                return 0;
            })
            .window("BrowseIznosi", [&](WindowView& w) {
                EXPECT_EQ(w.cell(c.row, kIznos), c.row == 1 ? "40.00" : "100.00");
                EXPECT_EQ(w.value("UKUPNO"), "150.00");
                w.press("&Close");
            });
        driver.run(BrowseIznosi, s);
    }
    EXPECT_DOUBLE_EQ(town("00002").iznos, 40.0);
    EXPECT_DOUBLE_EQ(town("00001").iznos, 100.0);
    EXPECT_EQ(IznosiList::completed, 0);
}

TEST_F(UiTest, EditOfARowRemovedMeanwhileWritesNothing) {
    seedBudget();
    Script s;
    s.window("BrowseIznosi", [](WindowView& w) {
         otherStation("00003", [] { ASSERT_EQ(ACCESS_UIGRAD->Delete(), 0); });
         w.edit(2, kIznos, "77");
     })
        .window("BrowseIznosi", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 2u);
            w.press("&Close");
        });
    driver.run(BrowseIznosi, s);
    EXPECT_EQ(townCount(), 2);
}

TEST_F(UiTest, ViewModeOffersNoEditing) {
    seedBudget();
    Script s;
    s.window("BrowseIznosi", [](WindowView& w) {
        for (const Column& c : w.list().columns) EXPECT_FALSE(c.editable) << c.header;
        w.press("&Close");
    });
    driver.run(BrowseIznosi, s, ViewRecord);
}

TEST_F(UiTest, SaveOverARowChangedByAnotherStationShowsTheirValues) {
    seedRegions({{"001", "Bačka"}});
    seedTowns({{"00001", "Novi Sad", "001", 100.0, 0}, {"00002", "Subotica", "001", 40.0, 0}});
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.choose(0).press("&Change"); })
        .window("UpdateGradovi", [](WindowView& w) {
            otherStation("00001", [] {
                UIG.NAZIV = "Novi Sad (drugi)";
                UIG.IZNOS = 111;
                ASSERT_EQ(ACCESS_UIGRAD->Update(), 0);
            });
            w.set("NAZIV:", "Moj Novi Sad").press("&OK");
        })
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.number, 8);
            EXPECT_EQ(m.title, "Record Was Not Updated");
            return 0;
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            EXPECT_EQ(w.value("NAZIV:"), "Novi Sad (drugi)");
            EXPECT_EQ(w.value("IZNOS:"), "111.00");
            w.key(key::CtrlH, "NAZIV:");
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Moj Novi Sad");
            w.press("&OK");  // over the row as now read: saved
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 1), "Moj Novi Sad");
            w.press("&Close");
        });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(town("00001").naziv, "Moj Novi Sad");
    EXPECT_DOUBLE_EQ(town("00001").iznos, 111.0);  // the other station's amount stays
}

TEST_F(UiTest, SaveOverARowRemovedByAnotherStationWritesNothing) {
    seedRegions({{"001", "Bačka"}});
    seedTowns({{"00001", "Novi Sad", "001", 100.0, 0}, {"00002", "Subotica", "001", 40.0, 0}});
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.choose(1).press("&Change"); })
        .window("UpdateGradovi", [](WindowView& w) {
            otherStation("00002", [] { ASSERT_EQ(ACCESS_UIGRAD->Delete(), 0); });
            w.set("NAZIV:", "Subotica grad").press("&OK");
        })
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.number, 8);
            return 0;
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Subotica grad");  // nothing to show: the typed values stay
            w.press("&Cancel");
        })
        .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(townCount(), 1);
    EXPECT_EQ(town("00002").naziv, "");
}
