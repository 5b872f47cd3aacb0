// Analytic accounts: the list and its forms, the pick list of one synthetic
// account, the main-account check box, the budget dispatch and the print.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/master_fixture.h"

using namespace dh::ui;
using namespace mastertest;

namespace {
const char* kMainLong = "Glavni konto za pomoćnu knjigu na odabranoj sintetici";
const char* kMainShort = "Glavni konto za pomoćnu knjigu odabrane sintetike";
}  // namespace

TEST_F(MasterTest, AnalyticAccountIsInsertedWithPaddedCodesAndPositions) {
    addSynthetic("007", "Kupci", 1);
    Script s;
    s.window("BrowseAnalitike", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "ANALITIČKA KONTA");
         EXPECT_EQ(w.list().columns.at(0).group, "Konto");
         w.press("&Insert");
     })
        .window("UpdateAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            w.set("SINTETIKA:", "7").set("ANALITIKA:", "12");
        })
        .window("UpdateAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "007");
            EXPECT_EQ(w.value("ANALITIKA:"), "00012");
            EXPECT_FALSE(w.visible(kMainLong));  // never on insert, even for a sub-ledger account
            w.set("NAZIV:", "Kupac A").set("AOP U BS", "15").press("&OK");
        })
        .window("BrowseAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.rows().at(0), (std::vector<std::string>{"007", "00012", "Kupac A"}));
            w.press("&Change");
        })
        .window("UpdateAnalitike", [](WindowView& w) {
            EXPECT_FALSE(w.enabled("SINTETIKA:"));
            EXPECT_FALSE(w.enabled("ANALITIKA:"));
            EXPECT_TRUE(w.visible(kMainLong));  // the synthetic account keeps a sub-ledger
            EXPECT_EQ(w.value("AOP U BS"), "0015");
            EXPECT_EQ(w.value("SIN:NAZIV"), "Kupci");
            w.set(kMainLong, "1").press("&OK");
        })
        .window("BrowseAnalitike", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseAnalitike, s);
    int lastUser = -1, aop = -1;
    inThread([&] {
        RELATE_ANALITIK->Open();
        ANA.SINTETIKA = "007";
        ANA.ANALITIKA = "00012";
        ASSERT_EQ(ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI), 0);
        lastUser = ANA.LASTUSER;
        aop = ANA.AOP_BS;
        RELATE_ANALITIK->Close();
    });
    EXPECT_EQ(lastUser, 88);
    EXPECT_EQ(aop, 15);
}

TEST_F(MasterTest, UnknownSyntheticOpensThePickListAndCancelKeepsTheForm) {
    addSynthetic("100", "Blagajna");
    Script s;
    s.window("BrowseAnalitike", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateAnalitike", [](WindowView& w) { w.set("SINTETIKA:", "999"); })
        .window("BrowseSintetike", [](WindowView& w) { w.press("&Close"); })
        .window("UpdateAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "SINTETIKA:");
            EXPECT_EQ(w.value("SINTETIKA:"), "999");
            w.set("SINTETIKA:", "5");
        })
        .window("BrowseSintetike", [](WindowView& w) { w.choose(0).press("&Select"); })
        .window("UpdateAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "100");
            EXPECT_EQ(w.value("SIN:NAZIV"), "Blagajna");
            w.set("ANALITIKA:", "1").set("NAZIV:", "Glavna blagajna").press("&OK");
        })
        .window("BrowseAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 0), "100");
            w.press("&Close");
        });
    driver.run(BrowseAnalitike, s);
    EXPECT_EQ(rows("ANALITIK"), 1);
}

TEST_F(MasterTest, PickListShowsOneSyntheticAccountAndPicks) {
    addSynthetic("202", "Kupci", 1);
    addSynthetic("435", "Dobavljači", 1);
    addAnalytic("202", "00001", "Kupac A");
    addAnalytic("202", "00002", "Kupac B");
    addAnalytic("435", "00001", "Dobavljač A");
    std::string picked;
    Script s;
    s.window("IzaberiAnalitiku", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ANALITIČKA KONTA ZA ODABRANU SINTETIKU");
        EXPECT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.value("SIN:NAZIV"), "Kupci");
        w.choose(1).press("&Select");
    });
    EXPECT_EQ(driver.run([&] {
        SIN.SINTETIKA = "202";
        SIN.NAZIV = "Kupci";
        ANA.SINTETIKA = "202";
        IzaberiAnalitiku();
        picked = ANA.SINTETIKA.clipped() + ANA.ANALITIKA.clipped();
    }, s, SelectRecord), RequestCompleted);
    EXPECT_EQ(picked, "20200002");
}

TEST_F(MasterTest, EmptyPickListStillInsertsUnderItsSyntheticAndShowsTheFlagAfterTheCode) {
    addSynthetic("202", "Kupci", 1);
    addSynthetic("300", "Zalihe", 0);
    Script s;
    s.window("IzaberiAnalitiku", [](WindowView& w) {
         EXPECT_TRUE(w.rows().empty());
         EXPECT_TRUE(w.enabled("&Insert"));
         w.press("&Insert");
     })
        .window("UpdateIzborA", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "202");
            EXPECT_FALSE(w.visible(kMainShort));
            w.set("ANALITIKA:", "5");
        })
        .window("UpdateIzborA", [](WindowView& w) {
            EXPECT_TRUE(w.visible(kMainShort));
            w.set("SINTETIKA:", "300").set("ANALITIKA:", "5");
        })
        .window("UpdateIzborA", [](WindowView& w) {
            EXPECT_FALSE(w.visible(kMainShort));
            w.set("SINTETIKA:", "202").set("ANALITIKA:", "5").set("NAZIV:", "Kupac C").press("&OK");
        })
        .window("IzaberiAnalitiku", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    EXPECT_EQ(driver.run([&] {
        ANA.SINTETIKA = "202";
        IzaberiAnalitiku();
    }, s, SelectRecord), RequestCancelled);
}

TEST_F(MasterTest, BudgetUsersGetTheBudgetForms) {
    addSynthetic("202", "Kupci", 1);
    addAnalytic("202", "00001", "Kupac A");
    BUDZET = "da";
    Script s;
    s.window("BrowseAnalitike", [](WindowView& w) { w.press("&Change"); })
        .window("UpdateBudAnalitik", [](WindowView& w) {
            EXPECT_FALSE(w.has("AOP U BS"));
            w.press("&Cancel");
        })
        .window("BrowseAnalitike", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseAnalitike, s);
    Script p;
    p.window("IzaberiAnalitiku", [](WindowView& w) { w.press("&View"); })
        .window("UpdateBudIzborA", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "View Record");
            EXPECT_TRUE(w.readOnly("NAZIV:"));
            w.press("&OK");
        })
        .window("IzaberiAnalitiku", [](WindowView& w) { w.press("&Close"); });
    driver.run([] {
        ANA.SINTETIKA = "202";
        IzaberiAnalitiku();
    }, p, SelectRecord);
}

TEST_F(MasterTest, TreeFormKeepsKeysEditableButPostingsRestrictTheChange) {
    addSynthetic("100", "Blagajna");
    addAnalytic("100", "00001", "Blagajna 1");
    addPosting("100", "00001", "");
    Script s;
    s.window("UpdateSamoAnalitike", [](WindowView& w) {
         EXPECT_TRUE(w.enabled("SINTETIKA:"));
         EXPECT_TRUE(w.enabled("ANALITIKA:"));
         w.set("ANALITIKA:", "2").press("&OK");
     })
        .message("Referential Integrity Update Error")
        .window("UpdateSamoAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.value("ANALITIKA:"), "00001");  // the key is put back
            w.press("&Cancel");
        });
    driver.run([] {
        ANA.SINTETIKA = "100";
        ANA.ANALITIKA = "00001";
        RELATE_ANALITIK->Open();
        UpdateSamoAnalitike();
        RELATE_ANALITIK->Close();
    }, s, ChangeRecord);
    EXPECT_EQ(rows("ANALITIK"), 1);
    int n = 0;
    inThread([&] {
        RELATE_ANALITIK->Open();
        ANA.SINTETIKA = "100";
        ANA.ANALITIKA = "00001";
        n = ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) == 0 ? 1 : 0;
        RELATE_ANALITIK->Close();
    });
    EXPECT_EQ(n, 1);
}

TEST_F(MasterTest, AnalyticAccountsPrint) {
    addSynthetic("100", "Blagajna");
    addAnalytic("100", "00001", "Blagajna 1");
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(driver.run(RAnalitike, s), RequestCompleted);
    const std::string text = driver.lastReportText();
    for (const char* want : {"ANALITIČKA KONTA", "KONTO", "00001", "Blagajna 1"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

TEST_F(MasterTest, LookupButtonPicksTheSyntheticAndMovesOnToTheAnalyticPart) {
    addSynthetic("100", "Blagajna");
    addSynthetic("202", "Kupci", 1);
    Script s;
    s.window("BrowseAnalitike", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateAnalitike", [](WindowView& w) {
            w.set("SINTETIKA:", "202");
        })
        .window("UpdateAnalitike", [](WindowView& w) { w.press("LOOKUP:ANA:SINTETIKA"); })
        .window("BrowseSintetike", [](WindowView& w) {
            EXPECT_TRUE(w.visible("&Select"));
            EXPECT_EQ(w.cell(w.selected(), 0), "202");  // opens on the code typed
            w.press("&Select");
        })
        .window("UpdateAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "202");
            EXPECT_EQ(w.value("SIN:NAZIV"), "Kupci");
            EXPECT_EQ(w.focused(), "ANALITIKA:");
            w.set("ANALITIKA:", "3").set("NAZIV:", "Kupci 3").press("&OK");
        })
        .window("BrowseAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.rows().at(0), (std::vector<std::string>{"202", "00003", "Kupci 3"}));
            w.press("&Close");
        });
    driver.run(BrowseAnalitike, s);
}

TEST_F(MasterTest, OkCannotSaveAnAccountWhoseSyntheticIsNotChosen) {
    addSynthetic("100", "Blagajna");
    struct Case {
        const char* typed;
    };
    for (const Case& c : {Case{"999"}, Case{""}}) {
        SCOPED_TRACE(c.typed);
        Script s;
        s.window("BrowseAnalitike", [](WindowView& w) { w.press("&Insert"); })
            .window("UpdateAnalitike", [&](WindowView& w) {
                w.set("ANALITIKA:", "1").set("NAZIV:", "Bez sintetike");
                if (*c.typed) w.set("SINTETIKA:", c.typed);
            });
        if (*c.typed) s.window("BrowseSintetike", [](WindowView& w) { w.press("&Close"); });
        s.window("UpdateAnalitike", [](WindowView& w) { w.press("&OK"); })
            .window("BrowseSintetike", [](WindowView& w) { w.press("&Close"); })  // OK looks it up again
            .window("UpdateAnalitike", [](WindowView& w) {
                EXPECT_EQ(w.focused(), "SINTETIKA:");
                w.press("&Cancel");
            })
            .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
            .window("BrowseAnalitike", [](WindowView& w) { w.press("&Close"); });
        driver.run(BrowseAnalitike, s);
        EXPECT_EQ(rows("ANALITIK"), 0);
    }
}

TEST_F(MasterTest, DuplicateAnalyticAccountIsRefusedAndTheFormStays) {
    addSynthetic("100", "Blagajna");
    addAnalytic("100", "00001", "Blagajna 1");
    std::string text;
    Script s;
    s.window("BrowseAnalitike", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateAnalitike", [](WindowView& w) {
            w.set("SINTETIKA:", "100").set("ANALITIKA:", "1").set("NAZIV:", "Druga").press("&OK");
        })
        .message([&](const dh::rt::Message& m) {
            EXPECT_EQ(m.title, "Duplicate Key Error");
            text = m.text;
            return 0;
        })
        .window("UpdateAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Druga");
            w.press("&Cancel");
        })
        .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseAnalitike", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseAnalitike, s);
    EXPECT_NE(text.find("PO_ANALITICI"), std::string::npos) << text;
    EXPECT_EQ(rows("ANALITIK"), 1);
}

TEST_F(MasterTest, AnalyticAccountWithPostingsCannotBeDeleted) {
    addSynthetic("100", "Blagajna");
    addAnalytic("100", "00001", "Blagajna 1");
    addAnalytic("100", "00002", "Blagajna 2");
    addPosting("100", "00001", "");
    auto yes = [](const dh::rt::Message&) { return static_cast<int>(dh::rt::button::Yes); };
    Script s;
    s.window("BrowseAnalitike", [](WindowView& w) { w.choose(0).press("&Delete"); })
        .message(yes)
        .message("Referential Integrity Delete Error")
        .window("BrowseAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 2u);
            w.choose(1).press("&Delete");
        })
        .message(yes)
        .window("BrowseAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 1), "00001");
            w.press("&Close");
        });
    driver.run(BrowseAnalitike, s);
    EXPECT_EQ(rows("ANALITIK"), 1);
}

// The key fields are disabled when an account is changed: OK neither pads nor
// looks up the synthetic account (stored here in an old two-digit form), so
// renaming opens no pick list and the account stays where it is; the lookup
// button, captioned with its entry's prompt, is disabled with its entry.
TEST_F(MasterTest, ChangeLeavesTheDisabledSyntheticAccountAsStored) {
    addSynthetic("20", "Stara sintetika");
    addSynthetic("100", "Blagajna");
    addAnalytic("20", "1", "Staro ime");
    Script s;
    s.window("BrowseAnalitike", [](WindowView& w) { w.press("&Change"); })
        .window("UpdateAnalitike", [](WindowView& w) {
            EXPECT_FALSE(w.enabled("SINTETIKA:"));
            EXPECT_FALSE(w.enabled("SINTETIKA: ..."));
            EXPECT_EQ(w.control("LOOKUP:ANA:SINTETIKA").text, "SINTETIKA ...");
            w.set("NAZIV:", "Novo ime").press("&OK");
        })
        .window("BrowseAnalitike", [](WindowView& w) {
            EXPECT_EQ(w.rows().at(0), (std::vector<std::string>{"020", "00001", "Novo ime"}));
            w.press("&Close");
        });
    driver.run(BrowseAnalitike, s);
    std::string stored;
    inThread([&] {
        RELATE_ANALITIK->Open();
        ANA.SINTETIKA = "20";
        ANA.ANALITIKA = "1";
        if (ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) == 0) stored = ANA.NAZIV.clipped();
        RELATE_ANALITIK->Close();
    });
    EXPECT_EQ(stored, "Novo ime");
    EXPECT_EQ(rows("ANALITIK"), 1);
}
