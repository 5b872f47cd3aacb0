// The EAN-13 bar-code font string and the shelf-label prints on both
// engines: the label sheets, the bar codes each label carries (checked
// against zint's own check digit), the VAT line, the discount, the copies,
// the warehouse price labels and the numbered labels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/shelf_labels.h"
#include "platform/report/barcode.h"
#include "platform/report/page.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;
namespace rep = dh::report;
using dh::goodsrow::BROJDEKLARACIJA;
using dh::goodsrow::POPUST;
using dh::goodsrow::PrintShelfLabels;
using dh::goodsrow::ZBIRNA;

namespace {

// Takes the preview and keeps the pages.
struct KeepPages : rep::ReportUi {
    std::optional<rep::Document> doc;
    bool asked = false;
    rep::OutputChoice chooseOutput(const rep::Report&) override {
        asked = true;
        return {};
    }
    void progressOpen(const std::string&) override {}
    bool progressUpdate(int) override { return true; }
    void progressClose() override {}
    void noRecords() override {}
    void deliver(rep::Document d, const rep::OutputChoice&) override { doc = std::move(d); }
};

class LabelsTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_MAGACINI), static_cast<AccessRefBase*>(&ACCESS_ARTIKLI),
                                 static_cast<AccessRefBase*>(&ACCESS_PTARIFE), static_cast<AccessRefBase*>(&ACCESS_BROJ),
                                 static_cast<AccessRefBase*>(&ACCESS_AARTIKLI), static_cast<AccessRefBase*>(&ACCESS_Brojevi)})
            ASSERT_EQ((*a)->Open(), LevelOk);
        MAG.clear();
        MAG.SIFRA = "001";
        MAG.NAZIV = "Magacin";
        ASSERT_EQ(ACCESS_MAGACINI->Insert(), LevelOk);
        for (auto [t, rate] : {std::pair{"020", 20.0}, std::pair{"010", 10.0}}) {
            PTA.clear();
            PTA.TARIFA = t;
            PTA.STOPA = rate;
            ASSERT_EQ(ACCESS_PTARIFE->Insert(), LevelOk);
        }
        ZBIRNA.set(0);
        POPUST.set(0);
        BROJDEKLARACIJA.set(0);
        BROJKOPIJA.set(0);
    }
    void TearDown() override {
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_MAGACINI), static_cast<AccessRefBase*>(&ACCESS_ARTIKLI),
                                 static_cast<AccessRefBase*>(&ACCESS_PTARIFE), static_cast<AccessRefBase*>(&ACCESS_BROJ),
                                 static_cast<AccessRefBase*>(&ACCESS_AARTIKLI), static_cast<AccessRefBase*>(&ACCESS_Brojevi)})
            (*a)->Close();
        ZBIRNA.set(0);
        POPUST.set(0);
        BROJDEKLARACIJA.set(0);
        BROJKOPIJA.set(0);
        TablesTest::TearDown();
    }
    void addArticle(const std::string& code, const std::string& barcode, double price, const char* tariff = "020",
                    int status = 1) {
        ART.clear();
        ART.SIFRAMAG = "001";
        ART.ARTIKAL = code;
        ART.BARCODE = barcode.empty() ? code : barcode;  // barcodes are unique in a warehouse
        ART.NAZIV = "Artikal " + code;
        ART.CENAVELIKO = price;
        ART.CENAMALO = price * 2;
        ART.TARIFA = tariff;
        ART.STATUS = static_cast<uint8_t>(status);
        ASSERT_EQ(ACCESS_ARTIKLI->Insert(), LevelOk);
    }
    // Runs a member with an article of warehouse "001" in the buffer.
    std::optional<rep::Document> print(const char* name, const char* article = "") {
        ART.clear();
        ART.SIFRAMAG = "001";
        ART.ARTIKAL = article;
        if (*article) EXPECT_EQ(ACCESS_ARTIKLI->Fetch(ART.PO_KONTU), LevelOk);
        MAG.SIFRA = "001";
        KeepPages ui;
        PrintShelfLabels(name, ui);
        asked = ui.asked;
        return ui.doc;
    }
    static std::string text(const rep::Document& d) {
        std::string s;
        for (const rep::Page& p : d.pages) s += rep::dumpPage(p) + "\f";
        return s;
    }
    static int count(const std::string& s, const std::string& what) {
        int n = 0;
        for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
        return n;
    }
    bool asked = false;
};

}  // namespace

TEST(Ean13, TheFontStringFollowsTheLeadingDigitsParity) {
    struct Case {
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        {"5901234123457", "(!9AB23E-bcdefh!    "},
        {"5901234123457   ", "(!9AB23E-bcdefh!    "},  // trailing blanks dropped
        {"5901234123450", "(!9AB23E-bcdefa!    "},    // a wrong check digit is encoded as it is
        {"590123412345", ""},                        // 12 characters
        {"59012341234570", ""},                      // 14 characters
        {"", ""},
        {" 012345678905", "#!012345-ghijaf!    "},    // a leading blank: digit 0, set A throughout
        {"40X1234123457", "'!0A12DE-bcdefh!    "},    // a letter reads as 0 of its position's set
        {"8600000000011", "+!6A0AA0-aaaabb!    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(EAN13(c.code), c.expected);
    }
}

TEST(Ean13, Code39TextCarriesTheFontsGuards) {
    EXPECT_EQ(dh::goodsrow::Code39Text(""), "!!");
    EXPECT_EQ(dh::goodsrow::Code39Text("8600000000011 "), "!8600000000011!");
    EXPECT_EQ(dh::goodsrow::Code39Text("8600000000011").size(), 15u);
}

// 45 marked labels of 51 x 29: 40 on the first page in 10 rows of 4, then
// one full row and one label at the left of the next.
TEST_F(LabelsTest, LabelsFillTheSheetAcrossThenDown) {
    for (int i = 1; i <= 45; ++i) addArticle("A" + std::to_string(100 + i), "", 10);
    addArticle("B1", "", 10, "020", 0);
    auto doc = print("IspisEtiketaROBC");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_EQ(count("\n" + rep::dumpPage(doc->pages[0]), "\nB "), 40);
    const std::string second = rep::dumpPage(doc->pages[1]);
    EXPECT_EQ(count(second, "Artikal A"), 5);
    // Labels at x 4, 55, 106, 157 in the first row, the fifth at 4 in the next (frames at 4, 4 in the label).
    EXPECT_NE(second.find("B 4.0 4.0 45.0 22.0"), std::string::npos) << second;
    EXPECT_NE(second.find("B 157.0 4.0 45.0 22.0"), std::string::npos) << second;
    EXPECT_NE(second.find("B 4.0 33.0 45.0 22.0"), std::string::npos) << second;
    EXPECT_EQ(count(text(*doc), "Artikal B1"), 0) << "unmarked";
}

// Each 70 x 55 label carries the EAN-13 symbol of its own article's code:
// zint's check digit is the code's, and the font string gives the same
// digits; a 12-character code prints no symbol but everything else.
TEST_F(LabelsTest, EachDeclarationLabelCarriesItsOwnEan13) {
    const std::vector<std::string> codes = {"5901234123457", "8600000000011", "4006381333931"};
    for (size_t i = 0; i < codes.size(); ++i) addArticle("E" + std::to_string(i), codes[i], 10);
    addArticle("E9", "860000000001", 10);
    auto doc = print("IspisEtiketaROB70x55");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->pages.size(), 4u);
    for (size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        const std::string page = rep::dumpPage(doc->pages[i]);
        EXPECT_NE(page.find("EAN13 " + codes[i]), std::string::npos) << page;
        EXPECT_EQ(rep::ean13CheckDigit(codes[i]), codes[i][12] - '0');
        const std::string font = EAN13(codes[i]);
        EXPECT_EQ(font[15], '!');
        EXPECT_EQ(font[14], 'a' + (codes[i][12] - '0')) << "the font string's last digit is the check digit zint computes";
        const rep::BarPattern bars = rep::ean13(codes[i]);
        const rep::BarPattern fromText = rep::ean13(codes[i].substr(0, 12));
        EXPECT_EQ(bars.modules, fromText.modules);
    }
    const std::string last = rep::dumpPage(doc->pages[3]);
    EXPECT_EQ(last.find("EAN13"), std::string::npos) << last;
    EXPECT_NE(last.find("Artikal E9"), std::string::npos) << last;
}

TEST_F(LabelsTest, ThePriceLabelShowsTheVatPriceOfEachArticlesOwnTariff) {
    addArticle("C1", "", 100, "020");
    addArticle("C2", "", 100, "010");
    addArticle("C3", "", 100, "020");
    // A tariff that PTARIFE lacks (the article form would not let it in).
    ASSERT_EQ(ACCESS_ARTIKLI->Sql("UPDATE ARTIKLI SET TARIFA = '999' WHERE ARTIKAL = 'C3'"), LevelOk);
    ZBIRNA.set(1);
    auto doc = print("IspisEtiketaROBC", "C2");
    ASSERT_TRUE(doc);
    std::string s = text(*doc);
    EXPECT_EQ(count(s, "Cena sa PDVom"), 2) << s;
    EXPECT_NE(s.find("120,00"), std::string::npos) << s;
    EXPECT_NE(s.find("110,00"), std::string::npos) << s;
    EXPECT_EQ(count(s, "100,00"), 3) << "the large price is unchanged";
    ZBIRNA.set(0);
    s = text(*print("IspisEtiketaROBC"));
    EXPECT_EQ(count(s, "Cena sa PDVom"), 0) << s;
    EXPECT_EQ(s.find("120,00"), std::string::npos) << s;
}

TEST_F(LabelsTest, TheDiscountLabelPrintsEveryMarkedArticle) {
    addArticle("P1", "", 199.99, "020", 1);
    addArticle("P2", "", 50, "020", 2);
    POPUST.set(10);
    std::string s = text(*print("IspisEtiketaROBP"));
    EXPECT_NE(s.find("179,99"), std::string::npos) << s;
    EXPECT_NE(s.find("Artikal P2"), std::string::npos) << "a mark of 2 counts here";
    EXPECT_NE(s.find("popust -"), std::string::npos);
    EXPECT_EQ(text(*print("IspisEtiketaROBC")).find("Artikal P2"), std::string::npos) << "but not elsewhere";
    POPUST.set(0);
    s = text(*print("IspisEtiketaROBP"));
    EXPECT_EQ(count(s, "199,99"), 2) << s;
}

TEST_F(LabelsTest, CopiesFollowTheCountAndTheCounterRows) {
    addArticle("K1", "8600000000011", 10);
    for (short n : {1, 2}) {
        BRO1.BR = n;
        ASSERT_EQ(ACCESS_BROJ->Insert(), LevelOk);
    }
    struct Case {
        int copies;
        size_t labels;
    };
    for (Case c : {Case{3, 2}, Case{2, 2}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.copies);
        BROJDEKLARACIJA.set(static_cast<int16_t>(c.copies));
        auto doc = print("IspisEtiketaROBB1", "K1");
        const std::string s = doc ? text(*doc) : "";
        EXPECT_EQ(static_cast<size_t>(count(s, "CODE39 8600000000011")), c.labels) << s;
    }
    BROJDEKLARACIJA.set(1);
    auto doc = print("IspisEtiketeROB70x55", "K1");
    ASSERT_TRUE(doc);
    EXPECT_EQ(count(text(*doc), "EAN13 8600000000011"), 1);
}

TEST_F(LabelsTest, WarehousePriceLabelsChooseTheirPriceAndStock) {
    addArticle("W1", "8600000000011", 10);
    addArticle("W2", "", 20);
    auto doc = print("IspisEtiketaCenaBR");
    EXPECT_TRUE(asked) << "the output is asked first";
    ASSERT_TRUE(doc);
    std::string s = text(*doc);
    EXPECT_NE(s.find("10.00"), std::string::npos) << s;
    EXPECT_EQ(s.find("Cena sa PDVom"), std::string::npos) << s;
    EXPECT_NE(s.find("CODE39 8600000000011"), std::string::npos) << s;
    BROJKOPIJA.set(2);
    s = text(*print("IspisEtiketaCenaR"));
    EXPECT_NE(s.find("40.00"), std::string::npos) << s;
    EXPECT_EQ(count(s, "Cena sa PDVom"), 2) << s;
    // Without a stock row an article counts as stock -1: left out in stock-only mode.
    ZBIRNA.set(1);
    EXPECT_FALSE(print("IspisEtiketaCenaR"));
}

TEST_F(LabelsTest, NumberedLabelsOneAPageInNumberOrder) {
    for (int n : {42, 7}) {
        BRO.clear();
        BRO.BROJ = n;
        ASSERT_EQ(ACCESS_Brojevi->Insert(), LevelOk);
    }
    auto doc = print("IspisEteketaL75x50");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_NE(rep::dumpPage(doc->pages[0]).find("00007"), std::string::npos);
    EXPECT_NE(rep::dumpPage(doc->pages[1]).find("00042"), std::string::npos);
}
