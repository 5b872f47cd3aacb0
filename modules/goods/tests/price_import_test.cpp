// The price import from a ";"-separated file and the tab-separated article
// export, on both engines: how a line is read, the all-or-nothing import
// that names the first bad line, the lookup by code or barcode in the
// warehouse, and the export lines with the extended barcodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/price_import.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"
#include "platform/rt/threads.h"
#include "modules/goods/tests/price_fixture.h"

using dh::goodsrow::ParsePriceLine;
using dh::ui::Script;
using dh::ui::WindowView;

TEST(PriceLine, FieldsPricesAndMalformedLines) {
    struct Case {
        std::string line;
        bool ok;
        const char* article;
        double wholesale, retail, euro, recommended;
    };
    const std::string padTo250 = "A1;1;2;3;" + std::string(240, 'x') + ";";  // fifth ";" at 250
    const std::string padTo251 = "A1;1;2;3;" + std::string(241, 'x') + ";";
    const Case cases[] = {
        {"A1;10.5;12;;0;", true, "A1", 10.5, 12, 0, 0},
        {"A1;1;2;3;4;sesto polje", true, "A1", 1, 2, 3, 4},
        {"A1 ;-1.5;1 000.25;din 7;x;", true, "A1", -1.5, 1000.25, 7, 0},
        {"123456789012345;1;1;1;1;", true, "1234567890123", 1, 1, 1, 1},
        {"A1;1;2;3;", false, "", 0, 0, 0, 0},
        {"A1;1,5;2;3;4;", false, "", 0, 0, 0, 0},  // a decimal comma is refused
        {padTo250, true, "A1", 1, 2, 3, 0},
        {padTo251, false, "", 0, 0, 0, 0},
        {";1;2;3;4;", true, "", 1, 2, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        const auto p = ParsePriceLine(c.line);
        ASSERT_EQ(p.has_value(), c.ok);
        if (!p) continue;
        EXPECT_EQ(p->article, c.article);
        EXPECT_DOUBLE_EQ(p->wholesale, c.wholesale);
        EXPECT_DOUBLE_EQ(p->retail, c.retail);
        EXPECT_DOUBLE_EQ(p->euro, c.euro);
        EXPECT_DOUBLE_EQ(p->recommended, c.recommended);
    }
}

TEST(PriceLine, ExportLineHasTabsAPaddedCommaPriceAndTheTaxGroup) {
    EXPECT_EQ(dh::goodsrow::ExportLine("8600000000011", "A1", "Čaj", 1234.5, "001"),
              "8600000000011\tA1\tČaj\t     1234,50\t5\t");
    EXPECT_EQ(dh::goodsrow::ExportLine("", "A2", "X", 0.005, "002"), "\tA2\tX\t        0,01\t4\t");
}

namespace {

constexpr const char* kFile = "c:\\morvanta\\temp\\cene.txt";

// Warehouses "001" and "002"; articles A1 (barcode 12345678901, 11
// characters), A2 (8600000000028) and A300000 of "001", and A1 of "002".
class ImportTest : public PriceListTest {
protected:
    void SetUp() override {
        PriceListTest::SetUp();
        add({"001", "002"}, {{.mag = "001", .art = "A1", .naziv = "Čokolada", .eur = 1, .veliko = 100, .malo = 1234.5,
                              .barcode = "12345678901"},
                             {.mag = "001", .art = "A2", .naziv = "Mleko", .eur = 1, .veliko = 100, .malo = 99,
                              .barcode = "8600000000028"},
                             {.mag = "001", .art = "A300000", .naziv = "Hleb", .eur = 1, .veliko = 100, .malo = 50,
                              .barcode = ""},
                             {.mag = "002", .art = "A1", .naziv = "Drugi", .eur = 1, .veliko = 100, .malo = 1,
                              .barcode = ""}});
        std::filesystem::create_directories(dh::rt::mapPath("c:\\morvanta\\temp"));
    }
    void writeFile(const std::string& text) {
        std::ofstream f(dh::rt::mapPath(kFile), std::ios::binary);
        f << dh::rt::toCp1250(text);
    }
    std::string readFile(const char* path) {
        std::ifstream f(dh::rt::mapPath(path), std::ios::binary);
        return dh::rt::fromCp1250(std::string(std::istreambuf_iterator<char>(f), {}));
    }
    double price(const char* column, const char* mag, const char* art) { return number(column, mag, art); }
    int inWarehouse001(dh::ui::Procedure p, Script& s) { return inWarehouse("001", p, s); }
    int runImport(bool barcode, const std::string& expected) {
        Script s;
        s.window("UvozCenaROB",
                 [barcode](WindowView& w) {
                     EXPECT_EQ(w.value("BARKOD"), "0") << "unticked at every opening";
                     w.set("EXP_DAT", kFile);
                     if (barcode) w.set("BARKOD", "1");
                     w.press("&OK");
                 })
            .message(expected);
        return inWarehouse001(UvozCenaROB, s);
    }
};

}  // namespace

TEST_F(ImportTest, PricesOfTheWarehouseArticlesAreReplacedWhereTheFileGivesThem) {
    writeFile("A1;10.5;12;;0;\r\nA9;1;1;1;1;\r\n;5;5;5;5;\r\nA300000XYZ;7;;;2.5;\r\n");
    EXPECT_EQ(runImport(false, "Uspešno je preuzeto       2 artikala"), dh::ui::RequestCompleted);
    EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "A1"), 10.5);
    EXPECT_DOUBLE_EQ(price("CENAMALO", "001", "A1"), 12);
    EXPECT_DOUBLE_EQ(price("CENAEUR", "001", "A1"), 1) << "an empty price leaves it";
    EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "A300000"), 7) << "a code is looked up by its first 7 characters";
    EXPECT_DOUBLE_EQ(price("PCENA", "001", "A300000"), 2.5);
    EXPECT_DOUBLE_EQ(price("CENAVELIKO", "002", "A1"), 100) << "another warehouse is not touched";
}

TEST_F(ImportTest, ByBarcodeOnlyArticlesOfTheWarehouseCount) {
    writeFile("8600000000028;55;;;;\r\n9999999999999;1;;;;\r\n");
    runImport(true, "Uspešno je preuzeto       1 artikala");
    EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "A2"), 55);
}

TEST_F(ImportTest, ABadLineIsNamedAndNothingIsImported) {
    writeFile("A1;10;;;;\r\nA2;20;;;;\r\nA3;30;;;\r\nA3;40;;;;\r\n");
    runImport(false, "nije ispravan! (red 3)");
    EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "A1"), 100);
    EXPECT_DOUBLE_EQ(price("CENAVELIKO", "001", "A2"), 100);
}

TEST_F(ImportTest, TheExportWritesTabbedLinesAndExtendsElevenDigitBarcodes) {
    const char* path = "c:\\morvanta\\temp\\export.txt";
    Script s;
    s.window("IzaberiDatoteku2Rob", [path](WindowView& w) {
        EXPECT_EQ(dh::rt::clip(w.value("EXP_DAT")), path);
        w.press("&OK");
    });
    inWarehouse001(Export2txtArtRob, s);
    EXPECT_EQ(readFile(path),
              "912345678901\tA1\tČokolada\t     1234,50\t4\t\r\n"
              "8600000000028\tA2\tMleko\t       99,00\t4\t\r\n"
              "\tA300000\tHleb\t       50,00\t4\t\r\n");
    EXPECT_EQ(text("BARCODE", "001", "A1"), "912345678901");
}

TEST_F(ImportTest, ACancelledExportWritesNothing) {
    const char* path = "c:\\morvanta\\temp\\export.txt";
    std::filesystem::remove(dh::rt::mapPath(path));
    Script s;
    s.window("IzaberiDatoteku2Rob", [](WindowView& w) { w.press("&Cancel"); });
    inWarehouse001(Export2txtArtRob, s);
    EXPECT_FALSE(std::filesystem::exists(dh::rt::mapPath(path)));
}
