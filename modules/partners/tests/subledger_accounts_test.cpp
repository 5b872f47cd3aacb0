// The account windows of the partner sub-ledger through the scripted driver:
// the pick list of sub-ledger accounts, the list and form of synthetic
// accounts, the analytic accounts of an account-assignment row and their
// form, and the prints behind "ISPIS".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/subledger_accounts.h"
#include "modules/partners/tests/sal_fixture.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"
#include "platform/report/page.h"
#include "platform/ui/scripted_driver.h"

using namespace dh::ui;

namespace {

const char* kMain = "Glavni konto za pomoćnu knjigu odabrane sintetike";

int yes(const dh::rt::Message&) { return static_cast<int>(dh::rt::button::Yes); }

// The scripted driver that keeps the text of the last report delivered.
class ReportDriver : public ScriptedDriver {
public:
    void deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) override {
        ++reports;
        text.clear();
        for (const auto& p : document.pages) text += dh::report::dumpPage(p, true);
        ScriptedDriver::deliver(document, choice);
    }
    int reports = 0;
    std::string text;
};

// The sub-ledger fixture, with the report-keeping driver for the prints.
class SubledgerAccountsTest : public SalTest {
protected:
    void SetUp() override {
        SalTest::SetUp();
        printer.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
    }
    std::string value(const std::string& sql) { return scalar(sql); }
    // The analytic-account list as the account assignment opens it: the row's
    // synthetic account in KON, the synthetic account shown in SIN.
    static Procedure analyticsOf(std::string konto) {
        return [konto] {
            KON.SINTETIKA = konto;
            SIN.SINTETIKA = konto;
            SIN.NAZIV = "Kupci";
            IzaberiAnalitikuSAL();
        };
    }
    ReportDriver printer;
};

std::vector<std::string> column(const WindowView& w, size_t c) {
    std::vector<std::string> out;
    for (const auto& r : w.rows()) out.push_back(r.at(c));
    return out;
}

}  // namespace

TEST_F(SubledgerAccountsTest, ThePickListOffersOnlyAccountsThatKeepASubLedger) {
    addSynthetic("100", "Blagajna", 0);
    addSynthetic("202", "Kupci", 1);
    addSynthetic("204", "Kupci u inostranstvu", 2);
    addSynthetic("435", "Dobavljači", 1);
    Script s;
    s.window("SelectSINTETIK", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZABERI SINTETIKU");
        EXPECT_EQ(column(w, 0), (std::vector<std::string>{"202", "435"}));
        EXPECT_TRUE(w.visible("&Select"));
        for (const char* b : {"&Insert", "&Change", "&Delete", "&Close", "ISPIS"}) EXPECT_FALSE(w.visible(b)) << b;
        w.locate("4").press("&Select");
    });
    std::string picked;
    EXPECT_EQ(driver.run(
                  [&] {
                      SelectSINTETIK();
                      picked = SIN.NAZIV.clipped();
                  },
                  s, SelectRecord),
              RequestCompleted);
    EXPECT_EQ(picked, "Dobavljači");

    Script closed;
    closed.window("SelectSINTETIK", [](WindowView& w) { w.close(); });
    EXPECT_EQ(driver.run(SelectSINTETIK, closed, SelectRecord), RequestCancelled);
}

TEST_F(SubledgerAccountsTest, WithoutSubLedgerAccountsThePickListIsEmptyAndCloseCancels) {
    addSynthetic("100", "Blagajna", 0);
    Script s;
    s.window("SelectSINTETIK", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        w.close();
    });
    EXPECT_EQ(driver.run(SelectSINTETIK, s, SelectRecord), RequestCancelled);
}

TEST_F(SubledgerAccountsTest, SyntheticAccountsAreListedRedWhenTheyKeepASubLedgerAndEditedInTheirForm) {
    addSynthetic("100", "Blagajna", 0);
    addSynthetic("204", "Kupci u inostranstvu", 2);
    addAnalytic("204", "00001", "Kupac A");
    Script s;
    s.window("BrowseSintetikeSAL", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "SINTETIČKA KONTA");
         EXPECT_EQ(w.model().status.at(0), "KONTNI PLAN (SINTETIKE)");
         EXPECT_EQ(w.colors(0).text, kDefaultColor);
         EXPECT_EQ(w.colors(1).text, kRed);
         EXPECT_EQ(w.colors(1).selectedBack, kRed);
         EXPECT_EQ(w.colors(1).back, kDefaultColor);
         for (const char* b : {"&Insert", "&Change", "&Delete", "&Close"}) EXPECT_FALSE(w.visible(b)) << b;
         EXPECT_TRUE(w.visible("ISPIS"));
         w.toolbar(TbInsert);
     })
        .window("UpdateSintetikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            w.set("SINTETIKA:", "5");
        })
        .window("UpdateSintetikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "005");
            w.set("NAZIV:", "Nova").set("Knjiga analitika:", "1").press("&OK");
        })
        .window("BrowseSintetikeSAL", [](WindowView& w) {
            EXPECT_EQ(column(w, 0), (std::vector<std::string>{"005", "100", "204"}));
            w.choose(1).toolbar(TbChange);
        })
        .window("UpdateSintetikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            EXPECT_FALSE(w.enabled("SINTETIKA:"));
            w.set("NAZIV:", "Gotovina").set("Knjiga analitika:", "1").press("&OK");
        })
        .window("BrowseSintetikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.cell(1, 1), "Gotovina");
            EXPECT_EQ(w.colors(1).text, kRed);
            w.choose(2).toolbar(TbDelete);
        })
        .message(yes)
        .message("This record is referenced from the file")
        .window("BrowseSintetikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 3u) << "an account with analytic accounts stays";
            w.close();
        });
    driver.run(BrowseSintetikeSAL, s);
    EXPECT_EQ(value("SELECT MODEL FROM SINTETIK WHERE SINTETIKA = '005'"), "1");
    EXPECT_EQ(value("SELECT NAZIV FROM SINTETIK WHERE SINTETIKA = '100'"), "Gotovina");
}

TEST_F(SubledgerAccountsTest, AnEmptyNumberIsStoredAsZeros) {
    Script s;
    s.window("UpdateSintetikeSAL", [](WindowView& w) {
         EXPECT_FALSE(w.visible("&Help"));
         w.set("SINTETIKA:", "");
     })
        .window("UpdateSintetikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "000");
            w.press("&OK");
        });
    EXPECT_EQ(driver.run(UpdateSintetikeSAL, s, InsertRecord), RequestCompleted);
    EXPECT_EQ(value("SELECT COUNT(*) FROM SINTETIK WHERE SINTETIKA = '000'"), "1");
}

TEST_F(SubledgerAccountsTest, PrintsListEveryAccountWhateverTheListShows) {
    addSynthetic("100", "Blagajna", 0);
    addSynthetic("202", "Kupci", 1);
    addSynthetic("435", "Dobavljači", 1);
    addAnalytic("202", "00001", "Kupac A");
    addAnalytic("435", "00007", "Dobavljač B");
    Script s;
    s.window("BrowseSintetikeSAL", [](WindowView& w) { w.locate("2").press("ISPIS"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("BrowseSintetikeSAL", [](WindowView& w) { w.press("ISPIS"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&Cancel"); })
        .window("BrowseSintetikeSAL", [](WindowView& w) { w.close(); });
    printer.run(BrowseSintetikeSAL, s);
    ASSERT_EQ(printer.reports, 1) << "the cancelled choice printed nothing";
    for (const char* want : {"KONTNI PLAN", "SINTETIČKA KONTA", "100", "Blagajna", "202", "Kupci"})
        EXPECT_NE(printer.text.find(want), std::string::npos) << want << "\n" << printer.text;

    Script a;
    a.window("IzaberiAnalitikuSAL", [](WindowView& w) {
         EXPECT_EQ(w.rows().size(), 1u);
         w.press("ISPIS");
     })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("IzaberiAnalitikuSAL", [](WindowView& w) { w.close(); });
    printer.run(analyticsOf("202"), a);
    ASSERT_EQ(printer.reports, 2);
    for (const char* want : {"ANALITIČKA KONTA", "Kupac A", "Dobavljač B"})
        EXPECT_NE(printer.text.find(want), std::string::npos) << want << "\n" << printer.text;
}

TEST_F(SubledgerAccountsTest, AnalyticAccountsOfTheAssignmentRowAreListedAndAddedOnItsSyntheticAccount) {
    addSynthetic("202", "Kupci", 1);
    addSynthetic("300", "Zalihe", 0);
    addAnalytic("202", "00001", "Kupac A");
    addAnalytic("300", "00001", "Roba");
    Script s;
    s.window("IzaberiAnalitikuSAL", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "ANALITIČKA KONTA ZA ODABRANU SINTETIKU");
         EXPECT_EQ(w.rows(), (std::vector<std::vector<std::string>>{{"202", "00001", "Kupac A"}}));
         EXPECT_EQ(w.list().columns.at(0).group, "Konto");
         EXPECT_EQ(w.value("SIN:NAZIV"), "Kupci");
         w.toolbar(TbInsert);
     })
        .window("UpdateAnalitikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_EQ(w.value("SINTETIKA:"), "202");
            EXPECT_FALSE(w.visible(kMain));
            w.set("ANALITIKA:", "12");
        })
        .window("UpdateAnalitikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.value("ANALITIKA:"), "00012");
            EXPECT_TRUE(w.visible(kMain)) << "202 keeps a sub-ledger";
            w.set(kMain, "1").set("NAZIV:", "Kupac B").press("&OK");
        })
        .window("IzaberiAnalitikuSAL", [](WindowView& w) {
            EXPECT_EQ(column(w, 1), (std::vector<std::string>{"00001", "00012"}));
            w.choose(1).press("&Select");
        });
    std::string picked;
    EXPECT_EQ(driver.run(
                  [&] {
                      analyticsOf("202")();
                      picked = ANA.NAZIV.clipped();
                  },
                  s, SelectRecord),
              RequestCompleted);
    EXPECT_EQ(picked, "Kupac B");
    EXPECT_EQ(value("SELECT LASTUSER FROM ANALITIK WHERE SINTETIKA = '202' AND ANALITIKA = '00012'"), "88");
}

TEST_F(SubledgerAccountsTest, AnUnknownSyntheticNumberOpensTheAccountListAndClosingItKeepsTheFocus) {
    addSynthetic("300", "Zalihe", 0);
    Script s;
    s.window("UpdateAnalitikeSAL", [](WindowView& w) {
         EXPECT_FALSE(w.visible("&Help"));
         w.set("SINTETIKA:", "4");
     })
        .window("BrowseSintetikeSAL", [](WindowView& w) { w.close(); })
        .window("UpdateAnalitikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "SINTETIKA:");
            EXPECT_EQ(w.value("SINTETIKA:"), "004");
            w.set("SINTETIKA:", "9");
        })
        .window("BrowseSintetikeSAL", [](WindowView& w) { w.choose(0).press("&Select"); })
        .window("UpdateAnalitikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.value("SINTETIKA:"), "300");
            EXPECT_EQ(w.value("SIN:NAZIV"), "Zalihe");
            w.set("ANALITIKA:", "3");
        })
        .window("UpdateAnalitikeSAL", [](WindowView& w) {
            EXPECT_FALSE(w.visible(kMain)) << "300 keeps no sub-ledger";
            w.set("NAZIV:", "Roba").press("&OK");
        });
    EXPECT_EQ(driver.run(UpdateAnalitikeSAL, s, InsertRecord), RequestCompleted);
    EXPECT_EQ(value("SELECT NAZIV FROM ANALITIK WHERE SINTETIKA = '300' AND ANALITIKA = '00003'"), "Roba");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ANALITIK WHERE SINTETIKA = '004'"), "0");
}

TEST_F(SubledgerAccountsTest, AnEmptyAssignmentRowListsOnlyAccountsWithoutASyntheticNumber) {
    addSynthetic("202", "Kupci", 1);
    addAnalytic("202", "00001", "Kupac A");
    Script s;
    s.window("IzaberiAnalitikuSAL", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        w.close();
    });
    EXPECT_EQ(driver.run(analyticsOf(""), s, SelectRecord), RequestCancelled);
}

TEST_F(SubledgerAccountsTest, OpenedForViewingNoFormIsStarted) {
    addSynthetic("202", "Kupci", 1);
    addAnalytic("202", "00001", "Kupac A");
    Script s;
    s.window("IzaberiAnalitikuSAL", [](WindowView& w) {
        for (const char* b : {"&Insert", "&Change", "&Delete"}) EXPECT_FALSE(w.visible(b)) << b;
        EXPECT_EQ(w.model().toolbar & (TbInsert | TbChange | TbDelete), 0u);
        w.close();
    });
    driver.run(analyticsOf("202"), s, ViewRecord);
}

TEST_F(SubledgerAccountsTest, ViewingOrChangingAnAnalyticAccountKeepsItsNumber) {
    addSynthetic("202", "Kupci", 1);
    addAnalytic("202", "00001", "Kupac A");
    Script a;
    a.window("IzaberiAnalitikuSAL", [](WindowView& w) { w.choose(0).toolbar(TbChange); })
        .window("UpdateAnalitikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            EXPECT_FALSE(w.enabled("ANALITIKA:"));
            EXPECT_TRUE(w.enabled("SINTETIKA:"));
            w.set("NAZIV:", "Kupac A d.o.o.").press("&OK");
        })
        .window("IzaberiAnalitikuSAL", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 2), "Kupac A d.o.o.");
            w.close();
        });
    driver.run(analyticsOf("202"), a);

    Script v;
    v.window("UpdateAnalitikeSAL", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "View Record");
        for (const char* e : {"SINTETIKA:", "ANALITIKA:", "NAZIV:"}) EXPECT_TRUE(w.readOnly(e)) << e;
        EXPECT_FALSE(w.enabled("SINTETIKA ..."));
        w.press("&OK");
    });
    driver.run(
        [] {
            dh::db::OpenTables open(RELATE_ANALITIK);
            ANA.SINTETIKA = "202";
            ANA.ANALITIKA = "00001";
            ASSERT_EQ(ACCESS_ANALITIK->Fetch(ANA.PO_ANALITICI), 0);
            UpdateAnalitikeSAL();
        },
        v, ViewRecord);
    EXPECT_EQ(value("SELECT NAZIV FROM ANALITIK WHERE SINTETIKA = '202'"), "Kupac A d.o.o.");
}
