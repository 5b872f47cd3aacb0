// The levelling fill NAPUNI_NIVROB: one line per article whose booked stock
// value up to the voucher date differs from its value at the new price, by
// each basis of the new price.
#include <string>

#include "datalib/runtime/globals.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/voucher_support.h"

void NAPUNI_NIVROB();

using vouchertest::day;
using vouchertest::inThread;

namespace {

class LevellingFillTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        addWarehouse("001", "Glavni", "132", "00001");
        addArticle("001", "A1", "ŠEĆER", "", 13, "1");
        addArticle("001", "B2", "BRAŠNO", "", 5, "2");
        addArticle("001", "%X", "USLUGA", "", 9, "3");
        addArticle("001", "D4", "AVANS KUPCA", "", 9, "4");
        addVoucher("001", "1", day(1, 3), "Prijem");
        // A1: receipts 10 at 10 (10.3.) and 10 at 14 (12.3.), an issue of 5
        // at 11 (11.3.), a receipt at 100 after the voucher date.
        addLine("001", "1", "A1", "D", 10, 100);
        line("001", "1", "A1", "D", 10, 140, day(12, 3));
        line("001", "1", "A1", "P", 5, 55, day(11, 3));
        line("001", "1", "A1", "D", 1, 100, day(25, 3));
        addLine("001", "1", "B2", "D", 2, 10);
        addLine("001", "1", "%X", "D", 1, 1);
        addLine("001", "1", "D4", "D", 1, 1);
        addVoucher("001", "N1", day(20, 3), "Nivelacija", 0, 0, "N");
    }
    void line(const std::string& mag, const std::string& broj, const std::string& art, const std::string& side,
              double qty, double value, int32_t datum) {
        addLine(mag, broj, art, side, qty, value);
        execSql("UPDATE RMPROMET SET DATUM = ? WHERE ARTIKAL = ? AND DUGPOT = ? AND KOLICINA = ? AND IZNOS = ?",
                {static_cast<int64_t>(datum), art, side, qty, value});
    }
    void fill(const std::string& basis, const std::string& from = "", const std::string& to = "ZZZZZZZ") {
        dh::ui::Script s;
        driver.run(withVoucher(
            "001", "N1",
            [=] {
                dh::goodsrow::ODARTIKLA = from;
                dh::goodsrow::DOARTIKLA = to;
                dh::goodsrow::VRSTANIVELACIJE = basis;
                NAPUNI_NIVROB();
            },
            "N"),
                   s);
    }
    double levelling(const std::string& col) {
        return numberSql("SELECT " + col + " FROM RMPROMET WHERE VRSTAKNJIZ = 'N' AND NALOG = 'N1'");
    }
};

struct Case {
    const char* basis;
    double price, change, debit, credit, catalogue;
    const char* opis;
};

TEST_F(LevellingFillTest, WritesOneLinePerArticleWhoseValueChangesByEachBasis) {
    // Stock of A1 on 20.3.: 15 units worth 185.
    const Case cases[] = {
        {"Po cenovniku", 13, 10, 10, 0, 13, "Nivelacija"},
        {"Poslednja ulazna", 14, 25, 25, 0, 13, "Nivelacija"},
        {"Poslednja izlazna", 11, -20, -20, 0, 13, "Nivelacija"},
        // The average books the booked value less the target value on the
        // credit side.
        {"Prosečna cena", 12, 5, 0, 5, 12, "Prosecna cena"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basis);
        execSql("DELETE FROM RMPROMET WHERE VRSTAKNJIZ = 'N'");
        execSql("UPDATE ARTIKLI SET CENAVELIKO = 13 WHERE ARTIKAL = 'A1'");
        fill(c.basis);
        EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"), "1");
        EXPECT_EQ(scalarSql("SELECT ARTIKAL FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"), "A1");
        EXPECT_DOUBLE_EQ(levelling("CENA"), c.price);
        EXPECT_NEAR(levelling("CENAFAK"), 185.0 / 15, 1e-5);
        EXPECT_DOUBLE_EQ(levelling("NIVKOL"), 15);
        EXPECT_DOUBLE_EQ(levelling("KOLICINA"), 0);
        EXPECT_DOUBLE_EQ(levelling("IZNOS"), c.change);
        EXPECT_DOUBLE_EQ(levelling("DUGUJE"), c.debit);
        EXPECT_DOUBLE_EQ(levelling("POTRAZUJE"), c.credit);
        EXPECT_EQ(scalarSql("SELECT SIMBOL || DUGPOT || VEZA || TM FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"),
                  "222D000000000000");
        EXPECT_EQ(scalarSql("SELECT COALESCE(OPIS, '') FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"), c.opis);
        EXPECT_EQ(scalarSql("SELECT DATUM FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"), std::to_string(day(20, 3)));
        EXPECT_DOUBLE_EQ(numberSql("SELECT CENAVELIKO FROM ARTIKLI WHERE ARTIKAL = 'A1'"), c.catalogue);
    }
}

TEST_F(LevellingFillTest, KeepsToTheArticleRangeAndLeavesTheHeaderAlone) {
    fill("Poslednja ulazna", "B", "C");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"), "0");
    fill("Poslednja ulazna", "A1", "A1");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"), "1");
    // A second fill finds the voucher's own line and adds nothing.
    fill("Poslednja ulazna", "A1", "A1");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE VRSTAKNJIZ = 'N'"), "1");
    EXPECT_EQ(scalarSql("SELECT OPIS || PROKNJ FROM NALOZIR WHERE VRSTAKNJIZ = 'N'"), "Nivelacija0");
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM NALOZIR WHERE VRSTAKNJIZ = 'N'"), 0);
}

// One article C3 of a warehouse 002 of its own, by the cases the levelling
// must get right: rounding of the price and of the booked value, articles
// without stock or without receipts, the description cut to 15 characters.
class LevellingFillCasesTest : public LevellingFillTest {
protected:
    void SetUp() override {
        LevellingFillTest::SetUp();
        addWarehouse("002", "Drugi", "132", "00002");
        addVoucher("002", "1", day(1, 3), "Prijem");
        addVoucher("002", "N2", day(20, 3), "Nivelacija cena za prvi kvartal", 0, 0, "N");
    }
    void fillC3(const std::string& basis) {
        dh::ui::Script s;
        driver.run(withVoucher("002", "N2",
                               [=] {
                                   dh::goodsrow::ODARTIKLA = std::string();
                                   dh::goodsrow::DOARTIKLA = std::string("ZZZZZZZ");
                                   dh::goodsrow::VRSTANIVELACIJE = basis;
                                   NAPUNI_NIVROB();
                               },
                               "N"),
                   s);
    }
};

TEST_F(LevellingFillCasesTest, RoundingStockWithoutValueAndArticlesNeverReceived) {
    struct Case {
        const char* what;
        const char* basis;
        double wholesale;
        // Receipt and issue (quantity, value) of C3 before the voucher date;
        // 0 quantity and value: no such line.
        double inQty, inValue, outQty, outValue;
        int lines;
        double price, oldPrice, qty, iznos, duguje, potrazuje, wholesaleAfter;
        const char* opis;
    };
    const Case cases[] = {
        {"price rounded before the target", "Poslednja ulazna", 5, 10, 123.46, 0, 23.46, 1, 12.346, 10, 10, 23.5,
         23.5, 0, 5, "Nivelacija cena"},
        {"average not rounded", "Prosečna cena", 5, 20, 246.92, 10, 146.92, 1, 12.346, 10, 10, -23.46, 0, -23.46,
         12.346, "Prosecna cena"},
        // Stock from a returned issue only: 2 units worth 20.
        {"never received: the wholesale price", "Poslednja ulazna", 7, 0, 0, -2, -20, 1, 7, 10, 2, -6, -6, 0, 7,
         "Nivelacija cena"},
        {"never received, no wholesale price: no line", "Poslednja ulazna", 0, 0, 0, -2, -20, 0, 0, 0, 0, 0, 0, 0, 0,
         ""},
        {"no stock, value left", "Po cenovniku", 9, 1, 5, 1, 0, 1, 9, 0, 0, -5, -5, 0, 9, "Nivelacija cena"},
        {"no stock, no value", "Po cenovniku", 9, 1, 5, 1, 5, 0, 0, 0, 0, 0, 0, 0, 9, ""},
        {"no stock, no value, average: removed again", "Prosečna cena", 9, 1, 5, 1, 5, 0, 0, 0, 0, 0, 0, 0, 9, ""},
        {"last issue", "Poslednja izlazna", 5, 10, 100, 2, 30, 1, 15, 8.75, 8, 50, 50, 0, 5, "Nivelacija cena"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        execSql("DELETE FROM RMPROMET WHERE SIFRAMAG = '002'");
        execSql("DELETE FROM ARTIKLI WHERE SIFRAMAG = '002'");
        addArticle("002", "C3", "ULJE", "", c.wholesale, "3");
        if (c.inQty != 0 || c.inValue != 0) addLine("002", "1", "C3", "D", c.inQty, c.inValue);
        if (c.outQty != 0 || c.outValue != 0) addLine("002", "1", "C3", "P", c.outQty, c.outValue);
        fillC3(c.basis);
        const std::string line = " FROM RMPROMET WHERE SIFRAMAG = '002' AND VRSTAKNJIZ = 'N'";
        ASSERT_EQ(scalarSql("SELECT COUNT(*)" + line), std::to_string(c.lines));
        EXPECT_NEAR(numberSql("SELECT CENAVELIKO FROM ARTIKLI WHERE SIFRAMAG = '002'"), c.wholesaleAfter, 1e-9);
        if (c.lines == 0) continue;
        EXPECT_NEAR(numberSql("SELECT CENA" + line), c.price, 1e-9);
        EXPECT_NEAR(numberSql("SELECT CENAFAK" + line), c.oldPrice, 1e-9);
        EXPECT_NEAR(numberSql("SELECT NIVKOL" + line), c.qty, 1e-9);
        EXPECT_NEAR(numberSql("SELECT IZNOS" + line), c.iznos, 1e-9);
        EXPECT_NEAR(numberSql("SELECT DUGUJE" + line), c.duguje, 1e-9);
        EXPECT_NEAR(numberSql("SELECT POTRAZUJE" + line), c.potrazuje, 1e-9);
        EXPECT_EQ(scalarSql("SELECT OPIS" + line), c.opis);
    }
}

}  // namespace
