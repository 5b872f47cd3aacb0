// The locking of posted vouchers (ZakljucajROB, ZakljucajROBN, ZakljucajROBI), the
// read-only views of a voucher's lines (VidiStavkeNalROB,
// VidiStavkeNivNalROB) and the pick of an open dispatch note
// (IzaberiOTPROB), also as the voucher lists call them.
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/voucher_procedures.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
using vouchertest::day;

namespace {

class VoucherLockingTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        addWarehouse("001", "Glavni", "132", "00001");
        addWarehouse("002", "Drugi", "132", "00002");
        addArticle("001", "A1", "ŠEĆER", "", 10, "1");
        addArticle("001", "B2", "BRAŠNO", "", 5, "2");
    }
    std::string states(const std::string& kind) {
        std::string out;
        for (const char* broj : {"1", "2", "3", "4", "5", "6"})
            out += scalarSql("SELECT COALESCE(MAX(PROKNJ), 9) FROM NALOZIR WHERE VRSTAKNJIZ = ? AND BROJ = ?",
                             {kind, std::string(broj)});
        return out;
    }
    // Vouchers 1..6 of kind `kind`: posted on 1.1., 31.3. and 1.4. in 001,
    // posted on 31.3. in 002, entered on 15.2. and locked on 15.2. in 001.
    void addVouchers(const std::string& kind) {
        addVoucher("001", "1", day(1, 1), "prvi dan", 1, 0, kind);
        addVoucher("001", "2", day(31, 3), "poslednji dan", 1, 0, kind);
        addVoucher("001", "3", day(1, 4), "posle", 1, 0, kind);
        addVoucher("002", "4", day(31, 3), "drugi magacin", 1, 0, kind);
        addVoucher("001", "5", day(15, 2), "unet", 0, 0, kind);
        addVoucher("001", "6", day(15, 2), "zakljucan", 2, 0, kind);
    }
    void lock(void (*proc)(), const std::string& caption, const char* from, const char* to, const char* button) {
        Script s;
        s.window(caption, [&](WindowView& w) {
            EXPECT_EQ(w.caption(), caption);
            EXPECT_EQ(w.value("MAG:NAZIV"), "Glavni");
            w.set("ODDATUMA", from).set("DODATUMA", to).press(button);
        });
        driver.run(inWarehouse("001", proc), s);
    }
};

TEST_F(VoucherLockingTest, LocksThePostedVouchersOfTheWarehouseAndPeriodOfItsKindOnly) {
    addVouchers("K");
    addVouchers("N");
    lock(ZakljucajROB, "ZAKLJUČAVANJE NALOGA MAGACINA", "01.01.24", "31.03.24", "&OK");
    EXPECT_EQ(states("K"), "221102");
    EXPECT_EQ(states("N"), "111102");  // levelling vouchers only through their own window
    EXPECT_EQ(ODDATUMA.get(), day(1, 1));
    lock(ZakljucajROBN, "ZAKLJUČAVANJE NALOGA NIVELACIJA MAGACINA", "01.01.24", "31.03.24", "&OK");
    EXPECT_EQ(states("N"), "221102");
    // Again, or with the period turned round, or cancelled: nothing more.
    lock(ZakljucajROBN, "ZAKLJUČAVANJE NALOGA NIVELACIJA MAGACINA", "01.01.24", "31.03.24", "&OK");
    lock(ZakljucajROB, "ZAKLJUČAVANJE NALOGA MAGACINA", "01.05.24", "01.01.24", "&OK");
    lock(ZakljucajROB, "ZAKLJUČAVANJE NALOGA MAGACINA", "01.01.24", "31.12.24", "&Cancel");
    EXPECT_EQ(states("K"), "221102");
    EXPECT_EQ(states("N"), "221102");
    EXPECT_EQ(DODATUMA.get(), day(31, 12));  // typed dates stay, even on Cancel
}

// Inventory counts keep their warehouse in SIFRA and have no kind: every
// posted count of the warehouse in the period is locked, both days included.
TEST_F(VoucherLockingTest, LocksThePostedInventoryCountsOfTheWarehouseAndPeriod) {
    const struct { const char* mag; const char* broj; long datum; int state; } counts[] = {
        {"001", "1", day(1, 1), 1}, {"001", "2", day(31, 3), 1}, {"001", "3", day(1, 4), 1},
        {"002", "4", day(31, 3), 1}, {"001", "5", day(15, 2), 0}, {"001", "6", day(15, 2), 2}};
    dh::testing::ensureTables({"INROB"});
    for (const auto& c : counts)
        execSql("INSERT INTO INROB (SIFRA, BROJ, DATUM, OPIS, PROKNJ, NAPUNI) VALUES (?, ?, ?, 'popis', ?, 0)",
                {std::string(c.mag), std::string(c.broj), static_cast<double>(c.datum), static_cast<double>(c.state)});
    addVouchers("K");
    lock(ZakljucajROBI, "ZAKLJUČAVANJE NALOGA INVENTARA MAGACINA", "01.01.24", "31.03.24", "&OK");
    std::string out;
    for (const char* broj : {"1", "2", "3", "4", "5", "6"})
        out += scalarSql("SELECT PROKNJ FROM INROB WHERE BROJ = ?", {std::string(broj)});
    EXPECT_EQ(out, "221102");
    EXPECT_EQ(states("K"), "111102");  // goods vouchers only through their own window
}

TEST_F(VoucherLockingTest, TheListsLockAndViewThroughTheirButtons) {
    addVoucher("001", "7", day(10, 3), "Prijem", 1);
    addLine("001", "7", "A1", "D", 2, 20);
    addLine("001", "7", "B2", "P", 1, 5.5);
    ODDATUMA = day(1, 1);
    DODATUMA = day(31, 12);
    Script s;
    s.window("BrowseNaloziROB", [](WindowView& w) { w.key(dh::ui::key::CtrlL); });
    s.window("BrowseNaloziROB", [](WindowView& w) { w.press("4.ico"); });
    s.window("ZAKLJUČAVANJE NALOGA MAGACINA", [](WindowView& w) { w.press("&OK"); });
    s.window("BrowseNaloziROB", [](WindowView& w) {
        EXPECT_FALSE(w.visible("4.ico"));
        w.choose(0).press("VIDI STAVKE");
    });
    s.window("VidiStavkeNalROB", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "STAVKE NALOGA");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NE(w.colors(0).text, dh::ui::kRed);
        EXPECT_EQ(w.colors(1).text, dh::ui::kRed);  // the credit line
        EXPECT_EQ(w.value("UKDUG"), "20.00");
        EXPECT_EQ(w.value("UKPOT"), "5.50");
        EXPECT_EQ(w.value("UKSTAVKI"), "2");
        EXPECT_FALSE(w.has("&Insert") && w.visible("&Insert"));
        w.close();
    });
    s.window("BrowseNaloziROB", [](WindowView& w) { w.close(); });
    driver.run(BrowseNaloziROB, s);
    EXPECT_EQ(scalarSql("SELECT PROKNJ FROM NALOZIR WHERE BROJ = '7'"), "2");
}

TEST_F(VoucherLockingTest, LevellingViewShowsPercentRedNegativeAndAnEmptyVoucher) {
    addVoucher("001", "N1", day(10, 3), "Nivelacija", 1, 0, "N");
    addVoucher("001", "N2", day(10, 3), "Prazan", 1, 0, "N");
    for (const auto& [art, oldPrice, newPrice, amount] :
         std::vector<std::tuple<std::string, double, double, double>>{{"A1", 10, 12, 20}, {"B2", 0, 4, -3}})
        execSql("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, "
                "SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, "
                "POTRAZUJE, TM) VALUES (0, ?, '001', 'N', 'N1', 1, '000000', '', 0, 222, 'niv', 'D', 0, ?, ?, ?, "
                "10, '', ?, 0, 0, ?, 0, '000000')",
                {art, newPrice, oldPrice, amount, "R" + art, amount});
    Script s;
    s.window("VidiStavkeNivNalROB", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "STAVKE NALOGA NIVELACIJE");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][9], "20.00");
        EXPECT_EQ(rows[1][9], "0.00");
        EXPECT_EQ(w.colors(1).text, dh::ui::kRed);
        EXPECT_EQ(w.value("UKUPNO"), "17.00");
        EXPECT_TRUE(w.enabled("&ISPIS"));
        w.close();
    });
    driver.run(withVoucher("001", "N1", VidiStavkeNivNalROB, "N"), s);
    Script empty;
    empty.window("VidiStavkeNivNalROB", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.enabled("&ISPIS"));
        EXPECT_EQ(w.value("UKSTAVKI"), "0");
        EXPECT_EQ(w.value("UKUPNO"), "0.00");
        w.close();
    });
    driver.run(withVoucher("001", "N2", VidiStavkeNivNalROB, "N"), empty);
}

TEST_F(VoucherLockingTest, DispatchNotePickOffersOnlyTheWarehouseOpenNotes) {
    dh::testing::ensureTables({"NAZIVI"});
    execSql("INSERT INTO NAZIVI (ANALITIKA, NAZIV1) VALUES ('00002', 'Kupac B'), ('00001', 'Kupac A')");
    struct Note {
        const char* mag;
        int broj;
        const char* kupac;
        int datumf;
    };
    for (const Note& n : {Note{"001", 5, "00002", 0}, Note{"001", 6, "00001", 0}, Note{"001", 7, "00001", 100},
                          Note{"002", 8, "00001", 0}})
        execSql("INSERT INTO NOTP (SIFRAMAG, BROJ, DATUM, ANALITIKA, OPIS, RABAT, KNJIGA, DATUMF, SHPOSEBAN) "
                "VALUES (?, ?, 1, ?, 'otpremnica', 0, 2, ?, 0)",
                {std::string(n.mag), static_cast<int64_t>(n.broj), std::string(n.kupac),
                 static_cast<int64_t>(n.datumf)});
    Script s;
    s.window("IzaberiOTPROB", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZABERI OTPREMNICU");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][1], "00005");
        EXPECT_EQ(rows[0][4], "Kupac B");
        w.tab(1);
    });
    s.window("IzaberiOTPROB", [](WindowView& w) {
        EXPECT_EQ(w.rows()[0][1], "00006");  // by customer code
        w.choose(0).press("&Select");
    });
    EXPECT_EQ(driver.run(withVoucher("001", "1", IzaberiOTPROB), s, dh::ui::SelectRecord), 1);
    Script cancel;
    cancel.window("IzaberiOTPROB", [](WindowView& w) { w.press("&Close"); });
    EXPECT_EQ(driver.run(withVoucher("002", "1",
                                     [] {
                                         IzaberiOTPROB();
                                         EXPECT_EQ(NOTP.BROJ, 8);
                                     }),
                         cancel, dh::ui::SelectRecord),
              2);
}

TEST_F(VoucherLockingTest, TheGoodsVoucherFormPicksTheNoteThroughThePickList) {
    dh::testing::ensureTables({"NAZIVI"});
    execSql("INSERT INTO NOTP (SIFRAMAG, BROJ, DATUM, ANALITIKA, OPIS, RABAT, KNJIGA, DATUMF, SHPOSEBAN) "
            "VALUES ('001', 5, 1, '00001', 'otpremnica', 0, 2, 0, 0)");
    Script s;
    s.window("UpdateNALOZIR", [](WindowView& w) {
        w.set("NALR:BROJ", "51").set("NALR:DATUM", "12.03.24").set("PREUZMI", "1");
    });
    s.window("UpdateNALOZIR", [](WindowView& w) { w.press("Izaberi otpremnicu"); });
    s.window("IzaberiOTPROB", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        w.choose(0).press("&Select");
    });
    s.window("UpdateNALOZIR", [](WindowView& w) {
        EXPECT_EQ(w.value("BROJOTPREMNICE"), "02-00005");
        w.press("&OK");
    });
    EXPECT_EQ(driver.run(inWarehouse("001", UpdateNALOZIR), s, dh::ui::InsertRecord), 1);
    EXPECT_EQ(scalarSql("SELECT DATUMF FROM NOTP"), std::to_string(day(12, 3)));
}

}  // namespace
