// The posting of a sub-ledger voucher to the general ledger (PROKNJIZISAL)
// and the account assignment it opens (Kontiraj, UpdateKontiraj).
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "platform/testing/fixture_support.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "modules/partners/tests/sal_fixture.h"

using dh::ui::Script;
using dh::ui::WindowView;
using saltest::day;

namespace {

class PostingTest : public SalTest {
protected:
    void SetUp() override {
        SalTest::SetUp();
        exec("INSERT INTO SKKONTA (SKSINT, SINTETIKA, ANALITIKA) VALUES ('204', '204', '00001')");
        exec("INSERT INTO SKKONTA (SKSINT, SINTETIKA, ANALITIKA) VALUES ('435', '435', '00009')");
        addVoucher("000001", day(15, 3), "Izvod banke broj 17 od marta");
        addEntry("000001", "204", "00001", day(10, 3), "D", 1000, 8.5);
        addEntry("000001", "204", "00002", day(11, 3), "P", 200);
        addEntry("000001", "435", "00001", day(12, 3), "P", 300);
    }
    // Posts voucher 000001, closing the account assignment as it opens.
    Script& post(Script& s) {
        s.window("Kontiraj", [](WindowView& w) { w.press("&Close"); });
        driver.run(withVoucher("000001", PROKNJIZISAL), s);
        return s;
    }
    std::string state() { return scalar("SELECT PROKNJ FROM NALOZIS WHERE BROJ = '000001'"); }
    long ledgerRows() { return std::stol(scalar("SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = 'SAL'")); }
};

TEST_F(PostingTest, ControlLinesGoToTheLedgerAccountOfEachSubLedgerAccount) {
    Script s;
    s.window("Kontiraj", [](WindowView& w) {
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 2u);
        // Generated lines are grey; the balance shows what is missing.
        EXPECT_EQ(w.colors(0).text, dh::ui::kGrey);
        EXPECT_EQ(w.value("UKSALDO"), "500.00");
        w.press("&Close");
    });
    s.message("Nalog nije proknjizen zato sto nije u ravnotezi!");
    driver.run(withVoucher("000001", PROKNJIZISAL), s);
    EXPECT_EQ(scalar("SELECT ANALITIKA FROM KONSAL WHERE KONTROL = 1 AND SINTETIKA = '204'"), "00001");
    EXPECT_EQ(scalar("SELECT ANALITIKA FROM KONSAL WHERE KONTROL = 1 AND SINTETIKA = '435'"), "00009");
    EXPECT_EQ(number("SELECT DUGUJE FROM KONSAL WHERE SINTETIKA = '204'"), 1000);
    EXPECT_EQ(number("SELECT POTRAZUJE FROM KONSAL WHERE SINTETIKA = '204'"), 200);
    EXPECT_EQ(number("SELECT DUGEUR FROM KONSAL WHERE SINTETIKA = '204'"), 8.5);
    EXPECT_EQ(scalar("SELECT OPIS FROM KONSAL WHERE SINTETIKA = '435'"), "Izvod banke bro");
    EXPECT_EQ(state(), "0");
    EXPECT_EQ(ledgerRows(), 0);
    // The voucher keeps the control totals.
    EXPECT_EQ(number("SELECT DUGUJE FROM NALOZIS"), 1000);
    EXPECT_EQ(number("SELECT POTRAZUJE FROM NALOZIS"), 500);
    EXPECT_EQ(scalar("SELECT VRSTA FROM YLOG WHERE NALOG = 'SAL000001'"), "9");
}

TEST_F(PostingTest, BalancedVoucherIsPostedOnceWithTheVoucherDate) {
    addContraLine("000001", "241", "00003", 0, 499.996, "X1");
    for (int run = 0; run < 2; ++run) {
        Script s;
        post(s);
        EXPECT_TRUE(s.messages().empty());
    }
    EXPECT_EQ(ledgerRows(), 3);
    EXPECT_EQ(scalar("SELECT MIN(RECNO) FROM GKPROMET"), "SAL0000010000001");
    EXPECT_EQ(scalar("SELECT MAX(RECNO) FROM GKPROMET"), "SAL0000010000003");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GKPROMET WHERE DATUM = ? AND MESEC = 3",
                     {static_cast<int64_t>(day(15, 3))}),
              "3");
    EXPECT_EQ(scalar("SELECT KLASA FROM GKPROMET WHERE SINTETIKA = '435'"), "4");
    EXPECT_EQ(number("SELECT DUGUJE FROM NALOZI WHERE VRSTA = 'SAL' AND DOKUMENT = '000001'"), 1000);
    EXPECT_NEAR(number("SELECT POTRAZUJE FROM NALOZI WHERE VRSTA = 'SAL'"), 999.996, 1e-9);
    EXPECT_EQ(scalar("SELECT OPIS FROM NALOZI WHERE VRSTA = 'SAL'"), "Izvod banke broj 17 od ma");
    EXPECT_EQ(state(), "2");
    // The contra line survives both postings.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KONSAL WHERE KONTROL = 0"), "1");
}

TEST_F(PostingTest, RestrictedUserLeavesTheVoucherOpenUnbalancedRemovesEarlierLines) {
    addContraLine("000001", "241", "00003", 0, 500, "X1");
    GLO_LIMIT = 1;
    Script s;
    post(s);
    EXPECT_EQ(state(), "1");
    EXPECT_EQ(ledgerRows(), 3);
    exec("DELETE FROM KONSAL WHERE KONTROL = 0");
    Script again;
    again.window("Kontiraj", [](WindowView& w) { w.press("&Close"); });
    again.message("Nalog nije proknjizen zato sto nije u ravnotezi!");
    driver.run(withVoucher("000001", PROKNJIZISAL), again);
    EXPECT_EQ(state(), "0");
    EXPECT_EQ(ledgerRows(), 0);
}

// A failure at any step of the posting's transaction leaves the ledger, the
// ledger header and the voucher exactly as an earlier posting left them.
TEST_F(PostingTest, FailureAtEveryStepLeavesNothingWritten) {
    addContraLine("000001", "241", "00003", 0, 500, "X1");
    GLO_LIMIT = 1;
    Script first;
    post(first);
    ASSERT_EQ(state(), "1");
    // A changed amount that a second posting would carry to the ledger.
    exec("UPDATE KONSAL SET POTRAZUJE = 400 WHERE KONTROL = 0");
    exec("UPDATE SKPROMET SET IZNOS = 300, POTRAZUJE = 300 WHERE SINTETIKA = '204' AND DUGPOT = 'P'");
    const std::string ledgerBefore = scalar("SELECT SUM(POTRAZUJE) FROM GKPROMET");
    const std::string headerBefore = scalar("SELECT POTRAZUJE FROM NALOZI WHERE VRSTA = 'SAL'");
    const std::string totalsBefore = scalar("SELECT POTRAZUJE FROM NALOZIS");
    GLO_LIMIT = 0;
    for (const dh::testing::PostingStep& c : dh::testing::ledgerPostingSteps("NALOZIS")) {
        SCOPED_TRACE(std::string(c.table) + " " + c.when);
        if (c.withoutHeader) exec("DELETE FROM NALOZI WHERE VRSTA = 'SAL'");
        injectFailure(c.table, c.when);
        Script s;
        s.window("Kontiraj", [](WindowView& w) { w.press("&Close"); });
        s.message([&](const dh::rt::Message& m) {
            EXPECT_NE(m.text.find("Transaction Error - SAL 000001"), std::string::npos) << m.text;
            EXPECT_NE(m.text.find(c.step), std::string::npos) << m.text;
            return 0;
        });
        driver.run(withVoucher("000001", PROKNJIZISAL), s);
        removeFailure();
        if (c.withoutHeader) {
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM NALOZI WHERE VRSTA = 'SAL'"), "0");
            exec("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
                 "VALUES (0, 'SAL', '000001', ?, 'x', 1000, ?, 0)",
                 {static_cast<int64_t>(day(15, 3)), std::stod(headerBefore)});
        }
        EXPECT_EQ(scalar("SELECT POTRAZUJE FROM NALOZI WHERE VRSTA = 'SAL'"), headerBefore);
        EXPECT_EQ(scalar("SELECT SUM(POTRAZUJE) FROM GKPROMET"), ledgerBefore);
        EXPECT_EQ(ledgerRows(), 3);
        EXPECT_EQ(state(), "1");
        EXPECT_EQ(scalar("SELECT POTRAZUJE FROM NALOZIS"), totalsBefore);
    }
}

TEST_F(PostingTest, LockHeldByAnotherConnectionRefusesThePosting) {
    addContraLine("000001", "241", "00003", 0, 500, "X1");
    auto other = dh::db::connect(dh::db::OwnerString::parse(owner));
    other->begin(1000);
    other->lockTable("NALOZIS", 1000);
    Script s;
    // The embedded engine locks the whole database: the control lines are
    // refused already, before the account assignment opens.
    if (dh::testing::engine() == dh::db::EngineKind::Postgres)
        s.window("Kontiraj", [](WindowView& w) { w.press("&Close"); });
    s.message([](const dh::rt::Message& m) {
        EXPECT_NE(m.text.find("Transaction Error - SAL 000001"), std::string::npos) << m.text;
        return 0;
    });
    driver.run(withVoucher("000001", PROKNJIZISAL), s);
    other->rollback();
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_EQ(state(), "0");
}

}  // namespace
