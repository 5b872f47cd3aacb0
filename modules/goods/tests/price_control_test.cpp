// The price-list control of a warehouse on both engines: the copy of the
// purchase prices with stock, net retail price and margin, the average
// purchase price with VAT written into the articles, the red rows and the
// "SAMO CRVENI" count at two margins, the tab-separated export, and the work
// tables gone when the list closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/costing/purchase_prices.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/stock/orders.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_control.h"
#include "modules/goods/tests/price_fixture.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"
#include "platform/rt/threads.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

constexpr const char* kFile = "c:\\morvanta\\temp\\kontrola.txt";

// Warehouse 001 with A1 (sold at its purchase price with VAT), A2 (sold
// below it) and A3 (no purchase price, an old average price of 7); tariff
// 020 (20 %). A1 has 10 in and 3 out in 001 and 100 in in 002.
class PriceControlTest : public PriceListTest {
protected:
    void SetUp() override {
        PriceListTest::SetUp();
        add({"001", "002"}, {{"001", "A1", "Prvi", 0, 90, 120},
                             {"001", "A2", "Drugi", 0, 40, 60},
                             {"001", "A3", "Treći", 0, 10, 12},
                             {"002", "A1", "Prvi", 0, 90, 999}});
        conn->execute("UPDATE ARTIKLI SET TARIFA = '020'");
        conn->execute("UPDATE ARTIKLI SET PROSCENA = 7 WHERE ARTIKAL = 'A3'");
        dh::rt::startThread([] {
            ASSERT_EQ(ACCESS_NABCENE->Open(), 0);
            ASSERT_EQ(ACCESS_RMPROMET->Open(), 0);
            ASSERT_EQ(ACCESS_NABCENE->MakeUsable(), 0);
            ASSERT_EQ(ACCESS_RMPROMET->MakeUsable(), 0);
            ACCESS_NABCENE->Close();
            ACCESS_RMPROMET->Close();
        }).join();
        conn->execute(
            "INSERT INTO NABCENE (ARTIKAL, NAZIV, CENAV, CENAM, TARIFA, JEDMERE, NABKOLICINA, PRODKOLICINA, NABVRED,"
            " PRODVRED, UKUPANRUC, NABDATUM, PRODDATUM) VALUES"
            " ('A1', 'Prvi', 100, 120, '020', 'kom', 5, 126, 500, 105, 0, 80000, 0),"
            " ('A2', 'Drugi', 100, 120, '020', 'kom', 5, 132, 500, 110, 0, 80001, 0)");
        addMovement("001", "1", 10, 0, 1000, 0);
        addMovement("001", "2", 0, 3, 0, 300);
        addMovement("002", "3", 100, 0, 10000, 0);
    }
    void addMovement(const char* mag, const char* recno, double in, double out, double debit, double credit) {
        dh::rt::startThread([&] {
            ASSERT_EQ(ACCESS_RMPROMET->Open(), 0);
            RMP.clear();
            RMP.SIFRAMAG = mag;
            RMP.ARTIKAL = "A1";
            RMP.VRSTAKNJIZ = "K";
            RMP.NALOG = "1";
            RMP.DATUM = 80000;
            RMP.DUGPOT = "D";
            RMP.RECNO = recno;
            RMP.ULAZ = in;
            RMP.IZLAZ = out;
            RMP.DUGUJE = debit;
            RMP.POTRAZUJE = credit;
            EXPECT_EQ(ACCESS_RMPROMET->Insert(), 0) << ACCESS_RMPROMET->LastError().driverMessage;
            ACCESS_RMPROMET->Close();
        }).join();
    }
    std::string readFile(const char* path) {
        std::ifstream f(dh::rt::mapPath(path), std::ios::binary);
        return dh::rt::fromCp1250(std::string(std::istreambuf_iterator<char>(f), {}));
    }
    // The articles of the list, red ones marked with "*".
    static std::string marked(WindowView& w) {
        std::string out;
        const auto rows = w.rows();
        for (size_t i = 0; i < rows.size(); ++i)
            out += rows[i][0] + (w.colors(static_cast<int>(i)).text == 255 ? "*" : "") + " ";
        return out;
    }
};

}  // namespace

TEST_F(PriceControlTest, TheListShowsPricesStockAndMarginAndMarksTheArticlesSoldBelowCost) {
    Script s;
    s.window("IzborMagacinaROB", [](WindowView& w) {
         w.set("MAGACIN", "1");
         w.press("&OK");
     }).window("KONTROLA CENOVNIKA MAGACINA", [&](WindowView& w) {
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 3u);
        // A1: net retail 120 / 1.2 = 100 over an average of 100: margin 0.
        EXPECT_EQ(dh::rt::clip(rows[0][5]), "100.00");
        EXPECT_EQ(dh::rt::clip(rows[0][8]), "120.00");   // PROSCENA = CENAM
        EXPECT_EQ(dh::rt::clip(rows[0][9]), "0.00");
        EXPECT_EQ(dh::rt::clip(rows[0][13]), "7.00");    // 10 in, 3 out in 001 only
        EXPECT_EQ(dh::rt::clip(rows[1][9]), "-50.00");   // 50 over 100
        EXPECT_EQ(dh::rt::clip(rows[2][8]), "0.00");     // no purchase price
        EXPECT_EQ(marked(w), "A1 A2* A3 ");
        EXPECT_FALSE(w.visible("UKUPNO"));
        w.set("RUC", "1");
    }).window("KONTROLA CENOVNIKA MAGACINA", [](WindowView& w) {
        EXPECT_EQ(marked(w), "A1* A2* A3 ") << "any positive margin makes the exact price red";
        w.set("NEGRUC", "1");
    }).window("KONTROLA CENOVNIKA MAGACINA", [](WindowView& w) {
        EXPECT_EQ(marked(w), "A1* A2* ");
        EXPECT_TRUE(w.visible("UKUPNO"));
        EXPECT_EQ(dh::rt::clip(w.value("UKUPNO")), "2");
        w.set("NEGRUC", "0");
    }).window("KONTROLA CENOVNIKA MAGACINA", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 3u);
        EXPECT_FALSE(w.visible("UKUPNO"));
        w.press("Export >>> .txt");
    }).window("OdrediExportRDAT", [](WindowView& w) {
        EXPECT_EQ(dh::rt::clip(w.value("EXP_DAT")), "export.txt");
        w.set("EXP_DAT", kFile);
        w.press("&OK");
    }).window("KONTROLA CENOVNIKA MAGACINA", [](WindowView& w) { w.close(); });
    inWarehouse("001", KontrolaCenovnikaROB, s);

    EXPECT_DOUBLE_EQ(number("PROSCENA", "001", "A1"), 120);
    EXPECT_DOUBLE_EQ(number("PROSCENA", "001", "A3"), 0) << "cleared: no purchase price";
    EXPECT_DOUBLE_EQ(number("PROSCENA", "002", "A1"), 0) << "another warehouse is not touched";
    const std::string file = readFile(kFile);
    EXPECT_EQ(file.substr(0, file.find('\n') + 1), dh::goodsrow::PriceControlHeader() + "\r\n");
    EXPECT_NE(file.find("A1\t001A1\tPrvi\t\t020\t\t\t\t\t        100.00\t        120.00\t         100.00\t"
                        "         120.00\t         105.00\t         126.00\t           7.00\r\n"),
              std::string::npos)
        << file;
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 4);
}

TEST_F(PriceControlTest, ACancelledWarehouseChoicePreparesNothing) {
    dh::goodsrow::MAGACIN = "000";
    Script s;
    s.window("IzborMagacinaROB", [](WindowView& w) {
        EXPECT_EQ(dh::rt::clip(w.value("MAGACIN")), "001") << "blank or 000 is offered as 001";
        w.set("MAGACIN", "2");
    }).window("IzborMagacinaROB", [](WindowView& w) {
        EXPECT_EQ(dh::rt::clip(w.value("MAGACIN")), "002");
        w.press("&Cancel");
    });
    inWarehouse("001", KontrolaCenovnikaROB, s);
    EXPECT_DOUBLE_EQ(number("PROSCENA", "001", "A3"), 7);
}

TEST_F(PriceControlTest, ACorrectionSavesBothPricesAsTypedAndTheRedRuleFollowsIt) {
    dh::rt::startThread([] {
        ASSERT_EQ(ACCESS_XOBRPROS->Open(), 0);
        ASSERT_EQ(ACCESS_XOBRPROS->MakeUsable(), 0);
        ACCESS_XOBRPROS->Close();
    }).join();
    conn->execute("INSERT INTO XOBRPROS (ARTIKAL, DATUM, OPISART, ULAZ, IZLAZ, CENAV, DUGUJE, POTRAZUJE, RECNO_NUM)"
                  " VALUES ('A2', 80000, 'Prijem', 5, 0, 100, 500, 0, '1'),"
                  " ('A2', 80001, 'Izdavanje', 0, 2, 100, 0, 200, '2'),"
                  " ('A1', 80002, 'Prijem', 1, 0, 100, 100, 0, '3')");
    Script s;
    s.window("IzborMagacinaROB", [](WindowView& w) { w.set("MAGACIN", "001").press("&OK"); })
        .window("KONTROLA CENOVNIKA MAGACINA", [](WindowView& w) { w.choose(1).press("&VIDI NABAVKE"); })
        .window("VidiNabROB", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u) << "receipts of the article only";
            EXPECT_EQ(w.cell(0, 1), "Prijem");
            w.close();
        })
        .window("KONTROLA CENOVNIKA MAGACINA", [](WindowView& w) { w.choose(1).press("&Change"); })
        .window("UpdateKCeneROB", [](WindowView& w) {
            w.set("ART:CENAVELIKO", "101").set("ART:CENAMALO", "130").press("&OK");
        })
        .window("KONTROLA CENOVNIKA MAGACINA", [](WindowView& w) {
            EXPECT_EQ(marked(w), "A1 A2 A3 ") << "130 is above the purchase price with VAT";
            EXPECT_EQ(dh::rt::clip(w.cell(1, 9)), "-50.00") << "the margin is not recomputed";
            w.press("&Insert");
        })
        .message("This form cannot be used to insert a record")
        .window("KONTROLA CENOVNIKA MAGACINA", [](WindowView& w) { w.close(); });
    inWarehouse("001", KontrolaCenovnikaROB, s);
    EXPECT_DOUBLE_EQ(number("CENAVELIKO", "001", "A2"), 101);
    EXPECT_DOUBLE_EQ(number("CENAMALO", "001", "A2"), 130);
}
