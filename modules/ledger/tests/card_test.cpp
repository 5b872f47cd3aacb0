// The working-period dialog, the choice of an analytic card and the printed
// card with its running balance.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/journal_fixture.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

using namespace dh::ui;
using journaltest::add;
using journaltest::period;
using vouchertest::day;

namespace {

// Runs the card print of 435 00012 as a card window does: the account in
// the ANALITIK and GKPROMET buffers.
void printCard() {
    RELATE_ANALITIK->Open();
    ANA.clear();
    ANA.SINTETIKA = "435";
    ANA.ANALITIKA = "00012";
    ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI);
    GKP.clear();
    GKP.SINTETIKA = "435";
    GKP.ANALITIKA = "00012";
    IspisKartice();
    RELATE_ANALITIK->Close();
}

}  // namespace

class CardTest : public JournalTest {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        mastertest::addSynthetic("435", "Dobavljači");
        mastertest::addAnalytic("435", "00012", "Dobavljač Beta");
    }
    int print() {
        Script s;
        s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
        return driver.run(printCard, s);
    }
};

TEST_F(CardTest, PeriodDialogWritesTheTypedDatesWhicheverButtonCloses) {
    struct Case {
        const char* button;
        int response;
    };
    for (const Case& c : {Case{"&OK", RequestCompleted}, Case{"&Cancel", RequestCancelled}}) {
        SCOPED_TRACE(c.button);
        period(day(1, 1), day(31, 12));
        Script s;
        s.window("OdrediPeriod", [&](WindowView& w) {
            EXPECT_EQ(w.caption(), "ODREDI PERIOD ZA PREGLED");
            EXPECT_EQ(w.value("OD DATUMA:"), dh::rt::trim(dh::rt::format(static_cast<long long>(day(1, 1)), "@D5")));
            // Not checked: the first date may lie after the last.
            w.set("OD DATUMA:", dh::rt::format(static_cast<long long>(day(1, 3)), "@D5"))
                .set("DO DATUMA:", dh::rt::format(static_cast<long long>(day(28, 2)), "@d5"))
                .press(c.button);
        });
        EXPECT_EQ(driver.run(OdrediPeriod, s), c.response);
        EXPECT_EQ(ODDATUMA.get(), day(1, 3));
        EXPECT_EQ(DODATUMA.get(), day(28, 2));
    }
}

TEST_F(CardTest, CardLinesCarryTheRunningBalanceAndTheLastLineTheSums) {
    add({.datum = day(10, 1), .duguje = 100});
    add({.datum = day(11, 1), .potrazuje = 30});
    add({.datum = day(12, 1), .duguje = 5});
    period(day(1, 1), day(31, 12));
    EXPECT_EQ(print(), RequestCompleted);
    const std::string text = driver.lastReportText();
    using journaltest::linesWith;
    EXPECT_NE(text.find("KARTICA"), std::string::npos) << text;
    EXPECT_NE(text.find("Dobavljač Beta"), std::string::npos) << text;
    const auto rows = linesWith(driver.lastReport(), "FIN");
    ASSERT_EQ(rows.size(), 3u) << text;
    EXPECT_NE(rows[0].find("100.00"), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find("70.00"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("75.00"), std::string::npos) << rows[2];
    const auto last = linesWith(driver.lastReport(), "SALDO:");
    ASSERT_EQ(last.size(), 1u) << text;
    EXPECT_NE(last[0].find("105.00"), std::string::npos) << last[0];
    EXPECT_NE(last[0].find("30.00"), std::string::npos) << last[0];
    EXPECT_NE(last[0].find("75.00"), std::string::npos) << last[0];
    mastertest::expectStraightRules(driver.lastReport());
}

// A line's balance is taken with two decimals, so amounts below a half
// hundredth leave the running balance where it was, while the debit sum
// adds them as they are.
TEST_F(CardTest, BalanceOfALineIsRoundedToHundredthsAndTheDebitSumIsNot) {
    add({.datum = day(10, 1), .duguje = 100});
    add({.datum = day(11, 1), .duguje = 0.004});
    add({.datum = day(12, 1), .duguje = 0.004});
    period(day(1, 1), day(31, 12));
    EXPECT_EQ(print(), RequestCompleted);
    const auto rows = journaltest::linesWith(driver.lastReport(), "FIN");
    ASSERT_EQ(rows.size(), 3u);
    // The debit of 0.004 shows blank (zero under its picture).
    EXPECT_EQ(rows[1].substr(rows[1].find("opis")), "opis | 100.00") << rows[1];
    EXPECT_NE(rows[2].find("| 100.00"), std::string::npos) << rows[2];
    const auto last = journaltest::linesWith(driver.lastReport(), "SALDO:");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0], "SALDO: | 100.01 | 0.00 | 100.00");
}

TEST_F(CardTest, PostingsBeforeThePeriodAreNeitherPrintedNorCarried) {
    add({.datum = day(1, 1), .duguje = 500, .simbol = 99});
    add({.datum = day(20, 1), .potrazuje = 50});
    add({.datum = day(3, 2), .duguje = 10});
    add({.datum = day(28, 2), .potrazuje = 4});
    add({.datum = day(1, 3), .duguje = 1000});
    period(day(1, 2), day(28, 2));
    EXPECT_EQ(print(), RequestCompleted);
    const auto rows = journaltest::linesWith(driver.lastReport(), "FIN");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].find("10.00 | 10.00"), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find("4.00 | 6.00"), std::string::npos) << rows[1];
}

TEST_F(CardTest, PeriodWhoseStartIsAfterItsEndPrintsNothing) {
    add({.datum = day(10, 1), .duguje = 100});
    period(day(1, 3), day(1, 2));
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); }).message("No Records");
    EXPECT_EQ(driver.run(printCard, s), RequestCancelled);
    EXPECT_EQ(driver.reports(), 0);
}

TEST_F(CardTest, FilterHandedOverNarrowsThePrintOnceOnly) {
    add({.datum = day(10, 1), .duguje = 100, .opis = "prva"});
    add({.datum = day(11, 1), .duguje = 7, .opis = "druga"});
    period(day(1, 1), day(31, 12));
    QUERYRESULT = "GKP:DUGUJE < 50";
    EXPECT_EQ(print(), RequestCompleted);
    EXPECT_TRUE(QUERYRESULT.blank());
    auto rows = journaltest::linesWith(driver.lastReport(), "FIN");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].find("druga"), std::string::npos) << rows[0];
    EXPECT_EQ(print(), RequestCompleted);
    EXPECT_EQ(journaltest::linesWith(driver.lastReport(), "FIN").size(), 2u);
}

TEST_F(CardTest, ChoiceOpensOnlyAfterThePeriodIsConfirmed) {
    Script s;
    s.window("OdrediPeriod", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(IzborKartice, s), RequestCancelled);
    EXPECT_EQ(s.captions(), std::vector<std::string>{"ODREDI PERIOD ZA PREGLED"});
}

TEST_F(CardTest, ChoiceCalledForSelectionReturnsTheChosenAccount) {
    mastertest::addAnalytic("435", "00013", "Dobavljač Gama");
    std::string chosen;
    Script s;
    s.window("OdrediPeriod", [](WindowView& w) { w.press("&OK"); })
        .window("IzborKartice", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "IZBOR ANALITIČKE KARTICE");
            EXPECT_TRUE(w.visible("&Select"));
            w.choose(1).press("&Select");
        });
    EXPECT_EQ(driver.run([&] { IzborKartice(); chosen = ANA.ANALITIKA.text(); }, s, SelectRecord), RequestCompleted);
    EXPECT_EQ(chosen, "00013");
}

TEST_F(CardTest, ChoiceShowsTheCardOfTheHighlightedAccountForThePeriod) {
    mastertest::addAnalytic("435", "00013", "Dobavljač Gama");
    add({.datum = day(10, 1), .duguje = 100});
    add({.anal = "00013", .datum = day(10, 1), .duguje = 3});
    add({.anal = "00013", .datum = day(10, 5), .duguje = 4});
    period(day(1, 1), day(31, 3));
    Script s;
    s.window("OdrediPeriod", [](WindowView& w) { w.press("&OK"); })
        .window("IzborKartice", [](WindowView& w) {
            EXPECT_FALSE(w.visible("&Select"));
            w.choose(1).press("&VIDI KARTICU");
        })
        .window("Kartica", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(dh::rt::trim(w.cell(0, 6)), "3.00");
            w.press("&ISPIS");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("Kartica", [](WindowView& w) { w.press("&Close"); })
        .window("IzborKartice", [](WindowView& w) { w.press("&Close"); });
    EXPECT_EQ(driver.run(IzborKartice, s), RequestCompleted);
    EXPECT_EQ(journaltest::linesWith(driver.lastReport(), "FIN").size(), 1u);
    EXPECT_NE(driver.lastReportText().find("Dobavljač Gama"), std::string::npos);
}
