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
        {"Po cenovniku", 13, 10, 10, 0, 13, ""},
        {"Poslednja ulazna", 14, 25, 25, 0, 13, ""},
        {"Poslednja izlazna", 11, -20, -20, 0, 13, ""},
        {"Prosečna cena", 12, -5, 0, 5, 12, "Prosecna cena"},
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
    EXPECT_EQ(scalarSql("SELECT OPIS || PROKNJ FROM NALOZIR WHERE VRSTAKNJIZ = 'N'"), "Nivelacija0");
    EXPECT_DOUBLE_EQ(numberSql("SELECT DUGUJE FROM NALOZIR WHERE VRSTAKNJIZ = 'N'"), 0);
}

}  // namespace
