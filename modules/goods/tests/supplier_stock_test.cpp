// The supplier stock import on both engines: what the merge does to the
// chosen producer's rows, to other producers' rows and to barcodes the
// catalogue does not know, the repeated barcode, and a file with a line
// that does not parse, which changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "datalib/tables/goods/goods_tables.h"
#include "modules/goods/supplier_stock.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;
using dh::goodsrow::ImportSupplierStock;

namespace {

class SupplierStockTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        ASSERT_EQ(ACCESS_MAGACINI->Open(), LevelOk);
        ASSERT_EQ(ACCESS_ARTIKLI->Open(), LevelOk);
        ASSERT_EQ(ACCESS_DARTIKLI->Open(), LevelOk);
        MAG.clear();
        MAG.SIFRA = "099";
        ASSERT_EQ(ACCESS_MAGACINI->Insert(), LevelOk);
        for (auto [code, barcode] : {std::pair{"A1", "8600000000011"}, std::pair{"A2", "8600000000028"}}) {
            ART.clear();
            ART.SIFRAMAG = "099";
            ART.ARTIKAL = code;
            ART.BARCODE = barcode;
            ART.NAZIV = std::string("Artikal ") + code;
            ART.PROIZVODJAC = "Prva";
            ASSERT_EQ(ACCESS_ARTIKLI->Insert(), LevelOk);
        }
        addRow("8600000000028", "Druga", "A2", 5);
        addRow("8600000000035", "Prva", "A9", 7);
        file = std::filesystem::temp_directory_path() / ("stanjed_" + std::to_string(::getpid()) + ".txt");
    }
    void TearDown() override {
        std::filesystem::remove(file);
        ACCESS_DARTIKLI->Close();
        ACCESS_ARTIKLI->Close();
        ACCESS_MAGACINI->Close();
        TablesTest::TearDown();
    }
    void addRow(const char* barcode, const char* producer, const char* code, double quantity) {
        DAR.clear();
        DAR.SIFRAMAG = "099";
        DAR.ARTIKAL = code;
        DAR.BARCODE = barcode;
        DAR.PROIZVODJAC = producer;
        DAR.KOLICINA = quantity;
        DAR.CENA = 1;
        ASSERT_EQ(ACCESS_DARTIKLI->Insert(), LevelOk);
    }
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // "ARTIKAL PROIZVODJAC KOLICINA CENA" of a barcode's row, "" when it has none.
    std::string row(const char* barcode) {
        DAR.clear();
        DAR.BARCODE = barcode;
        if (ACCESS_DARTIKLI->Sql("SELECT * FROM DARTIKLI WHERE BARCODE = ?", {std::string(barcode)}) != LevelOk ||
            ACCESS_DARTIKLI->Next() != LevelOk)
            return "";
        char buf[64];
        std::snprintf(buf, sizeof buf, " %g %g", static_cast<double>(DAR.KOLICINA), static_cast<double>(DAR.CENA));
        return DAR.ARTIKAL.clipped() + " " + DAR.PROIZVODJAC.clipped() + buf;
    }
    std::filesystem::path file;
};

}  // namespace

TEST_F(SupplierStockTest, TheFileIsMergedIntoTheCatalogue) {
    write("BARCODE;KOL;CENA;\r\n"
          "8600000000011;10;2.50;x\r\n"
          "8600000000028;3;4,5;\r\n"
          ";1;1;\r\n"
          "8600000000011;99;99;\r\n"
          "9999999999999;1;1;\r\n");
    const auto r = ImportSupplierStock(file, "Prva");
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.loaded, 3);
    ASSERT_EQ(r.messages.size(), 1u) << "the repeated barcode";
    EXPECT_NE(r.messages[0].find("Red 5"), std::string::npos) << r.messages[0];
    EXPECT_EQ(row("8600000000011"), "A1 Prva 10 2.5") << "new, matched to its catalogue article";
    EXPECT_EQ(row("8600000000028"), "A2 Prva 3 4.5") << "another producer's row takes the file's values";
    EXPECT_EQ(row("8600000000035"), "A9 Prva 0 0") << "the producer's row the file lacks";
    EXPECT_EQ(row("9999999999999"), "") << "unknown to the catalogue";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DARTIKLI"), 3);
}

TEST_F(SupplierStockTest, ALineThatDoesNotParseChangesNothing) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"H\n8600000000011;10;2.50;\n8600000000028;abc;1;\n", "Red 3"},
        {"H\n8600000000011;10;2.50;\n8600000000028;1;1.2.3;\n", "Red 3"},
        {"H\n8600000000011;10\n", "Red 2"},
        {"H\n" + std::string(248, 'x') + ";1;1;\n", "Format datoteke za preuzimanje nije ispravan!"},
        {"H\n" + std::string(252, 'x') + ";1;1;\n", "Red 2"},  // the third ";" beyond character 255
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        const auto r = ImportSupplierStock(file, "Prva");
        EXPECT_FALSE(r.applied);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_NE(r.messages[0].find(c.message), std::string::npos) << r.messages[0];
        EXPECT_EQ(row("8600000000028"), "A2 Druga 5 1");
        EXPECT_EQ(row("8600000000035"), "A9 Prva 7 1");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM DARTIKLI"), 2);
    }
}

TEST_F(SupplierStockTest, AHeaderOnlyFileClearsTheProducersRows) {
    write("BARCODE;KOL;CENA;\n");
    const auto r = ImportSupplierStock(file, "prva");
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.loaded, 0);
    EXPECT_EQ(row("8600000000035"), "A9 Prva 0 0");
    EXPECT_EQ(row("8600000000028"), "A2 Prva 5 1") << "aligned to its catalogue article, values kept";
}
