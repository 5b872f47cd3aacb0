// Stock-take vouchers on the engine the environment chooses: the header and
// line forms, bar-code scanning, the lines list's totals and batch delete,
// the text import (a good file in windows-1250, a bad line that stops the
// whole file, the running marks) and the line print.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/inventory.h"
#include "datalib/tables/stock/receivers.h"
#include "modules/goods/inventory/stocktake.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/voucher_support.h"
#include "modules/partners/sal_support.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
using vouchertest::day;

namespace {
constexpr int kYes = static_cast<int>(dh::rt::button::Yes);
}  // namespace

TEST(StockTakeFile, LinesAreCutAtTheirSeparators) {
    struct Case {
        std::string line;
        bool ok;
        const char* barcode;
        const char* quantity;
    };
    const Case cases[] = {
        {"8600000000011;12.5;", true, "8600000000011", "12.5"},
        {"8600000000011;7", true, "8600000000011", "7"},
        {"8600000000011  ;3;ostatak;4;", true, "8600000000011", "3"},
        {"12345678901234567;1;", true, "1234567890123", "1"},
        {"", true, "", ""},
        {"   ", true, "", ""},
        {";5;", true, "", "5"},
        {"8600000000011 12", false, "", ""},
        {std::string(255, 'x') + ";1;", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        const auto cut = dh::goodsrow::CutCountLine(c.line);
        ASSERT_EQ(cut.has_value(), c.ok);
        if (!cut) continue;
        EXPECT_EQ(cut->barcode, c.barcode);
        EXPECT_EQ(cut->quantity, c.quantity);
    }
}

TEST(StockTakeFile, QuantitiesAreDigitsWithAPoint) {
    const std::pair<const char*, double> good[] = {{"12.5", 12.5}, {" -3 ", -3}, {"0", 0}, {"", 0}, {".5", 0.5}};
    for (const auto& [text, value] : good) {
        SCOPED_TRACE(text);
        const auto q = dh::goodsrow::CountQuantity(text);
        ASSERT_TRUE(q.has_value());
        EXPECT_DOUBLE_EQ(*q, value);
    }
    for (const char* bad : {"12,5", "1.000.5", "1 000", "KOLICINA", "-", "5-"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(dh::goodsrow::CountQuantity(bad).has_value());
    }
}

TEST(StockTakeMarks, LineAndImportMarksHaveTheirLengths) {
    const std::string m = dh::goodsrow::NewCountMark();
    EXPECT_EQ(m.size(), 18u);
    EXPECT_EQ(m[0], 'M');
    EXPECT_EQ(m[13], '#');
    const std::string x = dh::goodsrow::NewImportMark();
    EXPECT_EQ(x.size(), 13u);
    EXPECT_EQ(x[0], 'X');
}

namespace {

constexpr const char* kFile = "c:\\morvanta\\temp\\popis.txt";
constexpr const char* kA1 = "8600000000011";
constexpr const char* kB2 = "8600000000028";

// Warehouses 001 and 002 and the catalogue 099; articles A1 "ŠEĆER" and B2
// "BRAŠNO" in 001 and the catalogue, C3 only in 002, the catalogue's Č4 with
// a bar code in Serbian letters; workers 1 and 2; the voucher of worker 1 in
// 001 on 15.3.2024.
class StockTakeTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        dh::testing::ensureTables({"POPMAGN", "POPMAGS", "RADNICI"});
        addWarehouse("001", "Glavni");
        addWarehouse("002", "Drugi");
        addWarehouse("099", "Katalog");
        for (const char* mag : {"001", "099"}) {
            addArticle(mag, "A1", "ŠEĆER", "", 0, kA1);
            addArticle(mag, "B2", "BRAŠNO", "", 0, kB2);
        }
        addArticle("002", "C3", "SO", "", 0, "8600000000035");
        addArticle("099", "Č4", "ČAJ", "", 0, "ČŠ-ŽĐ");
        execSql("INSERT INTO RADNICI (SHRAD, IME) VALUES (1, 'Petar Petrović')");
        execSql("INSERT INTO RADNICI (SHRAD, IME) VALUES (2, 'Marko Marković')");
        addHeader("001", 1, day(15, 3), "Popis");
        std::filesystem::create_directories(dh::rt::mapPath("c:\\morvanta\\temp"));
        dh::goodsrow::OZNAKAIMPORTA = "";
    }
    void TearDown() override {
        dh::partnerbook::ReplaceExported("BrowseRadnici", {});
        GoodsVoucherTest::TearDown();
    }
    void addHeader(const std::string& mag, int shrad, int32_t datum, const std::string& opis) {
        execSql("INSERT INTO POPMAGN (SIFRAMAG, SHRAD, DATUM, OPIS) VALUES (?, ?, ?, ?)",
                {mag, static_cast<int64_t>(shrad), static_cast<int64_t>(datum), opis});
    }
    void addCountLine(const std::string& mag, int shrad, const std::string& art, double qty, const std::string& recno,
                      const std::string& naziv = "x") {
        execSql("INSERT INTO POPMAGS (SIFRAMAG, SHRAD, DATUM, ARTIKAL, BARCODE, KOLICINA, RECNO, NAZIV, CENA) "
                "VALUES (?, ?, ?, ?, '', ?, ?, ?, 0)",
                {mag, static_cast<int64_t>(shrad), static_cast<int64_t>(day(15, 3)), art, qty, recno, naziv});
    }
    // A procedure run with the voucher of worker 1 in 001 in the POPMAGN buffer.
    static std::function<void()> withHeader(std::function<void()> proc) {
        return [proc] {
            RELATE_POPMAGN->Open();
            MN.clear();
            MN.SIFRAMAG = "001";
            MN.SHRAD = 1;
            MN.DATUM = day(15, 3);
            ACCESS_POPMAGN->TryFetch(MN.PO_DATUMU);
            proc();
            RELATE_POPMAGN->Close();
        };
    }
    void writeFile(const std::string& text) {
        std::ofstream f(dh::rt::mapPath(kFile), std::ios::binary);
        f << dh::rt::toCp1250(text);
    }
    // Runs the import of kFile into the voucher of worker 1 in 001.
    void import(Script& s) {
        EXP_DAT = kFile;
        driver.run(withHeader(PREUZMIPOPISROB), s);
        EXPECT_EQ(s.stepsLeft(), 0u);
    }
    // The stock-take lines in mark order, each as its columns `what`
    // joined by ":", the lines by blanks.
    std::string lines(const std::string& what = "ARTIKAL, KOLICINA") {
        std::string out;
        auto cur = conn->query("SELECT " + what + " FROM POPMAGS ORDER BY RECNO");
        while (cur->next()) {
            std::string row;
            for (int i = 0; i < cur->columnCount(); ++i)
                row += (i ? ":" : "") + dh::goodsrow::ValueText(cur->value(i));
            out += (out.empty() ? "" : " ") + row;
        }
        return out;
    }
};

}  // namespace

TEST_F(StockTakeTest, HeaderFormWritesTheWarehouseInThreeDigitsAndPicksAMissingWorker) {
    dh::partnerbook::ReplaceExported("BrowseRadnici", [] {
        RADN.SHRAD = 2;
        GLOBALRESPONSE = dh::ui::RequestCompleted;
    });
    Script s;
    s.window("NalogPopisaROB", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.cell(0, 0), "001");
        EXPECT_EQ(w.cell(0, 3), "Petar Petrović");
        w.press("&Insert");
    });
    s.window("UpdatePOPROBN", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "Record Will Be Added");
        w.set("MAGACIN", "2").set("RADNIK", "7");
    });
    s.window("UpdatePOPROBN", [](WindowView& w) {
        EXPECT_EQ(w.value("MN:SIFRAMAG"), "002");
        EXPECT_EQ(w.value("MN:SHRAD"), "002");
        EXPECT_EQ(w.value("RADN:IME"), "Marko Marković");
        w.set("DATUM", "15.03.24").set("OPIS", "Drugi magacin").press("&OK");
    });
    s.window("NalogPopisaROB", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 2u);
        w.press("&Insert");
    });
    // The same warehouse, worker and day again: refused, the form stays.
    s.window("UpdatePOPROBN", [](WindowView& w) {
        w.set("MAGACIN", "1").set("RADNIK", "1").set("DATUM", "15.03.24").press("&OK");
    });
    s.message([](const dh::rt::Message&) { return 0; });
    s.window("UpdatePOPROBN", [](WindowView& w) { w.press("&Cancel"); });
    s.message([](const dh::rt::Message&) { return kYes; });
    s.window("NalogPopisaROB", [](WindowView& w) { w.close(); });
    driver.run(NalogPopisaROB, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(scalarSql("SELECT SIFRAMAG || '/' || SHRAD || '/' || OPIS FROM POPMAGN WHERE SHRAD = 2"),
              "002/2/Drugi magacin");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM POPMAGN"), "2");
}

// Until the dispatch library is loaded its worker list is not there: an
// unknown worker says so and keeps the form open.
TEST_F(StockTakeTest, UnknownWorkerWithoutTheWorkerListKeepsTheForm) {
    Script s;
    s.window("UpdatePOPROBN", [](WindowView& w) { w.set("MAGACIN", "1").set("RADNIK", "9"); });
    s.message("BrowseRadnici");
    s.window("UpdatePOPROBN", [](WindowView& w) {
        EXPECT_EQ(w.focused(), "RADNIK");
        w.press("&Cancel");
    });
    s.message([](const dh::rt::Message&) { return kYes; });
    driver.run(UpdatePOPROBN, s, dh::ui::InsertRecord);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM POPMAGN"), "1");
}

TEST_F(StockTakeTest, HeaderWithLinesCannotBeDeleted) {
    addCountLine("001", 1, "A1", 1, "M1");
    Script refused;
    refused.window("NalogPopisaROB", [](WindowView& w) { w.press("&Delete"); });
    refused.message([](const dh::rt::Message&) { return kYes; });  // the delete question
    refused.message([](const dh::rt::Message& m) {
        EXPECT_NE(m.text.find("POPMAGS"), std::string::npos) << m.text;
        return 0;
    });
    refused.window("NalogPopisaROB", [](WindowView& w) { w.close(); });
    driver.run(NalogPopisaROB, refused);
    EXPECT_EQ(refused.stepsLeft(), 0u);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM POPMAGN"), "1");
    execSql("DELETE FROM POPMAGS");
    Script s;
    s.window("NalogPopisaROB", [](WindowView& w) { w.press("&Delete"); });
    s.message([](const dh::rt::Message&) { return kYes; });
    s.window("NalogPopisaROB", [](WindowView& w) { w.close(); });
    driver.run(NalogPopisaROB, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM POPMAGN"), "0");
}

TEST_F(StockTakeTest, LineFormFindsTheBarCodeInTheVouchersWarehouseOnly) {
    Script s;
    s.window("StavkePopisaROB", [](WindowView& w) { w.press("&Insert"); });
    s.window("UpdatePOPMAGS", [](WindowView& w) {
        EXPECT_EQ(w.value("MS:KOLICINA"), "1.00");
        w.set("BARCODE:", kA1);
    });
    s.window("UpdatePOPMAGS", [](WindowView& w) {
        EXPECT_EQ(w.value("MS:ARTIKAL"), "A1");
        EXPECT_EQ(w.value("MS:NAZIV"), "ŠEĆER");
        w.set("KOLICINA:", "2.5").press("&OK");
    });
    s.window("StavkePopisaROB", [](WindowView& w) { w.press("&Insert"); });
    // A bar code of warehouse 002 only: the article list opens, cancelled.
    s.window("UpdatePOPMAGS", [](WindowView& w) { w.set("BARCODE:", "8600000000035"); });
    s.window("BrowseArtikliROB", [](WindowView& w) { w.press("&Close"); });
    s.window("UpdatePOPMAGS", [](WindowView& w) {
        EXPECT_EQ(w.focused(), "BARCODE:");
        w.press("&Cancel");
    });
    s.message([](const dh::rt::Message&) { return kYes; });
    s.window("StavkePopisaROB", [](WindowView& w) {
        EXPECT_EQ(w.value("UKSTAVKI"), "1");
        w.close();
    });
    driver.run(withHeader(StavkePopisaROB), s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(lines("ARTIKAL, KOLICINA, SHRAD, BARCODE"), "A1:2.5:1:8600000000011");
    const std::string mark = scalarSql("SELECT RECNO FROM POPMAGS");
    EXPECT_EQ(mark.size(), 18u);
    EXPECT_EQ(mark[0], 'M');
}

TEST_F(StockTakeTest, EachScanAddsALineOfOneAndUnknownCodesAreCounted) {
    Script s;
    s.window("StavkePopisaROB", [](WindowView& w) { w.press("UNOS (BARKOD)"); });
    for (int i = 0; i < 3; ++i) s.window("UnosPrekoBR", [](WindowView& w) { w.set("BARKOD", kA1); });
    s.window("UnosPrekoBR", [](WindowView& w) {
        EXPECT_EQ(w.value("NAZIV"), "ŠEĆER");
        EXPECT_EQ(w.value("BARKOD"), "");
        EXPECT_EQ(w.focused(), "BARKOD");
        w.set("BARKOD", "8600000000035");  // only warehouse 002 has it
    });
    s.message("Nema barkoda-8600000000035");
    s.window("UnosPrekoBR", [](WindowView& w) {
        EXPECT_EQ(w.value("USPELO"), "3");
        EXPECT_EQ(w.value("NEUSPELO"), "1");
        EXPECT_EQ(w.value("PROBLEM"), "8600000000035");
        EXPECT_EQ(w.value("NAZIV"), "");
        w.press("&OK");
    });
    s.window("StavkePopisaROB", [](WindowView& w) {
        EXPECT_EQ(w.value("UKSTAVKI"), "3");
        EXPECT_EQ(w.value("UKKOLICINA"), "3");
        w.close();
    });
    driver.run(withHeader(StavkePopisaROB), s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(lines(), "A1:1 A1:1 A1:1");
    EXPECT_EQ(scalarSql("SELECT COUNT(DISTINCT RECNO) FROM POPMAGS"), "3");
}

TEST_F(StockTakeTest, TotalsTruncateTheQuantityAndABatchIsDeletedByItsThirteenCharacters) {
    addCountLine("001", 1, "A1", 0.6, "X012345678901#0000001");
    addCountLine("001", 1, "B2", 0.6, "X012345678901#0000002");
    addCountLine("001", 1, "B2", 5, "M012345678902#0001");
    addCountLine("001", 2, "A1", 9, "X012345678901#0000003");  // another worker's voucher
    Script s;
    s.window("StavkePopisaROB", [](WindowView& w) {
        EXPECT_EQ(w.value("UKSTAVKI"), "3");
        EXPECT_EQ(w.value("UKKOLICINA"), "6");  // 6.2
        w.set("OZNAKA", "X01234567890").press("OBRIŠI");  // 12 characters: nothing
    });
    s.window("StavkePopisaROB", [](WindowView& w) {
        EXPECT_EQ(w.value("UKSTAVKI"), "3");
        w.set("OZNAKA", "X012345678901").press("OBRIŠI");
    });
    s.window("StavkePopisaROB", [](WindowView& w) {
        EXPECT_EQ(w.value("UKSTAVKI"), "1");
        w.set("OZNAKA", "M012345678902").press("OBRIŠI");
    });
    s.window("StavkePopisaROB", [](WindowView& w) {
        EXPECT_EQ(w.value("UKSTAVKI"), "0");
        w.close();
    });
    driver.run(withHeader(StavkePopisaROB), s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(lines("SHRAD"), "2");
}

TEST_F(StockTakeTest, ImportWritesOneLinePerKnownBarCodeWithRunningMarks) {
    addCountLine("002", 1, "C3", 1, "M1");  // one line already: the marks start at 2
    writeFile("BARCODE;KOLICINA;\r\n" + std::string(kA1) + ";12.5;\r\n\r\n" + kB2 + ";7\r\n" + kA1 +
              ";-2;ostatak\r\nČŠ-ŽĐ;0;\r\n");
    dh::goodsrow::OZNAKAIMPORTA = "X012340000001";
    Script s;
    s.message("Nema barkoda BARCODE u tabeli artikala");
    s.message("Uspešno je preuzeto       4 artikala");
    import(s);
    EXPECT_EQ(lines("ARTIKAL, KOLICINA, RECNO, NAZIV, BARCODE, SHRAD"),
              "C3:1:M1:x::1 A1:12.5:X012340000001#0000002:ŠEĆER:8600000000011:1 "
              "B2:7:X012340000001#0000003:BRAŠNO:8600000000028:1 A1:-2:X012340000001#0000004:ŠEĆER:8600000000011:1 "
              "Č4:0:X012340000001#0000005:ČAJ:ČŠ-ŽĐ:1");
    // The same file again doubles the count; deleting one run's mark undoes it.
    dh::goodsrow::OZNAKAIMPORTA = "X012340000002";
    Script again;
    again.message("Nema barkoda BARCODE");
    again.message("Uspešno je preuzeto       4 artikala");
    import(again);
    EXPECT_DOUBLE_EQ(numberSql("SELECT SUM(KOLICINA) FROM POPMAGS WHERE SIFRAMAG = '001'"), 35);
    Script undo;
    undo.window("StavkePopisaROB", [](WindowView& w) { w.set("OZNAKA", "X012340000002").press("OBRIŠI"); });
    undo.window("StavkePopisaROB", [](WindowView& w) {
        EXPECT_EQ(w.value("UKSTAVKI"), "4");
        w.close();
    });
    driver.run(withHeader(StavkePopisaROB), undo);
    EXPECT_DOUBLE_EQ(numberSql("SELECT SUM(KOLICINA) FROM POPMAGS WHERE SIFRAMAG = '001'"), 17.5);
}

TEST_F(StockTakeTest, ABadLineIsNamedAndNothingOfTheFileIsWritten) {
    struct Case {
        std::string file;
        const char* message;
    };
    const Case cases[] = {
        {std::string(kA1) + ";1;\r\n" + kB2 + ";12,5;\r\n", "Red 2 datoteke za import nije ispravan"},
        {std::string(kA1) + ";1;\r\n\r\n" + kB2 + " 3\r\n", "Red 3 datoteke za import nije ispravan"},
        {std::string(kA1) + ";1.000.000;\r\n", "Red 1 datoteke za import nije ispravan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        writeFile(c.file);
        Script s;
        s.message(c.message);
        import(s);
        ASSERT_EQ(s.messages().size(), 1u);
        EXPECT_NE(s.messages()[0].text.find("Ništa nije preuzeto"), std::string::npos) << s.messages()[0].text;
        EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM POPMAGS"), "0");
    }
}

TEST_F(StockTakeTest, AFileThatCannotBeOpenedIsToldAndNothingIsWritten) {
    std::filesystem::remove(dh::rt::mapPath(kFile));
    Script s;
    s.message("ne može da se otvori");
    import(s);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM POPMAGS"), "0");
}

TEST_F(StockTakeTest, HeaderFormImportsTheFileItNamesUnderANewMark) {
    writeFile(std::string(kB2) + ";4;\r\n");
    Script s;
    s.window("UpdatePOPROBN", [](WindowView& w) {
        w.set("MAGACIN", "1").set("RADNIK", "2").set("DATUM", "15.03.24").set("Datoteke za import", kFile);
    });
    s.window("UpdatePOPROBN", [](WindowView& w) {
        EXPECT_EQ(w.value("OZNAKAIMPORTA").size(), 13u);
        EXPECT_EQ(w.value("OZNAKAIMPORTA")[0], 'X');
        w.press("&OK");
    });
    s.message("Uspešno je preuzeto       1 artikala");
    driver.run(UpdatePOPROBN, s, dh::ui::InsertRecord);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(lines("ARTIKAL, KOLICINA, SHRAD"), "B2:4:2");
    EXPECT_EQ(scalarSql("SELECT SUBSTR(RECNO, 1, 13) FROM POPMAGS"),
              dh::rt::clip(dh::goodsrow::OZNAKAIMPORTA.get()));
    // Opened again, the form has forgotten the file: saving imports nothing.
    Script change;
    change.window("UpdatePOPROBN", [](WindowView& w) {
        EXPECT_EQ(w.value("Datoteke za import"), "");
        w.set("OPIS", "drugi put").press("&OK");
    });
    driver.run(withHeader([] {
                   MN.SHRAD = 2;
                   ACCESS_POPMAGN->TryFetch(MN.PO_DATUMU);
                   UpdatePOPROBN();
               }),
               change, dh::ui::ChangeRecord);
    EXPECT_EQ(change.stepsLeft(), 0u);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM POPMAGS"), "1");
}

TEST_F(StockTakeTest, PrintShowsTheVoucherItsLinesAndTheTotals) {
    addCountLine("001", 1, "A1", 2, "M1", "ŠEĆER");
    addCountLine("001", 1, "B2", 3.5, "M2", "BRAŠNO");
    addCountLine("001", 2, "B2", 99, "M3", "BRAŠNO");  // another worker's voucher
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("popis.pdf"));
    driver.run(withHeader(IspisStavkiPopisaMAG), s);
    const std::string text = driver.lastReportText();
    for (const char* expected : {"POPIS MAGACINA", "001", "DATUM POPISA", "15.03.2024", "Popis", "KOLIČINA", "ŠEĆER",
                                 "5.50", "Ukupno stavki:", "Strana"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("99.00"), std::string::npos) << text;
}
