// The voucher checks and the re-totalling and integrity rebuild.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/vouchers_fixture.h"
#include "platform/ui/model.h"

using namespace dh::ui;
using namespace vouchertest;

namespace {

class ChecksTest : public VouchersTest {};

TEST_F(ChecksTest, UnbalancedListShowsOnlyUnbalancedHeadersWithGrandTotals) {
    addVoucher("1", day(10, 3), 100.00, 99.99);
    addVoucher("2", day(10, 3), 100.00, 100.00);
    addVoucher("3", day(10, 3), 5, 7, "SAL");
    Script s;
    s.window("Nezatvoreni", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "NEZATVORENI NALOZI");
        ASSERT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.cell(0, 1), "1");
        EXPECT_EQ(w.cell(1, 0), "SAL");
        EXPECT_EQ(w.list().rows[0].colors.text, kRed);
        EXPECT_EQ(w.value("UKSAL"), "-1.99");
        w.press("&Close");
    });
    driver.run(Nezatvoreni, s);
    Script all;
    all.window("StanjaNaloga", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 3u);
        EXPECT_EQ(w.list().rows[1].colors.text, kDefaultColor);
        w.press("&Close");
    });
    driver.run(StanjaNaloga, all);
}

TEST_F(ChecksTest, TotalsFromLinesJudgeByLinesAndTheCheckBoxKeepsOnlyOpenOnes) {
    addVoucher("1", day(10, 3), 0, 0, "FIN", "Stari");  // stale header totals
    addLine("1", "021", "00001", day(10, 3), 10, 0);
    addLine("1", "600", "00001", day(12, 3), 0, 9.98);
    addLine("2", "021", "00001", day(11, 3), 5, 0);
    addLine("2", "600", "00001", day(11, 3), 0, 4.996);  // balance 0.004: not open
    Script s;
    s.window("STANJA NALOGA GLAVNE KNJIGE", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.cell(0, 3), "Stari");
        EXPECT_EQ(w.cell(0, 6), "0.02");
        EXPECT_EQ(w.cell(1, 3), "");
        w.set("SAMO NEZATVORENI", "1");
    })
        .window("STANJA NALOGA GLAVNE KNJIGE", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 1), "1");
            w.press("&Close");
        });
    driver.run(StanjaNalogaGK, s);
}

TEST_F(ChecksTest, RetotallingSumsStoredAmountsTheRebuildRoundsPerLine) {
    addVoucher("1", day(10, 3), 7, 7);
    addVoucher("9", day(10, 3), 3, 3);  // no lines: 0
    addLine("1", "21", "1", day(10, 3), 0.004, 0);
    addLine("1", "021", "00001", day(10, 3), 100, 0);
    addLine("1", "600", "00001", day(10, 3), 0, 100);
    addLine("5", "700", "00001", day(12, 3), 1, 0);  // voucher without a header
    Script s;
    driver.run(PRESABIRNALOGAGK, s);
    EXPECT_NEAR(voucher("1").duguje, 100.004, 1e-9);
    EXPECT_EQ(voucher("9").duguje, 0);
    EXPECT_FALSE(voucher("5").found);
    Script r;
    driver.run(PROVERAPROMETA, r);
    EXPECT_NEAR(voucher("1").duguje, 100, 1e-9);
    Voucher placeholder = voucher("5");
    ASSERT_TRUE(placeholder.found);
    EXPECT_EQ(placeholder.opis, "Proveri ga, nije ga bilo");
    EXPECT_EQ(placeholder.datum, day(12, 3));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GKPROMET WHERE SINTETIKA = '021' AND ANALITIKA = '00001'"), "2");
    EXPECT_EQ(scalar("SELECT NAZIV FROM ANALITIK WHERE SINTETIKA = '700'"), "Nije ga bilo OTVORI GA!");
    EXPECT_EQ(std::stod(scalar("SELECT DUGUJE FROM KNALOG WHERE DOKUMENT = '1'")), 100.004);
    EXPECT_EQ(std::stod(scalar("SELECT POTRAZUJE FROM KNALOG WHERE DOKUMENT = '1'")), 100);
    EXPECT_EQ(std::stod(scalar("SELECT DUGUJE FROM KNALOG WHERE DOKUMENT = '5'")), 0);
    // The class check lists the voucher whose sides differ by 0.004? No: it rounds.
    Script p;
    p.window("ProveraNaloga", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 0u);
        w.press("&Close");
    });
    driver.run(ProveraNaloga, p);
}

// A rebuild that fails part-way rolls back whole: KNALOG keeps the rows of
// the last good rebuild (so the class check still shows what is wrong) and
// the message names the voucher and line it failed on.
TEST_F(ChecksTest, FailedRebuildKeepsTheClassTotalsAndNamesTheLine) {
    addVoucher("1", day(10, 3));
    addLine("1", "021", "00001", day(10, 3), 500, 0);
    addLine("1", "600", "00001", day(10, 3), 0, 400);
    Script first;
    driver.run(PROVERAPROMETA, first);
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM KNALOG"), "1");
    // A line of voucher 2 whose analytic code, padded to 00001, gives it the
    // key of the first line: its rewrite is refused by the database.
    addLine("2", "021", "1", day(10, 3), 7, 0);
    const std::string recno = scalar("SELECT RECNO FROM GKPROMET WHERE DUGUJE = 500");
    scalar("UPDATE GKPROMET SET RECNO = '" + recno + "' WHERE DOKUMENT = '2'");
    Script s;
    s.message("Transaction Error - nalog FIN 2, stavka " + recno + " (konto 021/1): ");
    driver.run(PROVERAPROMETA, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KNALOG"), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NALOZI"), "1");  // the placeholder voucher 2 is rolled back
    EXPECT_EQ(scalar("SELECT ANALITIKA FROM GKPROMET WHERE DOKUMENT = '2'"), "1");
    Script check;
    check.window("ProveraNaloga", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 1u);
        w.press("&Close");
    });
    driver.run(ProveraNaloga, check);
}

TEST_F(ChecksTest, ClassCheckListsOffsetFailuresAndShowsTheLines) {
    addVoucher("1", day(10, 3));
    addLine("1", "021", "00001", day(10, 3), 500, 0);
    addLine("1", "600", "00001", day(10, 3), 0, 400);
    addLine("1", "700", "00001", day(10, 3), 0, 100);  // class 7 counts in neither sum
    Script r;
    driver.run(PROVERAPROMETA, r);
    Script s;
    s.window("ProveraNaloga", [](WindowView& w) {
         ASSERT_EQ(w.rows().size(), 1u);
         w.press("VIDI NALOG");
     })
        .window("NalogKto", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 3u);
            EXPECT_EQ(w.value("UKSTAVKI"), "3");
            EXPECT_EQ(w.value("SALDONALOGA"), "0.00");
            w.press("&Close");
        })
        .window("ProveraNaloga", [](WindowView& w) { w.press("&Close"); });
    driver.run(ProveraNaloga, s);
}

}  // namespace
