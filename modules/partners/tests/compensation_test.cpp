// The compensation proposal: its period dialog, the fill of the proposal
// table from two accounts, the list with its colours, totals, query and
// print, the partner cards on either account, and the print of the
// sub-ledger entries of the period, on both engines.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/partners/open_items.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/tests/balances_fixture.h"
#include "platform/rt/text.h"

using namespace dh::ui;
using namespace balancetest;

namespace {

constexpr const char* kProposal = "PREDLOG ZA KOMPENZACIJU";

void pdfTarget(WindowView& w) { w.set("Target", "PDF File").press("&OK"); }

class CompensationTest : public BalancesTest {
protected:
    void SetUp() override {
        BalancesTest::SetUp();
        QUERYRESULT = "";
        ODDATUMA = day(1, 3);
        DODATUMA = day(31, 3);
        // 00001 owes 100 on 204 and is owed 60 on 435; 00002 is owed more
        // on 435 than it owes on 204; 00009 is not in the register.
        entry("204", "00001", "F", "000010001", day(1, 3), 100, 0, "prvi dan");
        entry("435", "00001", "U", "000020001", day(31, 3), 0, 60, "poslednji dan");
        entry("435", "00001", "U", "000020002", day(1, 4), 0, 500, "posle");
        entry("204", "00001", "F", "000010002", day(29, 2), 300, 0, "pre");
        entry("204", "00002", "F", "000030001", day(5, 3), 20, 0, "dug");
        entry("435", "00002", "U", "000040001", day(6, 3), 0, 50, "potrazuje");
        entry("204", "00009", "F", "000050001", day(7, 3), 70, 0, "bez naziva");
        entry("100", "00001", "F", "000060001", day(7, 3), 9, 0, "drugi konto");
    }
};

}  // namespace

TEST_F(CompensationTest, ProposalSetsOffTheTwoAccountsPerPartnerAndDropsItsTableAtClose) {
    OP_SISTEM = "1234567X";
    std::string table;
    Script s;
    s.window("OdrediPeriodK", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "ODREDI PERIOD ZA PREGLED PREDLOGA KOMPENZACIJE");
         EXPECT_EQ(w.value("Sintetika (1)"), "204");
         EXPECT_EQ(w.value("Sintetika (2)"), "435");
         w.set("Sintetika (1)", "20");
     })
        .window("OdrediPeriodK", [](WindowView& w) {
            EXPECT_EQ(w.value("Sintetika (1)"), "020") << "written back in three digits";
            w.set("Sintetika (1)", "204");
        })
        .window("OdrediPeriodK", [](WindowView& w) { w.press("&OK"); })
        .window(kProposal, [&](WindowView& w) {
            table = dh::rt::clip(KOMPENZ_DAT.get());
            ASSERT_EQ(w.rows().size(), 2u) << "one row per partner of the register";
            EXPECT_EQ(w.cell(0, 0), "00001");
            EXPECT_EQ(w.cell(0, 2), "100.00");
            EXPECT_EQ(w.cell(0, 3), "-60.00");
            EXPECT_EQ(w.cell(0, 4), "40.00");
            EXPECT_EQ(w.colors(0).text, kDefaultColor);
            EXPECT_EQ(w.cell(1, 4), "-30.00");
            EXPECT_EQ(w.colors(1).text, kRed) << "left owing on account 2";
            EXPECT_EQ(w.colors(1).selectedBack, kRed);
            EXPECT_EQ(w.value("UKSAL1"), "120.00");
            EXPECT_EQ(w.value("UKSAL2"), "-110.00");
            EXPECT_EQ(w.value("UKPREB"), "10.00");
            w.press("&UPIT");
        })
        .window("QueryWindow", [](WindowView& w) {
            w.set("PREBIJENO operator", ">").set("PREBIJENO", "0").press("&OK");
        })
        .window(kProposal, [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.value("UKSAL1"), "100.00") << "the totals follow the query";
            EXPECT_EQ(w.value("UKPREB"), "40.00");
            w.press("&ISPIS");
        })
        .window("SelectOrder", [](WindowView& w) { w.choose(1).press("&OK"); })
        .window("ReportTargetSelector", pdfTarget)
        .file(::testing::TempDir() + "kompenzacija.pdf")
        .window(kProposal, [](WindowView& w) {
            EXPECT_EQ(dh::rt::clip(QUERYRESULT.get()), "") << "the print takes the query and clears it";
            w.press("&ISPIS");
        })
        .window("SelectOrder", [](WindowView& w) { w.press("&Cancel"); })
        .window(kProposal, [](WindowView& w) { w.press("&Close"); });
    driver.run(PredlogKompenzacije, s);
    ASSERT_EQ(driver.reports_, 1);
    const std::string& text = driver.text_;
    for (const char* want : {"STANJA ANALITIČKIH KARTICA", "204", "435", "PREBIJENO", "Kupac Alfa", "Novi Sad",
                             "100.00", "-60.00", "40.00", "UKUPNO:"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    EXPECT_EQ(text.find("Dobavljač Beta"), std::string::npos) << "the query left it out";
    ASSERT_EQ(table.substr(0, 16), "zzz_tmpsal_skmp_");
    EXPECT_EQ(table.size(), 31u) << "fifteen digits after the prefix";
    EXPECT_FALSE(conn->tableExists(table)) << "the window drops its table";
}

TEST_F(CompensationTest, CancelledDialogBuildsNoProposal) {
    KOMPENZ_DAT = "";
    Script s;
    s.window("OdrediPeriodK", [](WindowView& w) { w.press("&Cancel"); });
    driver.run(PredlogKompenzacije, s);
    EXPECT_EQ(s.captions().size(), 1u);
    EXPECT_EQ(dh::rt::clip(KOMPENZ_DAT.get()), "");
}

TEST_F(CompensationTest, CardsListThePartnersEntriesOfTheirAccountAndFollowThePeriod) {
    entry("204", "00001", "F", "000010003", day(1, 3), 0, 30, "uplata");  // same day: after the debit
    Script s;
    s.window("OdrediPeriodK", [](WindowView& w) { w.press("&OK"); })
        .window(kProposal, [](WindowView& w) { w.press("&1) VIDI KARTICU"); })
        .window("KARTICA", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u) << "account 204 of partner 00001 in March";
            EXPECT_EQ(w.cell(0, 6), "prvi dan");
            EXPECT_EQ(w.cell(1, 6), "uplata") << "debit before credit on one date";
            EXPECT_EQ(w.cell(1, 7), "") << "a zero debit is blank";
            EXPECT_EQ(w.value("UKDUG"), "100.00");
            EXPECT_EQ(w.value("UKPOT"), "30.00");
            EXPECT_EQ(w.value("TRSTANJE"), "70.00");
            EXPECT_EQ(w.value("NAZ:NAZIV1"), "Kupac Alfa");
            w.press("&UPIT");
        })
        .window("QueryWindow", [](WindowView& w) { w.set("D/P", "D").press("&OK"); })
        .window("KARTICA", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.value("UKPOT"), "0.00") << "the totals follow the query";
            w.press("&Close");
        })
        .window(kProposal, [](WindowView& w) { w.press("&2) VIDI KARTICU"); })
        .window("KARTICA", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u) << "account 435 of partner 00001 in March";
            EXPECT_EQ(w.value("TRSTANJE"), "-60.00");
            w.set("Do", "01/04/24");
        })
        .window("KARTICA", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u) << "the later last day takes the April entry";
            EXPECT_EQ(w.value("TRSTANJE"), "-560.00");
            w.set("Od", "01/04/24");
        })
        .window("KARTICA", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 6), "posle");
            w.press("&Close");
        })
        .window(kProposal, [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 2u) << "the proposal keeps what it was built from";
            w.press("&Close");
        });
    driver.run(PredlogKompenzacije, s);
    EXPECT_EQ(DODATUMA.get(), day(1, 4)) << "the period changed in a card outlives it";
}

TEST_F(CompensationTest, TurnoverPrintTakesThePeriodAndTheHandedQuery) {
    entry("204", "00002", "F", "123", day(5, 3), 0, 5, "kratka veza");
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    driver.run(SALIspisPrometa, s);
    ASSERT_EQ(driver.reports_, 1);
    std::string text = driver.text_;
    for (const char* want : {"STAVKE PROMETA", "KONTO", "prvi dan", "poslednji dan", "bez naziva", "drugi konto",
                             "F 000000123", "199.00", "115.00", "84.00"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    for (const char* not_ : {"posle", "pre"}) EXPECT_EQ(text.find(std::string(" ") + not_ + " "), std::string::npos);
    QUERYRESULT = "UPPER(NAZ:NAZIV1) = 'DOBAVLJAČ BETA'";
    Script q;
    q.window("ReportTargetSelector", pdfTarget).file(::testing::TempDir() + "promet.pdf");
    driver.run(SALIspisPrometa, q);
    ASSERT_EQ(driver.reports_, 2);
    text = driver.text_;
    EXPECT_EQ(dh::rt::clip(QUERYRESULT.get()), "");
    EXPECT_EQ(text.find("prvi dan"), std::string::npos) << text;
    for (const char* want : {"dug", "potrazuje", "kratka veza", "20.00", "55.00", "-35.00"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}
