// The goods voucher list and header form (BrowseNaloziROB, UpdateNALOZIR),
// the voucher lines (BrowseRMPROMETByRMP:PO_NALOGU_GR, UpdateRMPROMET) with
// the transfer into a second warehouse, and the ledger voucher view.
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/rt/date.h"

using dh::ui::Script;
using dh::ui::WindowView;
using vouchertest::day;

namespace {

constexpr int kYes = static_cast<int>(dh::rt::button::Yes);

class GoodsVouchersTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        addWarehouse("001", "Glavni", "132", "00001");
        addWarehouse("007", "Prodavnica", "134", "00007");
        addWarehouse("099", "Katalog");
        addArticle("001", "A1", "ŠEĆER", "", 100, "8600001000011");
        addArticle("001", "B2", "BRAŠNO", "", 50);
    }
    std::string header(const std::string& col, const std::string& mag, const std::string& broj) {
        return scalarSql("SELECT " + col + " FROM NALOZIR WHERE MAGACIN = ? AND VRSTAKNJIZ = 'K' AND BROJ = ?",
                      {mag, broj});
    }
};

TEST_F(GoodsVouchersTest, ListShowsTheWarehouseVouchersGreyBeforeTheLockDate) {
    setLockDate(day(1, 2));
    addVoucher("001", "1", day(10, 1), "Stari", 2);
    addVoucher("001", "2", day(10, 3), "Novi", 0);
    addVoucher("001", "3", day(10, 3), "Nivelacija", 0, 0, "N");
    addVoucher("007", "9", day(10, 3), "Drugi magacin");
    Script s;
    s.window("BrowseNaloziROB", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ROBNO KNJIGOVODSTVO - NALOZI");
        EXPECT_EQ(w.control("MAGACIN").choices.size(), 2u);  // the catalogue is not offered
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][1], "1");
        EXPECT_EQ(w.colors(0).text, dh::ui::kGrey);
        EXPECT_NE(w.colors(1).text, dh::ui::kGrey);
        EXPECT_FALSE(w.visible("4.ico"));
        w.choose(0).press("&STAVKE NALOGA");
    });
    s.message("Nemate pravo menjati stavke pre 01.02.2024godine!");
    s.window("BrowseNaloziROB", [](WindowView& w) {
        w.set("MAGACIN", "007 Prodavnica");
    });
    s.window("BrowseNaloziROB", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.rows()[0][3], "Drugi magacin");
        w.key(dh::ui::key::CtrlL);
    });
    s.window("BrowseNaloziROB", [](WindowView& w) {
        EXPECT_TRUE(w.visible("4.ico"));
        w.close();
    });
    driver.run(BrowseNaloziROB, s);
}

TEST_F(GoodsVouchersTest, CounterpartVoucherAndLockedVoucherAreNotPosted) {
    addVoucher("001", "#12", day(10, 3), "Donos");
    addVoucher("001", "5", day(10, 3), "Zaključan", 2);
    GLO_LIMIT = 1;
    Script s;
    s.window("BrowseNaloziROB", [](WindowView& w) { w.choose(0).press("KNJIZI"); });
    s.message("Ovaj nalog se nemože proknjižiti!");
    s.window("BrowseNaloziROB", [](WindowView& w) {
        w.choose(1).press("KNJIZI");
    });
    s.message("Nemate pravo menjati zaključane stavke!");
    s.window("BrowseNaloziROB", [](WindowView& w) {
        EXPECT_FALSE(w.visible("4.ico"));
        w.key(dh::ui::key::CtrlL);
    });
    s.window("BrowseNaloziROB", [](WindowView& w) {
        EXPECT_FALSE(w.visible("4.ico"));  // never for a restricted user
        w.close();
    });
    driver.run(BrowseNaloziROB, s);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM KONNAL"), "0");
}

TEST_F(GoodsVouchersTest, HeaderFormRefusesBadInputAndChangesNothing) {
    setLockDate(day(1, 2));
    struct Case {
        const char* mag;
        const char* datum;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"5", "10.03.24", nullptr},  // unknown warehouse: the table's own message
        {"1", "10.01.24", "ZABRANJENO JE KNJIŽENJE PRE 01/02/24"},
        {"1", "10.03.25", "GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datum);
        std::vector<std::string> shown;
        Script s;
        s.window("UpdateNALOZIR", [&](WindowView& w) {
            w.set("NALR:MAGACIN", c.mag).set("NALR:BROJ", "77").set("NALR:DATUM", c.datum).press("&OK");
        });
        // Told when the field is left and again by OK's pass over the fields.
        for (int i = 0; i < 2; ++i)
            s.message([&](const dh::rt::Message& m) {
                shown.push_back(m.text);
                return 0;
            });
        s.window("UpdateNALOZIR", [](WindowView& w) { w.press("&Cancel"); });
        s.message([](const dh::rt::Message&) { return kYes; });
        EXPECT_EQ(driver.run(inWarehouse("001", UpdateNALOZIR), s, dh::ui::InsertRecord), 2);
        ASSERT_EQ(shown.size(), 2u);
        if (c.message)
            EXPECT_EQ(shown[1], c.message);
        else
            EXPECT_NE(shown[1].find("MAGACINI"), std::string::npos) << shown[1];
        EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM NALOZIR"), "0");
    }
}

TEST_F(GoodsVouchersTest, FiveCharacterNumberHasNoTransfer) {
    Script s;
    s.window("UpdateNALOZIR", [](WindowView& w) {
        w.set("NALR:MAGACIN", "1").set("NALR:BROJ", "1234").set("NALR:DATUM", "10.03.24");
        w.tab(1).set("NALR:LASTUSER", "7");
    });
    s.window("UpdateNALOZIR", [](WindowView& w) {
        w.tab(0).set("NALR:BROJ", "12345");
    });
    s.window("UpdateNALOZIR", [](WindowView& w) {
        EXPECT_TRUE(w.control("NALR:LASTUSER").hidden);
        w.press("&OK");
    });
    EXPECT_EQ(driver.run(inWarehouse("001", UpdateNALOZIR), s, dh::ui::InsertRecord), 1);
    EXPECT_EQ(header("LASTUSER", "001", "12345"), "0");
    EXPECT_EQ(header("PROKNJ", "001", "12345"), "0");
}

TEST_F(GoodsVouchersTest, DeletingAVoucherRemovesItsLedgerTraceButNotWithLines) {
    addVoucher("001", "4", day(10, 3), "Za brisanje", 2);
    addVoucher("001", "6", day(10, 3), "Ima stavke", 2);
    addLine("001", "6", "A1", "D", 1, 100);
    for (const char* broj : {"4", "6"}) {
        execSql("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
             "VALUES (0, '001', ?, 1, 'x', 0, 0, 0)",
             {std::string("K") + broj});
        execSql("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, MESEC, "
             "SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) VALUES (0, '1', '132', '00001', '001', ?, "
             "'000000', '', 1, 3, 0, 'x', 5, 0, ?, 0, 0, 0)",
             {std::string("K") + broj, std::string("R") + broj});
    }
    Script s;
    s.message([](const dh::rt::Message&) { return kYes; });  // the delete question
    driver.run(withVoucher("001", "4", UpdateNALOZIR), s, dh::ui::DeleteRecord);
    Script refused;
    refused.message([](const dh::rt::Message&) { return kYes; });
    refused.message([](const dh::rt::Message& m) {
        EXPECT_NE(m.text.find("RMPROMET"), std::string::npos) << m.text;
        return 0;
    });
    EXPECT_EQ(driver.run(withVoucher("001", "6", UpdateNALOZIR), refused, dh::ui::DeleteRecord), 2);
    EXPECT_EQ(header("COUNT(*)", "001", "4"), "0");
    EXPECT_EQ(header("COUNT(*)", "001", "6"), "1");
    EXPECT_EQ(scalarSql("SELECT DOKUMENT FROM NALOZI"), "K6");
    EXPECT_EQ(scalarSql("SELECT DOKUMENT FROM GKPROMET"), "K6");
}

TEST_F(GoodsVouchersTest, NewVoucherTakesOverTheDispatchNoteOnce) {
    execSql("INSERT INTO NOTP (SIFRAMAG, BROJ, DATUM, ANALITIKA, OPIS, RABAT, KNJIGA, DATUMF, SHPOSEBAN) "
         "VALUES ('001', 5, 1, '00001', 'Otpremnica kupcu Marko', 0, 2, 0, 0)");
    for (const char* recno : {"1", "2"})
        execSql("INSERT INTO OTPSTAV (BROJ, DATUM, ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, RABAT, KNJIGA, RECNO, "
             "CENAEUR) VALUES (5, 1, '00001', '001', 'A1', 3, 10.5, 5, 2, ?, 0)",
             {std::string(recno)});
    addVoucher("001", "50", day(10, 3), "postoji");
    dh::partnerbook::ReplaceExported("IzaberiOTPROB", [] {
        NOTP.KNJIGA = 2;
        NOTP.BROJ = 5;
        GLOBALRESPONSE = dh::ui::RequestCompleted;
    });
    for (const char* broj : {"51", "50"}) {  // the second number exists already
        SCOPED_TRACE(broj);
        Script s;
        s.window("UpdateNALOZIR", [&](WindowView& w) {
            w.set("NALR:BROJ", broj).set("NALR:DATUM", "12.03.24").set("PREUZMI", "1");
        });
        s.window("UpdateNALOZIR", [](WindowView& w) { w.press("Izaberi otpremnicu"); });
        s.window("UpdateNALOZIR", [](WindowView& w) {
            EXPECT_EQ(w.value("BROJOTPREMNICE"), "02-00005");
            w.press("&OK");
        });
        if (std::string(broj) == "50") {
            s.message([](const dh::rt::Message&) { return 0; });  // the duplicate key
            s.window("UpdateNALOZIR", [](WindowView& w) { w.press("&Cancel"); });
            s.message([](const dh::rt::Message&) { return kYes; });
        }
        driver.run(inWarehouse("001", UpdateNALOZIR), s, dh::ui::InsertRecord);
    }
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE LASTUSER = 49 AND NALOG = '51' AND DUGPOT = 'P'"), "2");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET"), "2");
    EXPECT_DOUBLE_EQ(numberSql("SELECT SUM(POTRAZUJE) FROM RMPROMET"), 63);
    EXPECT_EQ(scalarSql("SELECT OPIS FROM RMPROMET WHERE RECNO <> ''"), "Otpremnica kupc");
    EXPECT_EQ(scalarSql("SELECT DATUMF FROM NOTP"), std::to_string(day(12, 3)));
    EXPECT_EQ(header("OPIS", "001", "51"), "$02-00005");
}

class VoucherLinesTest : public GoodsVouchersTest {
protected:
    // Enters one receipt line of 4 x 1.2345 of A1 into voucher 001 K`broj`.
    void enterReceipt(const std::string& broj, int linesAfter = 1, bool transfer = false) {
        Script s;
        s.window("BrowseRMPROMETByRMP:PO_NALOGU_GR", [](WindowView& w) { w.press("&Insert"); });
        s.window("UpdateRMPROMET", [](WindowView& w) {
            w.set("RMP:ARTIKAL", "A1").set("RMP:CENA", "1.2345").set("ULAZ", "4");
        });
        s.window("UpdateRMPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("DUGUJE"), "4.94");
            w.press("&OK");
        });
        s.window("BrowseRMPROMETByRMP:PO_NALOGU_GR", [linesAfter](WindowView& w) {
            EXPECT_EQ(w.value("UKSTAVKI"), std::to_string(linesAfter));
            w.close();
        });
        if (transfer) s.message("Izvršen je i prenos u magacin 007");
        driver.run(withVoucher("001", broj, BrowseRMPROMETByRMP_PO_NALOGU_GR), s);
    }
};

TEST_F(VoucherLinesTest, ReceiptLineKeepsTheUnroundedPriceAndTotalsReachTheHeader) {
    addVoucher("001", "20", day(10, 3), "Prijem", 2);
    execSql("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, MESEC, "
         "SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) VALUES (0, '1', '132', '00001', '001', 'K20', "
         "'000000', '', 1, 3, 0, 'x', 5, 0, 'R', 0, 0, 0)");
    enterReceipt("20");
    EXPECT_EQ(scalarSql("SELECT DUGPOT FROM RMPROMET"), "D");
    EXPECT_DOUBLE_EQ(numberSql("SELECT IZNOS FROM RMPROMET"), 4.94);
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM RMPROMET"), 4.94);
    EXPECT_NEAR(numberSql("SELECT CENA FROM RMPROMET"), 1.2345, 1e-9);
    EXPECT_EQ(numberSql("SELECT ULAZ FROM RMPROMET"), 4);
    EXPECT_EQ(scalarSql("SELECT DATUM FROM RMPROMET"), std::to_string(day(10, 3)));
    EXPECT_EQ(scalarSql("SELECT LENGTH(RECNO) FROM RMPROMET"), "21");  // 15 digits and "tester"
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM NALOZIR WHERE BROJ = '20'"), 4.94);
    // The changed voucher is entered again and its postings are gone.
    EXPECT_EQ(header("PROKNJ", "001", "20"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET"), "0");
}

TEST_F(VoucherLinesTest, UnknownArticleIsRefusedAndNothingIsStored) {
    addVoucher("001", "21", day(10, 3), "Prijem");
    Script s;
    s.window("BrowseRMPROMETByRMP:PO_NALOGU_GR", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdateRMPROMET", [](WindowView& w) { w.set("RMP:ARTIKAL", "ZZ"); });
    s.window("IzaberiArtikalROB", [](WindowView& w) { w.press("&Close"); });
    s.window("UpdateRMPROMET", [](WindowView& w) {
        EXPECT_EQ(w.focused(), "ARTIKAL:");
        w.press("&Cancel");
    });
    s.message([](const dh::rt::Message&) { return kYes; });
    s.window("BrowseRMPROMETByRMP:PO_NALOGU_GR", [](WindowView& w) { w.close(); });
    driver.run(withVoucher("001", "21", BrowseRMPROMETByRMP_PO_NALOGU_GR), s);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET"), "0");
}

TEST_F(VoucherLinesTest, TransferWritesTheCounterpartVoucherIntoTheDestinationWarehouse) {
    addVoucher("001", "123", day(10, 3), "Premeštaj robe u prodavnicu", 0, 7);
    enterReceipt("123", 1, true);
    const std::string recno = scalarSql("SELECT RECNO FROM RMPROMET WHERE SIFRAMAG = '001'");
    EXPECT_EQ(scalarSql("SELECT RECNO FROM RMPROMET WHERE SIFRAMAG = '007'"), "P" + recno);
    EXPECT_EQ(scalarSql("SELECT NALOG FROM RMPROMET WHERE SIFRAMAG = '007'"), "#123");
    EXPECT_DOUBLE_EQ(numberSql("SELECT ULAZ FROM RMPROMET WHERE SIFRAMAG = '007'"), -4);
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM RMPROMET WHERE SIFRAMAG = '007'"), -4.94);
    EXPECT_EQ(header("OPIS", "007", "#123"), "DONOS:001 Premeštaj robe u pro");
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM NALOZIR WHERE MAGACIN = '007'"), -4.94);
    // The article was copied into the destination warehouse.
    EXPECT_EQ(scalarSql("SELECT NAZIV FROM ARTIKLI WHERE SIFRAMAG = '007' AND ARTIKAL = 'A1'"), "ŠEĆER");
    // A second close with a change replaces the lines and keeps the header.
    execSql("UPDATE NALOZIR SET OPIS = 'prvi' WHERE MAGACIN = '007'");
    enterReceipt("123", 2, true);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE SIFRAMAG = '007'"), "2");
    EXPECT_EQ(header("OPIS", "007", "#123"), "prvi");
}

TEST_F(VoucherLinesTest, LedgerViewShowsThePostingOrTellsThereIsNone) {
    addVoucher("001", "30", day(10, 3), "Prijem");
    Script none;
    none.message("Izabrani nalog nepostoji u glavnoj knjizi!");
    driver.run(withVoucher("001", "30", VidiNalogROB), none);
    execSql("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
         "VALUES (0, '001', 'K30', 1, 'x', 0, 0, 0)");
    for (const char* r : {"R1", "R2"})
        execSql("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, MESEC, "
             "SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) VALUES (0, '1', '132', '00001', '001', "
             "'K30', '000000', '', 1, 3, 0, 'x', 0.1, 0.05, ?, 0, 0, 0)",
             {std::string(r)});
    Script s;
    s.window("VidiNalogROB", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.value("UKSTAVKI"), "2");
        EXPECT_EQ(w.value("SALDONALOGA"), "0.10");
        w.close();
    });
    driver.run(withVoucher("001", "30", VidiNalogROB), s);
}

}  // namespace

namespace {

TEST_F(GoodsVouchersTest, LinePrintShowsTheTransferTheLinesAndTheBalance) {
    addVoucher("001", "40", day(10, 3), "Premeštaj", 0, 5);
    addLine("001", "40", "A1", "D", 2, 100.5);
    addLine("001", "40", "B2", "P", 1, 40);
    addLine("007", "40", "A1", "D", 9, 999);  // another warehouse's voucher of that number
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("stavke.pdf"));
    driver.run(withVoucher("001", "40", IspisStavkiNalROB), s);
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("Prenos u magacin 005"), std::string::npos) << text;
    EXPECT_NE(text.find("ŠEĆER"), std::string::npos) << text;
    EXPECT_NE(text.find("100.50"), std::string::npos) << text;
    EXPECT_NE(text.find("60.50"), std::string::npos) << text;  // the balance: 100.50 - 40.00
    EXPECT_EQ(text.find("999.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Ukupno stavki:"), std::string::npos) << text;
}

}  // namespace
