// The price-levelling vouchers: the list and header form (BrowseNaloziRobN,
// UpdateNALNIV), the lines window and line form (BrowseRMPROMETNAL,
// UpdateRMPNIV) with the price carried to the article and logged, and the
// print of the lines (IspisStavkiNivROB).
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
using vouchertest::day;

namespace {

constexpr int kYes = static_cast<int>(dh::rt::button::Yes);
constexpr int kNo = static_cast<int>(dh::rt::button::No);

// Warehouse 001 with article A1 (wholesale price 10, retail 12): 10 units
// worth 100.40 received on 10.3.; levelling voucher N1 of 20.3.
class LevellingTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        dh::testing::ensureTables({"YCENELOG"});
        addWarehouse("001", "Glavni", "132", "00001");
        addArticle("001", "A1", "ŠEĆER", "", 10, "1");
        addArticle("001", "B2", "BRAŠNO", "", 5, "2");
        execSql("UPDATE ARTIKLI SET CENAMALO = 12");
        addVoucher("001", "1", day(10, 3), "Prijem");
        addLine("001", "1", "A1", "D", 10, 100.4);
        addVoucher("001", "N1", day(20, 3), "Nivelacija", 0, 0, "N");
        ODDATUMA = day(1, 1);
        DODATUMA = day(31, 12);
    }
    void TearDown() override {
        dh::partnerbook::ReplaceExported("NAPUNI_NIVROB", {});
        GoodsVoucherTest::TearDown();
    }
    // A levelling line of N1 written by SQL.
    void addLevelling(const std::string& art, double qty, double oldPrice, double newPrice, double amount,
                      const std::string& recno) {
        execSql("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, "
                "SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, "
                "POTRAZUJE, TM) VALUES (0, ?, '001', 'N', 'N1', ?, '000000', '', 0, 222, 'niv', 'D', 0, ?, ?, ?, ?, "
                "'', ?, 0, 0, ?, 0, '000000')",
                {art, static_cast<int64_t>(day(20, 3)), newPrice, oldPrice, amount, qty, recno, amount});
    }
    std::string levelling(const std::string& col) {
        return scalarSql("SELECT " + col + " FROM RMPROMET WHERE VRSTAKNJIZ = 'N'");
    }
    int runLines(Script& s) { return driver.run(withVoucher("001", "N1", BrowseRMPROMETNAL, "N"), s); }
};

TEST_F(LevellingTest, NewLineLevelsTheWholeStockToTheNewPriceAndCarriesThePrice) {
    OP_SISTEM = std::string("       X");  // a permanent work table, seen from the test's connection
    Script s;
    s.window("STAVKE NALOGA NIVELACIJE", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "STAVKE NALOGA NIVELACIJE");
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.enabled("&ISPIS"));
        w.press("&Insert");
    });
    s.window("UpdateRMPNIV", [](WindowView& w) { w.set("RMP:ARTIKAL", "A1"); });
    s.window("UpdateRMPNIV", [](WindowView& w) {
        EXPECT_EQ(w.value("RMP:CENAFAK"), "10.0000");
        EXPECT_EQ(w.value("RMP:NIVKOL"), "10.00");
        w.set("RMP:IZNOS", "1").set("RMP:CENA", "12");
    });
    s.window("UpdateRMPNIV", [](WindowView& w) {
        EXPECT_EQ(w.value("RMP:IZNOS"), "19.60");  // 10 x 12 - 100.40
        w.set("RMP:IZNOS", "5").press("&OK");      // the computed amount stands
    });
    s.window("STAVKE NALOGA NIVELACIJE", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.rows()[0][9], "20.00");  // "%": 12 against 10
        EXPECT_EQ(w.value("UKUPNO"), "19.60");
        EXPECT_EQ(w.value("UKSTAVKI"), "1");
        w.close();
    });
    runLines(s);
    EXPECT_DOUBLE_EQ(std::stod(levelling("IZNOS")), 19.6);
    EXPECT_DOUBLE_EQ(std::stod(levelling("DUGUJE")), 19.6);
    EXPECT_EQ(levelling("DUGPOT || TM"), "D000000");
    EXPECT_DOUBLE_EQ(numberSql("SELECT KOLICINA + POTRAZUJE FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"), 0);
    EXPECT_EQ(levelling("LENGTH(RECNO)"), "21");
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM NALOZIR WHERE BROJ = 'N1'"), 19.6);
    // The catalogue row is made with the new price, the retail price scaled;
    // the warehouse row follows it; the change is logged.
    EXPECT_DOUBLE_EQ(numberSql("SELECT CENAVELIKO FROM ARTIKLI WHERE SIFRAMAG = '099'"), 12);
    EXPECT_DOUBLE_EQ(numberSql("SELECT CENAMALO FROM ARTIKLI WHERE SIFRAMAG = '099'"), 14);
    EXPECT_DOUBLE_EQ(numberSql("SELECT CENAVELIKO FROM ARTIKLI WHERE SIFRAMAG = '001' AND ARTIKAL = 'A1'"), 12);
    EXPECT_EQ(scalarSql("SELECT MP || ARTIKAL || OPIS || TIP || NALOG FROM YCENELOG"), "001A1NIVELACIJAM001NN1");
    EXPECT_DOUBLE_EQ(numberSql("SELECT STARACENA FROM YCENELOG"), 10);
    EXPECT_DOUBLE_EQ(numberSql("SELECT NOVACENA FROM YCENELOG"), 12);
    // The window's work table is gone.
    EXPECT_EQ(ASTANJA_DAT.get().rfind("zzz_tmprob_nivs_", 0), 0u) << ASTANJA_DAT.get();
    EXPECT_ANY_THROW(scalarSql("SELECT COUNT(*) FROM " + ASTANJA_DAT.get()));
    OP_SISTEM = std::string();
}

TEST_F(LevellingTest, PartialQuantityAndTheCatalogueQuestion) {
    execSql("INSERT INTO ARTIKLI (LASTUSER, BARCODE, SIFRAMAG, ARTIKAL, NAZIV, JEDMERE, TARIFA, CENAVELIKO, "
            "CENAMALO, NABCENA) VALUES (0, '1', '099', 'A1', 'ŠEĆER', 'KOM', '', 10, 12, 0)");
    struct Case {
        int answer;
        const char* oldPrice;
        double catalogue, retail, warehouse;
        const char* logged;
    };
    const Case cases[] = {
        {kYes, "10", 12, 14, 12, "1"},
        {kNo, "9", 10, 12, 10, "1"},  // no price changes, but 10 is not the line's old price 9
        {kNo, "10", 10, 12, 10, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldPrice);
        execSql("DELETE FROM RMPROMET WHERE VRSTAKNJIZ = 'N'");
        execSql("DELETE FROM YCENELOG");
        execSql("UPDATE ARTIKLI SET CENAVELIKO = 10, CENAMALO = 12 WHERE ARTIKAL = 'A1'");
        Script s;
        s.window("STAVKE NALOGA NIVELACIJE", [](WindowView& w) { w.press("&Insert"); });
        s.window("UpdateRMPNIV", [](WindowView& w) { w.set("RMP:ARTIKAL", "A1"); });
        s.window("UpdateRMPNIV", [&](WindowView& w) {
            w.set("RMP:CENAFAK", c.oldPrice).set("RMP:NIVKOL", "4").set("RMP:CENA", "12");
        });
        s.window("UpdateRMPNIV", [&](WindowView& w) {
            EXPECT_EQ(w.value("RMP:IZNOS"), std::string(c.oldPrice) == "9" ? "12.00" : "8.00");
            w.press("&OK");
        });
        s.message([&](const dh::rt::Message& m) {
            EXPECT_EQ(m.text, "Promena cene i u cenovniku ?");
            EXPECT_EQ(m.title, "PROMENA CENE");
            return c.answer;
        });
        s.window("STAVKE NALOGA NIVELACIJE", [](WindowView& w) { w.close(); });
        runLines(s);
        EXPECT_DOUBLE_EQ(numberSql("SELECT CENAVELIKO FROM ARTIKLI WHERE SIFRAMAG = '099'"), c.catalogue);
        EXPECT_DOUBLE_EQ(numberSql("SELECT CENAMALO FROM ARTIKLI WHERE SIFRAMAG = '099'"), c.retail);
        EXPECT_DOUBLE_EQ(numberSql("SELECT CENAMALO FROM ARTIKLI WHERE SIFRAMAG = '001' AND ARTIKAL = 'A1'"),
                         c.retail);
        EXPECT_DOUBLE_EQ(numberSql("SELECT CENAVELIKO FROM ARTIKLI WHERE SIFRAMAG = '001' AND ARTIKAL = 'A1'"),
                         c.warehouse);
        EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM YCENELOG"), c.logged);
    }
}

TEST_F(LevellingTest, ClosingWritesTheTotalOnTheBasisSideAndReopensTheVoucher) {
    execSql("UPDATE NALOZIR SET TIPNEVEL = 'H', PROKNJ = 2 WHERE BROJ = 'N1'");
    execSql("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, MESEC, "
            "SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) VALUES (0, '1', '132', '00001', '001', "
            "'NN1', '000000', '', 1, 3, 0, 'x', 5, 0, 'R', 0, 0, 0)");
    addLevelling("A1", 10, 10, 12, 20, "R1");
    addLevelling("B2", 2, 0, 4, -3.5, "R2");
    Script s;
    s.window("STAVKE NALOGA NIVELACIJE", [](WindowView& w) {
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1][9], "0.00");  // no old price: no percentage
        EXPECT_NE(w.colors(0).text, dh::ui::kRed);
        EXPECT_EQ(w.colors(1).text, dh::ui::kRed);  // a negative amount
        EXPECT_EQ(w.value("UKUPNO"), "16.50");
        w.choose(0).press("&View");
    });
    s.window("UpdateRMPNIV", [](WindowView& w) {
        EXPECT_TRUE(w.readOnly("RMP:CENA"));
        w.press("&OK");
    });
    s.window("STAVKE NALOGA NIVELACIJE", [](WindowView& w) { w.close(); });
    runLines(s);
    // Basis "H": the total on the credit side; only viewing a line still
    // makes the voucher entered, and its postings go.
    EXPECT_DOUBLE_EQ(numberSql("SELECT POTRAZUJE FROM NALOZIR WHERE BROJ = 'N1'"), 16.5);
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM NALOZIR WHERE BROJ = 'N1'"), 0);
    EXPECT_EQ(scalarSql("SELECT PROKNJ FROM NALOZIR WHERE BROJ = 'N1'"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET"), "0");
}

TEST_F(LevellingTest, DeleteAllNeedsCtrlDAndLeavesThePostedStateAlone) {
    execSql("UPDATE NALOZIR SET PROKNJ = 2 WHERE BROJ = 'N1'");
    addLevelling("A1", 10, 10, 12, 20, "R1");
    addLevelling("B2", 2, 5, 4, -2, "R2");
    Script s;
    s.window("STAVKE NALOGA NIVELACIJE", [](WindowView& w) {
        EXPECT_FALSE(w.visible("OBRIŠI SVE STAVKE"));
        w.key(dh::ui::key::CtrlD);
    });
    s.window("STAVKE NALOGA NIVELACIJE", [](WindowView& w) { w.press("OBRIŠI SVE STAVKE"); });
    s.window("STAVKE NALOGA NIVELACIJE", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.visible("OBRIŠI SVE STAVKE"));
        w.close();
    });
    runLines(s);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"), "0");
    EXPECT_EQ(scalarSql("SELECT PROKNJ FROM NALOZIR WHERE BROJ = 'N1'"), "2");
}

TEST_F(LevellingTest, PrintShowsOldAndNewPricesThePercentAndTheTotal) {
    addLevelling("A1", 3, 100, 110, 30, "R1");
    addLevelling("B2", 2, 0, 4, 8, "R2");
    execSql("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, "
            "SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, "
            "POTRAZUJE, TM) SELECT LASTUSER, ARTIKAL, SIFRAMAG, 'K', NALOG, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, OPIS, "
            "DUGPOT, KOLICINA, CENA, CENAFAK, 777.77, NIVKOL, KOMIT, 'X' || RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM "
            "FROM RMPROMET WHERE VRSTAKNJIZ = 'N' AND RECNO = 'R1'");
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("nivelacija.pdf"));
    driver.run(withVoucher("001", "N1", IspisStavkiNivROB, "N"), s);
    const std::string text = driver.lastReportText();
    for (const char* expected : {"NALOG NIVELACIJE:", "Nivelacija", "ŠEĆER", "110.00", "10.00", "38.00",
                                 "Ukupno stavki:", "Sastavio:", "Kontrolisao:", "NOVA CENA"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("777.77"), std::string::npos) << text;  // a goods voucher of the same number
    EXPECT_EQ(text.find("Konto:"), std::string::npos) << text;
}

// ---- the list and header form ----

TEST_F(LevellingTest, ListShowsTheBasisAndRefusesLockedVouchersToARestrictedUser) {
    setLockDate(day(1, 3));
    execSql("UPDATE NALOZIR SET TIPNEVEL = 'A', PROKNJ = 2 WHERE BROJ = 'N1'");
    addVoucher("001", "N2", day(1, 3), "Na dan zaključavanja", 0, 0, "N");
    addVoucher("001", "N3", day(28, 2), "Pre zaključavanja", 1, 0, "N");
    execSql("UPDATE NALOZIR SET TIPNEVEL = 'Q' WHERE BROJ = 'N2'");
    GLO_LIMIT = 1;
    Script s;
    s.window("BrowseNaloziRobN", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ROBNO KNJIGOVODSTVO - NALOZI NIVELACIJA");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 3u);  // the goods voucher is not listed
        EXPECT_EQ(rows[0][3], "Najveća cena");
        EXPECT_EQ(rows[1][3], "");  // a code outside the table
        EXPECT_NE(w.colors(1).text, dh::ui::kGrey);  // dated on the lock date
        EXPECT_EQ(w.colors(2).text, dh::ui::kGrey);
        w.choose(0).press("&STAVKE NALOGA");
    });
    s.message("Nemate pravo menjati zaključane stavke!");
    s.window("BrowseNaloziRobN", [](WindowView& w) { w.choose(2).press("KNJIZI"); });
    s.message("Nemate pravo menjati stavke pre 01.03.2024godine!");
    s.window("BrowseNaloziRobN", [](WindowView& w) { w.close(); });
    driver.run(BrowseNaloziRobN, s);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM KONNAL"), "0");
}

TEST_F(LevellingTest, NewVoucherWithTheFillStoresTheBasisCodeFirst) {
    std::string seen;
    dh::partnerbook::ReplaceExported("NAPUNI_NIVROB", [&seen] {
        seen = NALR.BROJ.clipped() + "/" + NALR.TIPNEVEL.clipped() + "/" + dh::goodsrow::ODARTIKLA.get() + "/" +
               dh::goodsrow::DOARTIKLA.get();
    });
    Script s;
    s.window("UpdateNALNIV", [](WindowView& w) {
        EXPECT_EQ(w.value("VRSTANIVELACIJE"), "Po cenovniku");
        EXPECT_FALSE(w.visible("ODARTIKLA"));
        w.set("NALR:BROJ", "N5").set("NALR:DATUM", "20.03.24").set("ZBIRNA", "1");
    });
    s.window("UpdateNALNIV", [](WindowView& w) {
        EXPECT_TRUE(w.visible("ODARTIKLA"));
        w.set("ODARTIKLA", "A").set("VRSTANIVELACIJE", "Prosečna cena").press("&OK");
    });
    EXPECT_EQ(driver.run(inWarehouse("001", UpdateNALNIV), s, dh::ui::InsertRecord), 1);
    EXPECT_EQ(seen, "N5/H/A      /ZZZZZZZ");
    EXPECT_EQ(scalarSql("SELECT TIPNEVEL || VRSTAKNJIZ || PROKNJ FROM NALOZIR WHERE BROJ = 'N5'"), "HN0");
}

TEST_F(LevellingTest, HeaderFormRefusesLockedAndEarlyVouchersAndKeepsTheBasis) {
    setLockDate(day(1, 3));
    execSql("UPDATE NALOZIR SET TIPNEVEL = 'E', PROKNJ = 2 WHERE BROJ = 'N1'");
    addVoucher("001", "N3", day(28, 2), "Pre zaključavanja", 0, 0, "N");
    GLO_LIMIT = 1;
    Script locked;
    locked.message("Nemate pravo menjati zaključane stavke!");
    EXPECT_EQ(driver.run(withVoucher("001", "N1", UpdateNALNIV, "N"), locked, dh::ui::ChangeRecord), 2);
    GLO_LIMIT = 0;
    Script early;
    early.message("Nemate pravo menjati stavke pre 01.03.2024godine!");
    EXPECT_EQ(driver.run(withVoucher("001", "N3", UpdateNALNIV, "N"), early, dh::ui::ViewRecord), 2);
    // A change keeps the basis code; the number cannot be changed.
    Script change;
    change.window("UpdateNALNIV", [](WindowView& w) {
        EXPECT_FALSE(w.enabled("NALR:BROJ"));
        EXPECT_FALSE(w.visible("ZBIRNA"));
        w.set("NALR:OPIS", "Nova cena").press("&OK");
    });
    EXPECT_EQ(driver.run(withVoucher("001", "N1", UpdateNALNIV, "N"), change, dh::ui::ChangeRecord), 1);
    EXPECT_EQ(scalarSql("SELECT TIPNEVEL || OPIS FROM NALOZIR WHERE BROJ = 'N1'"), "ENova cena");
}

}  // namespace
