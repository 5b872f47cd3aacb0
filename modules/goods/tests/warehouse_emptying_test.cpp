// The emptying of a warehouse by a new goods voucher numbered "-..." and the
// stock of one article shown by the line form, on the engine the environment
// chooses: the figures of the emptying lines by hand, only a new voucher
// empties, a failing insert leaves nothing, and the stock up to the line's
// date.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/inventory/warehouse_emptying.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
using vouchertest::day;

namespace {

// Warehouse 001 on 10.3.2024: A1 10 units worth 250, B2 none but worth 3.20,
// C3 in and out again (nothing left), %X and the advance D4 with stock;
// after 15.3. more A1 arrives. Warehouse 002 has A1 too.
class EmptyingTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        addWarehouse("001", "Glavni");
        addWarehouse("002", "Drugi");
        for (const char* art : {"A1", "B2", "C3", "%X"}) addArticle("001", art, std::string("Roba ") + art, "", 0, art);
        addArticle("001", "D4", "AVANS KUPCA", "", 0, "D4");
        addArticle("002", "A1", "Roba A1");
        addVoucher("001", "1", day(10, 3), "Prijem");
        addLine("001", "1", "A1", "D", 12, 300);
        addLine("001", "1", "A1", "P", 2, 50);
        addLine("001", "1", "B2", "D", 1, 10);
        addLine("001", "1", "B2", "P", 1, 6.8);
        addLine("001", "1", "C3", "D", 3, 30);
        addLine("001", "1", "C3", "P", 3, 30);
        addLine("001", "1", "%X", "D", 1, 5);
        addLine("001", "1", "D4", "D", 1, 5);
        addLine("001", "1", "A1", "D", 7, 70);
        execSql("UPDATE RMPROMET SET DATUM = ? WHERE ARTIKAL = 'A1' AND ULAZ = 7", {static_cast<int64_t>(day(20, 3))});
        addVoucher("002", "1", day(10, 3), "Drugi");
        addLine("002", "1", "A1", "D", 5, 5);
    }
    // Enters a new voucher of 001 dated 15.3. through the goods-voucher form.
    void enterVoucher(const std::string& broj) {
        Script s;
        s.window("UpdateNALOZIR", [broj](WindowView& w) {
            w.set("NALR:BROJ", broj).set("NALR:DATUM", "15.03.24").set("NALR:OPIS", "Praznjenje magacina 1");
        });
        s.window("UpdateNALOZIR", [](WindowView& w) { w.press("&OK"); });
        driver.run(inWarehouse("001", UpdateNALOZIR), s, dh::ui::InsertRecord);
        EXPECT_EQ(s.stepsLeft(), 0u);
    }
    // The emptying lines, "article quantity value price" each.
    std::string emptying() {
        std::string out;
        auto cur = conn->query("SELECT ARTIKAL, ULAZ, DUGUJE, CENA FROM RMPROMET WHERE LASTUSER = 44 ORDER BY ARTIKAL");
        while (cur->next()) {
            std::string row;
            for (int i = 0; i < 4; ++i) row += (i ? " " : "") + dh::goodsrow::ValueText(cur->value(i));
            out += (out.empty() ? "" : ", ") + row;
        }
        return out;
    }
};

}  // namespace

TEST_F(EmptyingTest, ANewMinusVoucherTakesOutWhatIsLeftUpToItsDate) {
    enterVoucher("-0001");
    EXPECT_EQ(emptying(), "A1 -10 -250 25, B2 0 -3.2 0");
    EXPECT_EQ(scalarSql("SELECT SIFRAMAG || '|' || VRSTAKNJIZ || '|' || NALOG || '|' || DATUM || '|' || VEZA || '|' || "
                        "SIMBOL || '|' || OPIS || '|' || DUGPOT || '|' || TM FROM RMPROMET "
                        "WHERE LASTUSER = 44 AND ARTIKAL = 'A1'"),
              "001|K|-0001|" + std::to_string(day(15, 3)) + "||19|Praznjenje maga|D|000000");
    EXPECT_DOUBLE_EQ(numberSql("SELECT SUM(KOLICINA) - SUM(ULAZ) + SUM(IZNOS) - SUM(DUGUJE) + SUM(IZLAZ) + "
                               "SUM(POTRAZUJE) + SUM(CENAFAK) + SUM(NIVKOL) FROM RMPROMET WHERE LASTUSER = 44"),
                     0);
    // The warehouse stands at zero on the voucher date (the articles it empties).
    EXPECT_DOUBLE_EQ(numberSql("SELECT SUM(ULAZ - IZLAZ) FROM RMPROMET WHERE SIFRAMAG = '001' AND DATUM <= ? "
                               "AND ARTIKAL IN ('A1', 'B2', 'C3')",
                               {static_cast<int64_t>(day(15, 3))}),
                     0);
    EXPECT_NEAR(numberSql("SELECT SUM(DUGUJE - POTRAZUJE) FROM RMPROMET WHERE SIFRAMAG = '001' AND DATUM <= ? "
                          "AND ARTIKAL IN ('A1', 'B2', 'C3')",
                          {static_cast<int64_t>(day(15, 3))}),
                0, 1e-9);
}

TEST_F(EmptyingTest, OnlyANewVoucherWhoseNumberBeginsWithMinusEmpties) {
    enterVoucher("0002");
    EXPECT_EQ(emptying(), "");
    enterVoucher("-0003");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE LASTUSER = 44"), "2");
    // Changing the emptying voucher's header empties nothing again.
    Script s;
    s.window("UpdateNALOZIR", [](WindowView& w) { w.set("NALR:OPIS", "Promenjen opis").press("&OK"); });
    driver.run(withVoucher("001", "-0003", UpdateNALOZIR), s, dh::ui::ChangeRecord);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE LASTUSER = 44"), "2");
}

TEST_F(EmptyingTest, AFailedInsertWritesNoLineAndNamesTheVoucherAndStep) {
    addVoucher("001", "-0004", day(15, 3), "Praznjenje");
    injectFailure("RMPROMET", "INSERT");
    Script s;
    s.message([](const dh::rt::Message& m) {
        EXPECT_EQ(m.text.rfind("Transaction Error - 001 K-0004: ", 0), 0u) << m.text;
        EXPECT_NE(m.text.find(" #B "), std::string::npos) << m.text;
        return 0;
    });
    driver.run(withVoucher("001", "-0004", ISPRAZNI_MAG), s);
    removeFailure();
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_EQ(emptying(), "");
}

TEST_F(EmptyingTest, StockOfOneArticleCountsTheJournalUpToTheLinesDate) {
    struct Case {
        const char *art, *mag;
        int32_t datum;
        double stock;
    };
    const Case cases[] = {
        {"A1", "001", day(15, 3), 10}, {"A1", "001", day(20, 3), 17}, {"A1", "001", day(9, 3), 0},
        {"A1", "002", day(15, 3), 5},  {"ZZ", "001", day(15, 3), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.art) + " " + c.mag + " " + std::to_string(c.datum));
        double stock = -1;
        Script s;
        driver.run(
            [&] {
                RELATE_RMPROMET->Open();
                RMP.DATUM = c.datum;
                stock = SAMOSTANJEARTIKLA(c.art, c.mag);
                RELATE_RMPROMET->Close();
            },
            s);
        EXPECT_DOUBLE_EQ(stock, c.stock);
    }
}

TEST_F(EmptyingTest, LineFormShowsTheStockUpToTheLinesDate) {
    Script s;
    s.window("UpdateRMPROMET", [](WindowView& w) {
        w.set("RMP:ARTIKAL", "A1").set("RMP:DATUM", "15.03.24").press("Stanje:");
    });
    s.window("UpdateRMPROMET", [](WindowView& w) {
        EXPECT_EQ(w.value("NASTANJU"), "10.00");
        w.press("&Cancel");
    });
    s.message([](const dh::rt::Message&) { return static_cast<int>(dh::rt::button::Yes); });
    driver.run(withVoucher("001", "1", [] {
                   RELATE_RMPROMET->Open();
                   UpdateRMPROMET();
                   RELATE_RMPROMET->Close();
               }),
               s, dh::ui::InsertRecord);
    EXPECT_EQ(s.stepsLeft(), 0u);
}
