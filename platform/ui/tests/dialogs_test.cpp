// Message boxes with their own buttons, file, folder and date dialogs, a drop
// list over a view, the list's popup menu, frame toolbar and help, Enter
// moving on like Tab in a form, and the history key after a refused save.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "platform/db/view.h"
#include "platform/rt/text.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace dh::ui;
using namespace uitest;

namespace {

void seedSome() {
    seedRegions({{"001", "Bačka"}, {"002", "Srem"}});
    seedTowns({{"00001", "Novi Sad", "001", 100.0, 0}, {"00002", "Sremska Mitrovica", "002", -25.5, 0}});
}

// A window whose drop list offers the regions read from their table.
class RegionChoice : public WindowManager {
public:
    explicit RegionChoice(std::string& region) : WindowManager("IzborRegiona", "REGION"), region_(region) {}
    int Init() override {
        WindowManager::Init();
        list_ = AddDropList("REGION:", Binding::of(region_, "REGION"), {});
        dh::db::View v(UIR);
        FillDropList(list_, v, {{&UIR.SIFRA, "@s3"}, {&UIR.NAZIV, "@s20"}}, UIR.SIFRA);
        ok_ = AddButton("&OK");
        return 0;
    }
    void TakeAccepted(int c) override {
        if (c == ok_) Close(RequestCompleted);
    }

private:
    std::string& region_;
    int list_ = 0, ok_ = 0;
};

}  // namespace

TEST_F(UiTest, MessageBoxesAndDialogsAnswerFromTheScript) {
    int answer = 0, declined = 0;
    std::optional<std::string> file, folder;
    std::optional<int32_t> day;
    Script s;
    s.message([](const dh::rt::Message& m) {
         EXPECT_EQ(m.text, "Da li menjate cene?");
         EXPECT_EQ(m.title, "PROMENA CENE");
         EXPECT_EQ(m.captions, (std::vector<std::string>{"Da", "Ne"}));
         EXPECT_EQ(m.icon, dh::rt::Icon::Question);
         EXPECT_EQ(m.defaultButton, 2);
         EXPECT_FALSE(m.beep);
         return 0;  // the default button: "Ne"
     })
        .message("PROMENA CENE", 1)
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.text, "Nemate pravo!");
            EXPECT_TRUE(m.beep);  // refusals sound the error beep first
            EXPECT_EQ(m.buttons, static_cast<unsigned>(dh::rt::button::Ok));
            return 0;
        })
        .file(std::string("/tmp/cene.txt"))
        .file(std::nullopt)
        .date(80000);
    driver.run([&] {
        declined = Message("Da li menjate cene?", "PROMENA CENE", dh::rt::Icon::Question, "Da|Ne", 2);
        answer = Message("Da li menjate cene?", "PROMENA CENE", dh::rt::Icon::Question, "Da|Ne", 2);
        Refuse("Nemate pravo!");
        file = FileDialog({"Izaberite datoteku", "TXT files|*.txt|All Files|*.*", "rob", "", false, false});
        folder = FileDialog({"Izaberite folder", "", "", "", true, false});
        day = DateDialog(79000);
    }, s);
    EXPECT_EQ(declined, 2);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(file, std::optional<std::string>("/tmp/cene.txt"));
    EXPECT_FALSE(folder.has_value());
    EXPECT_EQ(day, std::optional<int32_t>(80000));
    std::vector<std::string> dialogs;
    for (const Shown& sh : s.shown())
        if (sh.kind == Shown::File || sh.kind == Shown::Date) dialogs.push_back(sh.text);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Izaberite datoteku", "Izaberite folder", "Select a Date"}));
}

TEST_F(UiTest, DropListOverAViewStoresTheChosenRowsValue) {
    seedRegions({{"001", "Bačka"}, {"002", "Srem"}, {"003", "Banat"}});
    std::string region;
    Script s;
    s.window("IzborRegiona", [](WindowView& w) {
        std::vector<std::string> shown;
        for (const std::string& c : w.control("REGION:").choices) shown.push_back(dh::rt::clip(c));
        EXPECT_EQ(shown, (std::vector<std::string>{"001 Bačka", "002 Srem", "003 Banat"}));
        w.set("REGION:", "002 Srem").press("&OK");
    });
    driver.run([&] {
        RELATE_UIREGION->Open();
        RegionChoice(region).Run();
        RELATE_UIREGION->Close();
    }, s);
    EXPECT_EQ(region, "002");
}

TEST_F(UiTest, PopupToolbarAndHelpActOnTheList) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) {
         std::vector<std::string> offered;
         for (const PopupItem& p : w.list().popup)
             if (!p.hidden) offered.push_back(p.text);
         // The popup repeats the buttons (then the list-format items).
         ASSERT_GE(offered.size(), 5u);
         EXPECT_EQ(std::vector<std::string>(offered.begin(), offered.begin() + 5),
                   (std::vector<std::string>{"&View", "&Insert", "&Change", "&Delete", "&OBRADA"}));
         w.choose(1).popup("&Change");
     })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            EXPECT_EQ(w.value("NAZIV:"), "Sremska Mitrovica");  // the highlighted row
            w.press("&Cancel");
        })
        .window("BrowseGradovi", [](WindowView& w) { w.toolbar(TbInsert); })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            w.press("&Cancel");
        })
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Help").press("&Close"); });
    driver.run(BrowseGradovi, s);
    std::vector<std::string> help;
    for (const Shown& sh : s.shown())
        if (sh.kind == Shown::Help) help.push_back(sh.text);
    EXPECT_EQ(help, (std::vector<std::string>{"..\\..\\genhlp.chm#BrowseGradovi.htm"}));
}

TEST_F(UiTest, ViewModeListHidesTheChangingItemsOfItsPopup) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) {
        for (const PopupItem& p : w.list().popup) {
            const bool changes = p.text == "&Insert" || p.text == "&Change" || p.text == "&Delete";
            if (changes) EXPECT_TRUE(p.hidden) << p.text;
        }
        w.toolbar(TbInsert).press("&Close");  // not accepted in view mode: no form
    });
    driver.run(BrowseGradovi, s, ViewRecord);
}

TEST_F(UiTest, EnterMovesOnLikeTabInTheForm) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "ŠIFRA:");
            w.key(key::Enter, "ŠIFRA:");
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "NAZIV:");
            w.key(key::Enter);
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "REGION:");
            EXPECT_EQ(w.caption(), "Record Will Be Added");  // Enter did not press OK
            w.press("&Cancel");
        })
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(townCount(), 2);
}

TEST_F(UiTest, HistoryKeyRecallsSavedRecordsOnlyNotARefusedSave) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) {
            w.set("ŠIFRA:", "5").set("NAZIV:", "Kikinda").set("REGION:", "1").press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) {
            // Code 00001 exists: the database refuses the save.
            w.set("ŠIFRA:", "1").set("NAZIV:", "Duplikat").set("REGION:", "2").press("&OK");
        })
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.number, 15);
            return 0;
        })
        .window("UpdateGradovi", [](WindowView& w) { w.press("&Cancel"); })
        .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) { w.key(key::CtrlH, "NAZIV:").key(key::CtrlH, "REGION:"); })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Kikinda");  // the last saved town, not the refused one
            EXPECT_EQ(w.value("REGION:"), "001");
            w.press("&Cancel");
        })
        .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(town("00001").naziv, "Novi Sad");
    EXPECT_EQ(town("00005").naziv, "Kikinda");
}
