// The list-and-form pair driven through the scripted driver: insert, change,
// view and delete; the pick list; a lookup that is not found; Ctrl+H;
// refused saves; row colours and icons; locators; totals; view mode.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "platform/ui/query.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace dh::ui;
using namespace uitest;

namespace {

std::vector<std::string> column(const WindowView& w, int c) {
    std::vector<std::string> out;
    for (const auto& r : w.rows()) out.push_back(r.at(static_cast<size_t>(c)));
    return out;
}

void seedSome() {
    seedRegions({{"001", "Bačka"}, {"002", "Srem"}});
    seedTowns({{"00001", "Novi Sad", "001", 100.0, 0},
               {"00002", "Sremska Mitrovica", "002", -25.5, 0},
               {"00003", "Subotica", "001", 40.0, 1}});
}

}  // namespace

TEST_F(UiTest, ListShowsRowsColoursIconsAndTotals) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "GRADOVI");
        EXPECT_EQ(column(w, 0), (std::vector<std::string>{"00001", "00002", "00003"}));
        EXPECT_EQ(w.cell(1, 3), "-25.50");
        EXPECT_EQ(w.colors(0, {}).text, kDefaultColor);
        EXPECT_EQ(w.colors(1).text, kRed);            // negative amount
        EXPECT_EQ(w.colors(1).selectedBack, kRed);
        EXPECT_EQ(w.colors(2).text, kGrey);           // status 1
        EXPECT_EQ(w.list().rows[1].icons[4], "DELETE.ICO");
        EXPECT_EQ(w.list().rows[0].icons[4], "MARK.ICO");
        EXPECT_EQ(w.list().columns[3].group, "VREDNOST");
        EXPECT_EQ(w.value("UKUPNO"), "114.50");
        EXPECT_EQ(w.value("BROJ"), "3");
        EXPECT_FALSE(w.visible("&Select"));
        EXPECT_TRUE(w.enabled("&OBRADA"));
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(BrowseGradovi, s), RequestCompleted);
}

TEST_F(UiTest, InsertChangeViewAndDeleteThroughTheForm) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_EQ(w.value("ŠIFRA:"), "00000");
            w.set("ŠIFRA:", "7").set("NAZIV:", "Zrenjanin").set("REGION:", "2").set("IZNOS:", "12.5").press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 4u);
            EXPECT_EQ(w.cell(w.selected(), 0), "00007");  // positioned on the new town
            EXPECT_EQ(w.value("UKUPNO"), "127.00");       // totals read again
            w.choose(0).press("&Change");
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            EXPECT_EQ(w.value("NAZIV:"), "Novi Sad");
            EXPECT_FALSE(w.enabled("ŠIFRA:"));
            w.set("NAZIV:", "Novi Sad grad").press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 1), "Novi Sad grad");
            w.choose(1).press("&View");
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "View Record");
            EXPECT_TRUE(w.readOnly("NAZIV:"));
            EXPECT_FALSE(w.enabled("LOOKUP:UIG:REGION"));
            EXPECT_TRUE(w.model().find("LOOKUP:UIG:REGION")->skip);  // out of the Tab chain
            w.press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) { w.choose(2).press("&Delete"); })
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.number, 11);
            EXPECT_EQ(m.title, "Confirm Delete");
            return static_cast<int>(dh::rt::button::Yes);
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(column(w, 0), (std::vector<std::string>{"00001", "00002", "00007"}));
            w.press("&Close");
        });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(town("00007").naziv, "Zrenjanin");
    EXPECT_EQ(town("00007").region, "002");
    EXPECT_DOUBLE_EQ(town("00007").iznos, 12.5);
    EXPECT_EQ(town("00001").naziv, "Novi Sad grad");
    EXPECT_EQ(town("00003").naziv, "");  // deleted
    // A form for a delete opens no window: the script saw the list and the question only.
    for (const std::string& c : s.captions()) EXPECT_NE(c, "Record Will Be Deleted");
}

TEST_F(UiTest, DeclinedDeleteKeepsTheRowAndAnswersCancelled) {
    seedSome();
    int answer = -1;
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.choose(0).press("&Delete"); })
        .message("Confirm Delete", static_cast<int>(dh::rt::button::No))
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 3u);
            w.press("&Close");
        });
    driver.run([&] {
        BrowseGradovi();
        answer = GLOBALRESPONSE;
    }, s);
    EXPECT_EQ(townCount(), 3);
    EXPECT_EQ(answer, RequestCompleted);  // the list itself closed normally
}

TEST_F(UiTest, LookupNotFoundOpensThePickListAndTakesTheChoice) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) { w.set("ŠIFRA:", "9").set("NAZIV:", "Inđija").set("REGION:", "5"); })
        .window("BrowseRegioni", [](WindowView& w) {
            EXPECT_TRUE(w.visible("&Select"));
            EXPECT_TRUE(w.control("&Select").isDefault);
            EXPECT_EQ(w.rows().size(), 2u);
            w.choose(1).press("&Select");
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("REGION:"), "002");
            EXPECT_EQ(w.value("UIR:NAZIV"), "Srem");
            w.press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(town("00009").region, "002");
}

TEST_F(UiTest, CancelledPickKeepsTheFocusAndStopsTheSave) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) { w.set("ŠIFRA:", "9").set("NAZIV:", "Inđija").set("REGION:", "5"); })
        .window("BrowseRegioni", [](WindowView& w) { w.press("&Close"); })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "REGION:");
            w.press("&OK");  // every field is checked again: the pick list opens again
        })
        .window("BrowseRegioni", [](WindowView& w) { w.close(); })
        .window("UpdateGradovi", [](WindowView& w) { w.press("&Cancel"); })
        .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(townCount(), 3);
}

TEST_F(UiTest, PickListAnswersAndLeavesTheChoiceInTheBuffer) {
    seedSome();
    struct Case {
        const char* given;
        bool pick;
        int response;
        std::string buffer;
    };
    for (const Case& c : {Case{"001", true, RequestCompleted, "002"}, Case{"001", false, RequestCancelled, "001"},
                          Case{"002", false, RequestCancelled, "002"}}) {
        std::string left;
        Script s;
        s.window("BrowseRegioni", [&](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 0), c.given);  // opens on the code it was given
            if (c.pick)
                w.doubleClick(1);
            else
                w.press("&Close");
        });
        int r = driver.run([&] {
            UIR.SIFRA = c.given;
            CallProcedure(BrowseRegioni, SelectRecord);
            left = UIR.SIFRA.clipped();
        }, s);
        EXPECT_EQ(r, c.response) << c.pick;
        EXPECT_EQ(left, c.buffer) << c.pick;
    }
}

TEST_F(UiTest, CtrlHRecallsTheFieldOfTheLastSavedRecord) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) { w.key(key::CtrlH, "IZNOS:"); })  // nothing saved yet
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("IZNOS:"), "0.00");
            w.set("ŠIFRA:", "11").set("NAZIV:", "Kikinda").set("REGION:", "1").set("IZNOS:", "55").press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "");
            w.key(key::CtrlH, "NAZIV:").key(key::CtrlH, "IZNOS:");
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Kikinda");
            EXPECT_EQ(w.value("IZNOS:"), "55.00");
            w.press("&Cancel");
        })
        .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseGradovi, s);
}

TEST_F(UiTest, RefusedSavesKeepTheFormOpenWithWhatWasTyped) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi", [](WindowView& w) { w.set("ŠIFRA:", "1").set("REGION:", "1").press("&OK"); })
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.text, "NAZIV je obavezan!");
            EXPECT_TRUE(m.beep);
            return 0;
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_EQ(w.focused(), "NAZIV:");
            EXPECT_EQ(w.value("ŠIFRA:"), "00001");
            w.set("NAZIV:", "Duplikat").press("&OK");  // code 00001 exists
        })
        .message([](const dh::rt::Message& m) {
            EXPECT_EQ(m.number, 15);
            return 0;
        })
        .window("UpdateGradovi", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Duplikat");
            w.set("ŠIFRA:", "12").press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseGradovi, s);
    EXPECT_EQ(town("00001").naziv, "Novi Sad");
    EXPECT_EQ(town("00012").naziv, "Duplikat");
}

TEST_F(UiTest, LocatorsOfTheTwoTabs) {
    seedSome();
    seedTowns({{"00010", "Sombor", "001", 5, 0}, {"00020", "Pančevo", "002", 7, 0}});
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) {
         w.locate("10");  // incremental on the code tab: "10" is code 00010
     })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.cell(w.selected(), 0), "00010");
            EXPECT_EQ(w.cell(0, 0), "00010");
            w.locate("15");  // no such code: the next one
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 0), "00020");
            w.tab(1);
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(column(w, 1), (std::vector<std::string>{"Novi Sad", "Pančevo", "Sombor", "Sremska Mitrovica",
                                                              "Subotica"}));
            w.locate("SO");  // filter locator: contains, any case
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(column(w, 1), (std::vector<std::string>{"Sombor"}));
            EXPECT_EQ(w.value("BROJ"), "1");  // totals follow the filter
            EXPECT_EQ(w.value("UKUPNO"), "5.00");
            w.locate("");
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 5u);
            w.header(1);  // sort by the name column
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 1), "Novi Sad");
            w.header(1);  // again: descending
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 1), "Subotica");
            w.press("&Close");
        });
    driver.run(BrowseGradovi, s);
}

TEST_F(UiTest, EmptyListDisablesRowButtons) {
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.enabled("&Change"));
        EXPECT_FALSE(w.enabled("&Delete"));
        EXPECT_FALSE(w.enabled("&OBRADA"));
        EXPECT_TRUE(w.enabled("&Insert"));
        EXPECT_FALSE(w.list().popup[0].hidden && w.list().popup[0].enabled);
        w.press("&Close");
    });
    driver.run(BrowseGradovi, s);
}

TEST_F(UiTest, ViewModeOffersNoChangesAndOpensNoForm) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) {
        EXPECT_FALSE(w.visible("&Insert"));
        EXPECT_FALSE(w.visible("&Change"));
        EXPECT_FALSE(w.visible("&Delete"));
        w.press("&View").key(key::Insert).press("&OBRADA").press("&Close");  // none opens a window
    });
    EXPECT_EQ(driver.run(BrowseGradovi, s, ViewRecord), RequestCompleted);
}

TEST_F(UiTest, QueryWindowFiltersTheList) {
    seedSome();
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&UPIT"); })
        .window("QueryWindow", [](WindowView& w) {
            w.set("NAZIV operator", "Contains").set("NAZIV", "sad").press("&OK");
        })
        .window("BrowseGradovi", [](WindowView& w) {
            EXPECT_EQ(column(w, 1), (std::vector<std::string>{"Novi Sad"}));
            EXPECT_EQ(w.value("UKUPNO"), "100.00");
            w.press("&Close");
        });
    driver.run(BrowseGradovi, s);
}

TEST_F(UiTest, QueryBuildsQuotedConditions) {
    QueryList q("Fam", {{"NAZIV", "UPPER(A:NAZIV)", "@s30"}, {"IZNOS", "A:IZNOS", "@n-12.2"}});
    q.Values()[0] = {"=", "O'Brien"};
    q.Values()[1] = {">=", "1,234.50"};
    EXPECT_EQ(q.Build(), "UPPER(A:NAZIV) = 'O''BRIEN' AND A:IZNOS >= 1234.5");
}
