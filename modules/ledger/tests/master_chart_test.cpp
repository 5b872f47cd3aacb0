// Account classes and synthetic accounts: their lists, forms and printed
// lists through the scripted driver.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/master_fixture.h"

using namespace dh::ui;
using namespace mastertest;

namespace {

std::vector<std::string> column(const WindowView& w, int c) {
    std::vector<std::string> out;
    for (const auto& r : w.rows()) out.push_back(r.at(static_cast<size_t>(c)));
    return out;
}

int yes(const dh::rt::Message&) { return static_cast<int>(dh::rt::button::Yes); }

}  // namespace

TEST_F(MasterTest, ClassesAreInsertedChangedAndListed) {
    addClass("1", "Gotovina");
    Script s;
    s.window("BrowseKLASE", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "KLASE");
         EXPECT_FALSE(w.visible("&Select"));
         EXPECT_EQ(w.model().status.at(0), "KONTNI PLAN (KLASE)");
         w.press("&Insert");
     })
        .window("UpdateKLASE", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_EQ(w.control("&OK").tip, "Accept data and close the window");
            w.set("KLASA:", "2").set("NAZIV:", "Kratkoročna potraživanja").press("&OK");
        })
        .window("BrowseKLASE", [](WindowView& w) {
            EXPECT_EQ(column(w, 0), (std::vector<std::string>{"1", "2"}));
            w.choose(0).press("&Change");
        })
        .window("UpdateKLASE", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            EXPECT_FALSE(w.enabled("KLASA:"));
            w.set("NAZIV:", "Gotovina i hartije").press("&OK");
        })
        .window("BrowseKLASE", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 1), "Gotovina i hartije");
            w.press("&Close");
        });
    EXPECT_EQ(driver.run(BrowseKLASE, s), RequestCompleted);
    EXPECT_EQ(rows("KLASE"), 2);
}

TEST_F(MasterTest, DuplicateClassKeepsTheFormOpenAndWritesNothing) {
    addClass("1", "Gotovina");
    Script s;
    s.window("BrowseKLASE", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateKLASE", [](WindowView& w) { w.set("KLASA:", "1").set("NAZIV:", "Druga").press("&OK"); })
        .message("Duplicate Key Error")
        .window("UpdateKLASE", [](WindowView& w) {
            EXPECT_EQ(w.value("NAZIV:"), "Druga");  // what was typed stays
            w.press("&Cancel");
        })
        .message("Changes will be lost!", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseKLASE", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseKLASE, s);
    EXPECT_EQ(rows("KLASE"), 1);
}

TEST_F(MasterTest, DeletingAClassLeavesItsSyntheticAccounts) {
    addClass("1", "Gotovina");
    addSynthetic("100", "Blagajna");
    Script s;
    s.window("BrowseKLASE", [](WindowView& w) { w.choose(0).press("&Delete"); })
        .message(yes)
        .window("BrowseKLASE", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            w.press("&Close");
        });
    driver.run(BrowseKLASE, s);
    EXPECT_EQ(rows("KLASE"), 0);
    EXPECT_EQ(rows("SINTETIK"), 1);
}

// Class 0, which a new class's entry shows at once, is stored as "0", the
// class postings carry; and a class whose accounts have postings cannot be
// deleted (as an account with postings cannot).
TEST_F(MasterTest, ClassZeroIsStoredAsZeroAndAClassWithPostingsIsNotDeleted) {
    addSynthetic("000", "Upisani a neuplaćeni kapital");
    addAnalytic("000", "00001", "Kapital");
    addCostCentre("000001", "Uprava");
    addPosting("000", "00001", "000001");
    Script s;
    s.window("BrowseKLASE", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateKLASE", [](WindowView& w) {
            EXPECT_EQ(w.value("KLASA:"), "0");
            w.set("NAZIV:", "Kapital").press("&OK");
        })
        .window("BrowseKLASE", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 0), "0");
            w.choose(0).press("&Delete");
        })
        .message(yes)
        .message("This record is referenced from the file")
        .window("BrowseKLASE", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    driver.run(BrowseKLASE, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    bool stored = false;
    inThread([&] {
        RELATE_KLASE->Open();
        KLA.KLASA = "0";
        stored = ACCESS_KLASE->TryFetch(KLA.BY_KLASA) == 0;
        RELATE_KLASE->Close();
    });
    EXPECT_TRUE(stored);
}

TEST_F(MasterTest, SyntheticNumberIsWrittenWithThreeDigits) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    for (const Case& c : {Case{"7", "007"}, Case{"123", "123"}}) {
        SCOPED_TRACE(c.typed);
        Script s;
        s.window("BrowseSintetike", [](WindowView& w) { w.press("&Insert"); })
            .window("UpdateSintetike", [&](WindowView& w) {
                w.set("SINTETIKA:", c.typed).set("NAZIV:", "Račun").press("&OK");
            })
            .window("BrowseSintetike", [&](WindowView& w) {
                EXPECT_EQ(w.cell(w.selected(), 0), c.stored);
                w.press("&Close");
            });
        driver.run(BrowseSintetike, s);
    }
    EXPECT_EQ(rows("SINTETIK"), 2);
}

TEST_F(MasterTest, SubLedgerAccountsAreRedAndTheFlagIsSaved) {
    addSynthetic("202", "Kupci", 1);
    addSynthetic("241", "Tekući račun", 0);
    Script s;
    s.window("BrowseSintetike", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "SINTETIČKA KONTA");
         EXPECT_EQ(w.colors(0).text, kRed);
         EXPECT_EQ(w.colors(0).selectedBack, kRed);
         EXPECT_EQ(w.colors(1).text, kDefaultColor);
         w.choose(1).press("&Change");
     })
        .window("UpdateSintetike", [](WindowView& w) {
            EXPECT_FALSE(w.enabled("SINTETIKA:"));
            w.set("Knjiga analitika:", "1").press("&OK");
        })
        .window("BrowseSintetike", [](WindowView& w) {
            EXPECT_EQ(w.colors(1).text, kRed);
            w.press("&Close");
        });
    driver.run(BrowseSintetike, s);
}

TEST_F(MasterTest, SyntheticWithAnalyticAccountsCannotBeDeletedFromEitherList) {
    addSynthetic("202", "Kupci", 1);
    addAnalytic("202", "00001", "Kupac A");
    addSynthetic("300", "Zalihe");
    for (const auto& [proc, list] : {std::pair<std::string, Procedure>{"BrowseSintetike", BrowseSintetike},
                                     std::pair<std::string, Procedure>{"BrowseSintAlias", BrowseSintAlias}}) {
        SCOPED_TRACE(proc);
        Script s;
        s.window(proc, [](WindowView& w) { w.choose(0).press("&Delete"); })
            .message(yes)
            .message("Referential Integrity Delete Error")
            .window(proc, [](WindowView& w) {
                EXPECT_EQ(w.rows().size(), 2u);
                w.press("&Close");
            });
        driver.run(list, s);
    }
    EXPECT_EQ(rows("SINTETIK"), 2);
    // Without analytic accounts or postings the delete goes through.
    Script s;
    s.window("BrowseSintAlias", [](WindowView& w) { w.choose(1).press("&Delete"); })
        .message(yes)
        .window("BrowseSintAlias", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    driver.run(BrowseSintAlias, s);
    EXPECT_EQ(rows("SINTETIK"), 1);
}

TEST_F(MasterTest, SyntheticPickListAnswersAndLeavesTheRow) {
    addSynthetic("100", "Blagajna");
    addSynthetic("202", "Kupci", 1);
    std::string picked;
    Script close;
    close.window("BrowseSintetike", [](WindowView& w) {
        EXPECT_TRUE(w.visible("&Select"));
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(BrowseSintetike, close, SelectRecord), RequestCancelled);
    Script pick;
    pick.window("BrowseSintetike", [](WindowView& w) { w.choose(1).press("&Select"); });
    EXPECT_EQ(driver.run([&] { BrowseSintetike(); picked = SIN.SINTETIKA.clipped(); }, pick, SelectRecord),
              RequestCompleted);
    EXPECT_EQ(picked, "202");
    // The alias list leaves the SIN buffer alone and picks into SIN1.
    std::string first, second;
    Script alias;
    alias.window("BrowseSintAlias", [](WindowView& w) { w.choose(1).press("&Select"); });
    driver.run([&] {
        SIN.SINTETIKA = "100";
        BrowseSintAlias();
        first = SIN.SINTETIKA.clipped();
        second = SIN1.SINTETIKA.clipped();
    }, alias, SelectRecord);
    EXPECT_EQ(first, "100");
    EXPECT_EQ(second, "202");
}

TEST_F(MasterTest, ViewOnlyListOpensNoForm) {
    addSynthetic("100", "Blagajna");
    Script s;
    s.window("BrowseSintetike", [](WindowView& w) {
        EXPECT_FALSE(w.visible("&Select"));
        w.press("&View");
    }).window("BrowseSintetike", [](WindowView& w) { w.press("&Close"); });
    EXPECT_EQ(driver.run(BrowseSintetike, s, ViewRecord), RequestCompleted);
    for (const std::string& c : s.captions()) EXPECT_NE(c, "View Record");
}

TEST_F(MasterTest, SyntheticListPrintsEveryAccount) {
    addSynthetic("100", "Blagajna");
    addSynthetic("202", "Kupci", 1);
    Script s;
    s.window("BrowseSintetike", [](WindowView& w) { w.press("&ISPIS"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("BrowseSintetike", [](WindowView& w) { w.press("&ISPIS"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&Cancel"); })
        .window("BrowseSintetike", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseSintetike, s);
    ASSERT_EQ(driver.reports(), 1);  // the cancelled choice printed nothing
    const std::string text = driver.lastReportText();
    for (const char* want : {"Firma d.o.o.", "KONTNI PLAN", "SINTETIČKA KONTA", "SINTETIKA", "100", "Blagajna",
                             "202", "Kupci", "Strana", "(c) proba"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

TEST_F(MasterTest, ClassListPrints) {
    addClass("1", "Gotovina");
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(driver.run(RKlase, s), RequestCompleted);
    const std::string text = driver.lastReportText();
    for (const char* want : {"KLASE", "KLASA", "NAZIV", "Gotovina"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    expectStraightRules(driver.lastReport());
}

TEST_F(MasterTest, ViewOnlyListsStillPrint) {
    addClass("1", "Gotovina");
    addSynthetic("100", "Blagajna");
    addAnalytic("100", "00001", "Blagajna 1");
    addCostCentre("000001", "Uprava");
    struct Case {
        const char* proc;
        Procedure list;
        const char* row;
    };
    const Case cases[] = {{"BrowseKLASE", BrowseKLASE, "Gotovina"},
                          {"BrowseSintetike", BrowseSintetike, "Blagajna"},
                          {"BrowseAnalitike", BrowseAnalitike, "Blagajna 1"},
                          {"BrowseTRMesta", BrowseTRMesta, "Uprava"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proc);
        const int before = driver.reports();
        Script s;
        s.window(c.proc, [](WindowView& w) {
             for (const char* b : {"&Insert", "&Change", "&Delete"}) EXPECT_FALSE(w.visible(b)) << b;
             w.press("&ISPIS");
         })
            .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
            .window(c.proc, [](WindowView& w) {
                EXPECT_EQ(w.rows().size(), 1u);
                w.press("&Close");
            });
        EXPECT_EQ(driver.run(c.list, s, ViewRecord), RequestCompleted);
        ASSERT_EQ(driver.reports(), before + 1);
        EXPECT_NE(driver.lastReportText().find(c.row), std::string::npos) << driver.lastReportText();
    }
}

TEST_F(MasterTest, HistoryKeyRecallsTheSubLedgerFlagOfTheLastSavedAccount) {
    Script s;
    s.window("BrowseSintAlias", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateSintAlias", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            w.set("SINTETIKA:", "202").set("NAZIV:", "Kupci").set("Knjiga analitika:", "1").press("&OK");
        })
        .window("BrowseSintAlias", [](WindowView& w) {
            EXPECT_EQ(w.colors(0).text, kRed);
            w.press("&Insert");
        })
        .window("UpdateSintAlias", [](WindowView& w) {
            EXPECT_EQ(w.value("Knjiga analitika:"), "0");
            w.key(key::CtrlH, "Knjiga analitika:").key(key::CtrlH, "NAZIV:");
        })
        .window("UpdateSintAlias", [](WindowView& w) {
            EXPECT_EQ(w.value("Knjiga analitika:"), "1");
            EXPECT_EQ(w.value("NAZIV:"), "Kupci");
            w.set("SINTETIKA:", "204").press("&OK");
        })
        .window("BrowseSintAlias", [](WindowView& w) {
            EXPECT_EQ(w.colors(1).text, kRed);
            w.choose(1).press("&Change");
        })
        .window("UpdateSintAlias", [](WindowView& w) {
            EXPECT_FALSE(w.enabled("SINTETIKA:"));
            w.press("&Cancel");
        })
        .window("BrowseSintAlias", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseSintAlias, s);
    EXPECT_EQ(rows("SINTETIK"), 2);
}

TEST_F(MasterTest, ChangingTheNameLeavesAStoredNumberAsItIs) {
    // Numbers written by other means than these forms are not rewritten when
    // only the name is changed (the number cannot be edited on change).
    addSynthetic("20", "Kratko");
    addCostCentre("12", "Kratka šifra");
    Script s;
    s.window("BrowseSintetike", [](WindowView& w) { w.choose(0).press("&Change"); })
        .window("UpdateSintetike", [](WindowView& w) { w.set("NAZIV:", "Kratko 2").press("&OK"); })
        .window("BrowseSintetike", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 1), "Kratko 2");
            w.press("&Close");
        });
    driver.run(BrowseSintetike, s);
    Script t;
    t.window("BrowseTRMesta", [](WindowView& w) { w.choose(0).press("&Change"); })
        .window("UpdateTRMesta", [](WindowView& w) { w.set("NAZIV:", "Kratka 2").press("&OK"); })
        .window("BrowseTRMesta", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseTRMesta, t);
    std::string sint, tm;
    inThread([&] {
        RELATE_SINTETIK->Open();
        SIN.SINTETIKA = "20";
        if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) == 0) sint = SIN.NAZIV.clipped();
        RELATE_SINTETIK->Close();
        RELATE_TRMESTA->Open();
        TRM.TM = "12";
        if (ACCESS_TRMESTA->TryFetch(TRM.PO_TM) == 0) tm = TRM.NAZIV.clipped();
        RELATE_TRMESTA->Close();
    });
    EXPECT_EQ(sint, "Kratko 2");
    EXPECT_EQ(tm, "Kratka 2");
    EXPECT_EQ(rows("SINTETIK"), 1);
    EXPECT_EQ(rows("TRMESTA"), 1);
}
