// The posting of a goods voucher to the general ledger (KNJIZIROB) and the
// contra-line window it opens (KontirajROB, UpdateKONNAL).
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "platform/testing/fixture_support.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/voucher_procedures.h"

using dh::ui::Script;
using dh::ui::WindowView;
using vouchertest::day;

namespace {

class GoodsPostingTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        addWarehouse("001", "Glavni", "132", "00001");
        addWarehouse("007", "Prodavnica", "134", "00007");
        addVoucher("001", "12", day(15, 3), "Prijem robe od dobavljača Mlin d.o.o.");
        addLine("001", "12", "A1", "D", 10, 600, "000001");
        addLine("001", "12", "B2", "D", 4, 400, "000001");
        addLine("001", "12", "C3", "D", 1, 50.5, "000002");
    }
    // Posts voucher 001 K12, closing the contra lines as they open.
    Script& post(Script& s, const std::string& broj = "12") {
        s.window("KontirajROB", [](WindowView& w) { w.press("&Close"); });
        driver.run(withVoucher("001", broj, KNJIZIROB), s);
        return s;
    }
    std::string state(const std::string& broj = "12") {
        return scalarSql("SELECT PROKNJ FROM NALOZIR WHERE MAGACIN = '001' AND BROJ = ?", {broj});
    }
    long ledgerRows() { return std::stol(scalarSql("SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = '001'")); }
    long headers() { return std::stol(scalarSql("SELECT COUNT(*) FROM NALOZI WHERE VRSTA = '001'")); }
};

TEST_F(GoodsPostingTest, OneGeneratedLinePerCostCentreAndUnbalancedVoucherIsRefused) {
    addVoucher("001", "13", day(16, 3), "x", 2);
    execSql("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, MESEC, "
         "SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
         "VALUES (0, '1', '132', '00001', '001', 'K12', '000000', '', 1, 3, 0, 'staro', 5, 0, 'old', 0, 0, 0)");
    Script s;
    s.window("KontirajROB", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "KONTIRANJE NALOGA GLAVNE KNJIGE");
        ASSERT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.value("UKDUG"), "1,050.50");
        EXPECT_EQ(w.value("SALDONAL"), "1,050.50");
        w.press("&Close");
    });
    s.message("Nalog nije zatvoren! 1050.5");
    driver.run(withVoucher("001", "12", KNJIZIROB), s);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM KONNAL WHERE LASTUSER = 33"), "2");
    EXPECT_EQ(numberSql("SELECT DUGUJE FROM KONNAL WHERE TM = '000001'"), 1000);
    EXPECT_EQ(scalarSql("SELECT SINTETIKA FROM KONNAL WHERE TM = '000002'"), "132");
    EXPECT_EQ(scalarSql("SELECT ANALITIKA FROM KONNAL WHERE TM = '000002'"), "00001");
    EXPECT_EQ(scalarSql("SELECT OPIS FROM KONNAL WHERE TM = '000002'"), "*** UNETO ***");
    EXPECT_EQ(scalarSql("SELECT RECNO FROM KONNAL WHERE TM = '000002'"), "RECNO");
    EXPECT_EQ(state(), "0");
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_EQ(headers(), 0);
}

TEST_F(GoodsPostingTest, BalancedVoucherIsPostedOnceLockedAndCarriesTheDescriptions) {
    addContra("001", "12", "433", "00010", 0, 1050.5, "Dobavljač");
    for (int run = 0; run < 2; ++run) {
        Script s;
        post(s);
        EXPECT_TRUE(s.messages().empty());
    }
    EXPECT_EQ(ledgerRows(), 3);
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET WHERE DOKUMENT = 'K12' AND DATUM = ? AND MESEC = 3",
                     {static_cast<int64_t>(day(15, 3))}),
              "3");
    EXPECT_EQ(scalarSql("SELECT OPIS FROM GKPROMET WHERE SINTETIKA = '433'"), "Dobavljač");
    EXPECT_EQ(scalarSql("SELECT OPIS FROM GKPROMET WHERE TM = '000002'"), "Prijem robe od dobav");
    EXPECT_EQ(scalarSql("SELECT KLASA FROM GKPROMET WHERE SINTETIKA = '433'"), "4");
    const std::string recno = scalarSql("SELECT MAX(RECNO) FROM GKPROMET");
    EXPECT_EQ(recno.size(), 15u);
    EXPECT_EQ(recno.substr(12), "003");
    EXPECT_EQ(numberSql("SELECT DUGUJE FROM NALOZI WHERE VRSTA = '001' AND DOKUMENT = 'K12'"), 1050.5);
    EXPECT_EQ(scalarSql("SELECT OPIS FROM NALOZI WHERE VRSTA = '001'"), "Prijem robe od dobavljača");
    EXPECT_EQ(state(), "2");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM KONNAL WHERE LASTUSER = 0"), "1");
}

TEST_F(GoodsPostingTest, RestrictedUserLeavesThePostedVoucherOpen) {
    addContra("001", "12", "433", "00010", 0, 1050.5);
    GLO_LIMIT = 1;
    Script s;
    post(s);
    EXPECT_EQ(state(), "1");
    EXPECT_EQ(ledgerRows(), 3);
}

TEST_F(GoodsPostingTest, VoucherWithoutLinesBalancesAtZeroAndLosesItsHeader) {
    addVoucher("001", "14", day(16, 3), "prazan", 2);
    execSql("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
         "VALUES (0, '001', 'K14', 1, 'x', 0, 0, 0)");
    Script s;
    post(s, "14");
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(state("14"), "0");
}

TEST_F(GoodsPostingTest, TransferPostsTheCounterpartOnTheDestinationAccount) {
    execSql("UPDATE NALOZIR SET LASTUSER = 7 WHERE BROJ = '12'");
    addLine("007", "#12", "A1", "D", -10, -600, "000001");
    Script s;
    s.window("KontirajROB", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 3u);
        w.press("&Close");
    });
    s.message([](const dh::rt::Message&) { return 0; });
    driver.run(withVoucher("001", "12", KNJIZIROB), s);
    EXPECT_EQ(numberSql("SELECT DUGUJE FROM KONNAL WHERE SINTETIKA = '134' AND BROJ = '12' AND MAGACIN = '001'"), -600);
}

// A failure at any step of the posting's transaction leaves the ledger, the
// ledger header and the voucher's state exactly as an earlier posting left
// them, and names the voucher and the step.
TEST_F(GoodsPostingTest, FailureAtEveryStepLeavesNothingWritten) {
    addContra("001", "12", "433", "00010", 0, 1050.5);
    GLO_LIMIT = 1;
    Script first;
    post(first);
    ASSERT_EQ(state(), "1");
    // Changed amounts that a second posting would carry to the ledger.
    execSql("UPDATE RMPROMET SET DUGUJE = 100, IZNOS = 100 WHERE ARTIKAL = 'C3'");
    execSql("UPDATE KONNAL SET POTRAZUJE = 1100 WHERE LASTUSER = 0");
    const std::string ledgerBefore = scalarSql("SELECT SUM(DUGUJE) FROM GKPROMET");
    const std::string headerBefore = scalarSql("SELECT DUGUJE FROM NALOZI WHERE VRSTA = '001'");
    GLO_LIMIT = 0;
    for (const dh::testing::PostingStep& c : dh::testing::ledgerPostingSteps("NALOZIR")) {
        SCOPED_TRACE(std::string(c.table) + " " + c.when);
        if (c.withoutHeader) execSql("DELETE FROM NALOZI WHERE VRSTA = '001'");
        injectFailure(c.table, c.when);
        Script s;
        s.window("KontirajROB", [](WindowView& w) { w.press("&Close"); });
        s.message([&](const dh::rt::Message& m) {
            EXPECT_NE(m.text.find("Transaction Error - 001 K12"), std::string::npos) << m.text;
            EXPECT_NE(m.text.find(c.step), std::string::npos) << m.text;
            return 0;
        });
        driver.run(withVoucher("001", "12", KNJIZIROB), s);
        removeFailure();
        if (c.withoutHeader) {
            EXPECT_EQ(headers(), 0);
            execSql("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
                 "VALUES (0, '001', 'K12', 1, 'x', ?, 0, 0)",
                 {std::stod(headerBefore)});
        }
        EXPECT_EQ(scalarSql("SELECT DUGUJE FROM NALOZI WHERE VRSTA = '001'"), headerBefore);
        EXPECT_EQ(scalarSql("SELECT SUM(DUGUJE) FROM GKPROMET"), ledgerBefore);
        EXPECT_EQ(ledgerRows(), 3);
        EXPECT_EQ(state(), "1");
    }
}

TEST_F(GoodsPostingTest, ContraLineFormPadsCodesAndRefusesTheComputedLine) {
    addSynthetic("010");
    Script s;
    s.window("KontirajROB", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdateKONNAL", [](WindowView& w) {
        w.set("KONR:SINTETIKA", "10").set("KONR:ANALITIKA", "0").set("KONR:TM", "0");
        w.set("KONR:POTRAZUJE", "1050.5").press("&OK");
    });
    s.window("KontirajROB", [](WindowView& w) {
        EXPECT_EQ(w.value("SALDONAL"), "0.00");
        w.press("&Close");
    });
    driver.run(withVoucher("001", "12", KNJIZIROB), s);
    EXPECT_EQ(scalarSql("SELECT ANALITIKA FROM KONNAL WHERE SINTETIKA = '010'"), "00000");
    EXPECT_EQ(scalarSql("SELECT TM FROM KONNAL WHERE SINTETIKA = '010'"), "000000");
    EXPECT_EQ(state(), "2");

    execSql("UPDATE KONNAL SET LASTUSER = 34 WHERE SINTETIKA = '010'");
    Script again;
    again.window("KontirajROB", [](WindowView& w) {
        w.choose(0);
        w.press("&Change");
    });
    again.message("Ova stavka je izračunata i na ovaj način je nemožete menjati.");
    again.window("KontirajROB", [](WindowView& w) { w.press("&Close"); });
    driver.run(withVoucher("001", "12", KNJIZIROB), again);
}

// An analytic account the line's synthetic account does not have opens the
// pick list of that synthetic account's analytic accounts only; the pick
// gives the line its analytic code and leaves the synthetic account alone.
TEST_F(GoodsPostingTest, ContraLineAnalyticNotFoundIsPickedAmongTheLinesSyntheticAccount) {
    addSynthetic("010");
    addSynthetic("020");
    for (const char* row : {"010|00003|Prva", "010|00005|Druga", "020|00004|Tuđa"}) {
        const std::string r = row;
        execSql("INSERT INTO ANALITIK (LASTUSER, SINTETIKA, ANALITIKA, NAZIV) VALUES (0, ?, ?, ?)",
                {r.substr(0, 3), r.substr(4, 5), r.substr(10)});
    }
    Script s;
    s.window("KontirajROB", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdateKONNAL", [](WindowView& w) {
        w.set("KONR:SINTETIKA", "10").set("KONR:ANALITIKA", "7");
    });
    s.window("IzaberiAnalitikuROBKon", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ANALITIČKA KONTA ZA ODABRANU SINTETIKU");
        ASSERT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.cell(1, 1), "00005");
        w.choose(1);
        w.press("&Select");
    });
    s.window("UpdateKONNAL", [](WindowView& w) {
        EXPECT_EQ(w.value("KONR:ANALITIKA"), "00005");
        EXPECT_EQ(w.value("KONR:SINTETIKA"), "010");
        w.set("KONR:TM", "0").set("KONR:POTRAZUJE", "1050.5").press("&OK");
    });
    s.window("KontirajROB", [](WindowView& w) { w.press("&Close"); });
    driver.run(withVoucher("001", "12", KNJIZIROB), s);
    EXPECT_EQ(scalarSql("SELECT SINTETIKA || '-' || ANALITIKA FROM KONNAL WHERE SINTETIKA = '010'"), "010-00005");
}

}  // namespace

namespace {

TEST_F(GoodsPostingTest, LockHeldByAnotherConnectionRefusesThePostingWithinASecond) {
    addContra("001", "12", "433", "00010", 0, 1050.5);
    auto other = dh::db::connect(dh::db::OwnerString::parse(owner));
    other->begin(1000);
    other->lockTable("NALOZIR", 1000);
    Script s;
    // The embedded engine locks the whole database: the contra lines are
    // refused already, before their window opens.
    if (dh::testing::engine() == dh::db::EngineKind::Postgres)
        s.window("KontirajROB", [](WindowView& w) { w.press("&Close"); });
    s.message([](const dh::rt::Message& m) {
        EXPECT_NE(m.text.find("Transaction Error - 001 K12"), std::string::npos) << m.text;
        return 0;
    });
    driver.run(withVoucher("001", "12", KNJIZIROB), s);
    other->rollback();
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_EQ(state(), "0");
}

}  // namespace
