// The journal in euro: the postings of the period that carry a euro amount,
// their totals, the query the list applies and hands to its print.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/journal_fixture.h"
#include "platform/rt/text.h"

using namespace dh::ui;
using journaltest::add;
using vouchertest::day;

class EuroJournalTest : public JournalTest {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        mastertest::addSynthetic("435", "Dobavljači");
        mastertest::addAnalytic("435", "00012", "Dobavljač Beta");
        journaltest::period(day(1, 1), day(31, 12));
    }
    static void confirmPeriod(WindowView& w) { w.press("&OK"); }
};

TEST_F(EuroJournalTest, OnlyPostingsWithAEuroAmountAreListedTotalledAndPrinted) {
    add({.datum = day(10, 1), .duguje = 1000, .opis = "samo dinari"});
    add({.datum = day(11, 1), .potrazuje = 1170, .poteur = 10, .opis = "kredit eur"});
    add({.sint = "020", .anal = "00001", .datum = day(12, 1), .duguje = 234, .dugeur = 2, .opis = "bez konta"});
    add({.datum = day(12, 6, 2025), .duguje = 5, .dugeur = 5, .opis = "van perioda"});
    Script s;
    s.window("OdrediPeriod", confirmPeriod)
        .window("DnevnikEUR", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "DNEVNIK KNJIŽENJA - EUR");
            ASSERT_EQ(w.rows().size(), 2u);
            // Only a euro credit: the dinar debit blank, the euro debit 0.00.
            EXPECT_EQ(dh::rt::trim(w.cell(0, 9)), "");
            EXPECT_EQ(dh::rt::trim(w.cell(0, 11)), "0.00");
            EXPECT_EQ(dh::rt::trim(w.cell(0, 12)), "10.00");
            EXPECT_EQ(dh::rt::trim(w.cell(0, 3)), "Dobavljač Beta");
            EXPECT_EQ(dh::rt::trim(w.cell(1, 3)), "");  // account missing from the chart
            EXPECT_EQ(w.value("UKDUG"), "234.00");
            EXPECT_EQ(w.value("UKPOT"), "1,170.00");
            EXPECT_EQ(w.value("UKDUGEUR"), "2.00");
            EXPECT_EQ(w.value("UKPOTEUR"), "10.00");
            w.press("&ISPIS");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("DnevnikEUR", [](WindowView& w) { w.press("&Close"); });
    EXPECT_EQ(driver.run(DnevnikEUR, s), RequestCompleted);
    const auto& doc = driver.lastReport();
    EXPECT_EQ(journaltest::linesWith(doc, "GLAVNA KNJIGA (stavke EUR)").size(), 1u);
    const auto rows = journaltest::linesWith(doc, "FIN");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].find("kredit eur | 000000 | 1,170.00 | 10.00"), std::string::npos) << rows[0];
    const auto totals = journaltest::linesWith(doc, "1,170.00");
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[1], "234.00 | 1,170.00 | 2.00 | 10.00");
    EXPECT_EQ(journaltest::linesWith(doc, "samo dinari").size(), 0u);
    EXPECT_EQ(journaltest::linesWith(doc, "Page").size(), 1u);
    mastertest::expectStraightRules(doc);
}

TEST_F(EuroJournalTest, QueryNarrowsTotalsAndThePrintAlike) {
    add({.datum = day(10, 1), .duguje = 117, .dugeur = 1, .opis = "prva"});
    add({.datum = day(11, 1), .duguje = 234, .dugeur = 2, .opis = "druga"});
    Script s;
    s.window("OdrediPeriod", confirmPeriod)
        .window("DnevnikEUR", [](WindowView& w) { w.press("&UPIT"); })
        .window("QueryWindow", [](WindowView& w) { w.set("OPIS", "DRUGA").press("&OK"); })
        .window("DnevnikEUR", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.value("UKDUG"), "234.00");
            EXPECT_EQ(w.value("UKDUGEUR"), "2.00");
            w.press("&ISPIS");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("DnevnikEUR", [](WindowView& w) { w.press("&UPIT"); })
        .window("QueryWindow", [](WindowView& w) { w.set("OPIS", "NEMA").press("&OK"); })
        .window("DnevnikEUR", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            EXPECT_EQ(w.value("UKDUG"), "0.00");
            EXPECT_EQ(w.value("UKDUGEUR"), "0.00");
            EXPECT_FALSE(w.enabled("&ISPIS"));
            w.press("&Close");
        });
    driver.run(DnevnikEUR, s);
    EXPECT_TRUE(QUERYRESULT.blank());
    const auto& doc = driver.lastReport();
    EXPECT_EQ(journaltest::linesWith(doc, "FIN").size(), 1u);
    EXPECT_EQ(journaltest::linesWith(doc, "prva").size(), 0u);
    EXPECT_EQ(journaltest::linesWith(doc, "234.00 | 2.00").size(), 1u);
    EXPECT_EQ(journaltest::linesWith(doc, "234.00 | 0.00 | 2.00 | 0.00").size(), 1u);
}

TEST_F(EuroJournalTest, CancelledPeriodOpensNoList) {
    add({.datum = day(10, 1), .duguje = 117, .dugeur = 1});
    Script s;
    s.window("OdrediPeriod", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(DnevnikEUR, s), RequestCancelled);
    EXPECT_EQ(s.captions().size(), 1u);
}
