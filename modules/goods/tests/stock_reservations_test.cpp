// The reservations of warehouse stock on both engines: only pro-formas that
// reserve and whose due date is today or later count, summed per warehouse
// and article (articles missing from the warehouse left out); the lines
// behind a row; the warehouse chosen in the list; the print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/goods/tests/goods_fixture.h"
#include "modules/goods/tests/stock_test_support.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

constexpr const char* kReserved = "SPISAK REZERVISANIH ARTIKALA";

// Warehouses 001 and 005 with A1 and B2; customer 00001.
//   F 00001 (001, reserves, due today): A1 2, B2 1
//   F 00002 (001, reserves, due in 5 days): A1 4
//   F 00003 (001, reserves, due yesterday): A1 100
//   F 00004 (001, does not reserve, due in 5 days): A1 50
//   F 00005 (005, reserves, due today): A1 7, ZZ 1 (not in 005's register)
class ReservationsTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        goodstest::addWarehouse("005", "Magacin 5");
        for (const char* mag : {"001", "005"}) goodstest::addArticle({mag, "A1", "Prvi", "020", 100, ""});
        goodstest::addArticle({"001", "B2", "Drugi", "020", 40, ""});
        dh::testing::ensureTables({"PREDRAC", "PREDSTAV", "NAZIVI"});
        execSql("INSERT INTO NAZIVI (ANALITIKA, NAZIV1) VALUES ('00001', 'Kupac Jedan')");
        const int64_t today = dh::rt::today();
        header("001", "00001", 1, today);
        header("001", "00002", 1, today + 5);
        header("001", "00003", 1, today - 1);
        header("001", "00004", 0, today + 5);
        header("005", "00005", 1, today);
        line("001", "00001", "A1", 2);
        line("001", "00001", "B2", 1);
        line("001", "00002", "A1", 4);
        line("001", "00003", "A1", 100);
        line("001", "00004", "A1", 50);
        line("005", "00005", "A1", 7);
        line("005", "00005", "ZZ", 1);
    }
    void header(const char* mag, const char* broj, int reserves, int64_t due) {
        execSql("INSERT INTO PREDRAC (MAGACIN, VRSTAKNJIZ, BROJ, DATUM, KUPAC, VALUTA, REZERVACIJA)"
                " VALUES (?, 'F', ?, ?, '00001', ?, ?)",
                {std::string(mag), std::string(broj), int64_t{dh::rt::today()}, due, int64_t{reserves}});
    }
    void line(const char* mag, const char* broj, const char* art, double qty) {
        execSql("INSERT INTO PREDSTAV (RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, KOLICINA, JMR)"
                " VALUES (?, ?, 'F', ?, ?, ?, 'kom')",
                {std::to_string(++n_), std::string(mag), std::string(broj), std::string(art), qty});
    }
    int n_ = 0;
};

}  // namespace

TEST_F(ReservationsTest, OnlyValidReservationsCountPerWarehouseAndArticle) {
    const std::string today = dh::rt::format(static_cast<long long>(dh::rt::today()), "@d5.");
    Script s;
    s.window(kReserved, [](WindowView& w) {
         EXPECT_EQ(goodstest::listLines(w), (std::vector<std::string>{"A1|A1|Prvi|100.00||6.00", "B2|B2|Drugi|40.00||1.00"}));
         EXPECT_EQ(dh::rt::clip(w.value("UKRASP")), "7.00");
         w.choose(0).press("VIDI &REZERVACIJE");
     })
        .window("REZERVACIJE ARTIKLA", [&](WindowView& w) {
            const auto rows = goodstest::listLines(w);
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0], "00001|001|" + today + "|Kupac Jedan|" + today + "|2.00|kom");
            EXPECT_EQ(rows[1].substr(0, 10), "00002|001|");
            w.close();
        })
        .window(kReserved, [](WindowView& w) { w.set("MAGACIN", "005"); })
        .window(kReserved, [](WindowView& w) {
            EXPECT_EQ(goodstest::listLines(w), std::vector<std::string>{"A1|A1|Prvi|100.00||7.00"});
            EXPECT_EQ(dh::rt::clip(w.value("UKRASP")), "7.00");
            w.close();
        });
    driver.run(RezervacijeROB, s);
}

TEST_F(ReservationsTest, ThePrintsListTheWarehousesReservationsAndAnArticlesProformas) {
    Script s;
    s.window(kReserved, [](WindowView& w) { w.press("&ISPIS"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window(kReserved, [](WindowView& w) { w.choose(0).press("VIDI &REZERVACIJE"); })
        .window("REZERVACIJE ARTIKLA", [](WindowView& w) { w.press("&ISPIS"); })
        .window("REZERVACIJE ARTIKLA", [](WindowView& w) { w.close(); })
        .window(kReserved, [](WindowView& w) { w.close(); });
    driver.run(RezervacijeROB, s);
    ASSERT_EQ(driver.reports.size(), 2u);
    const std::string list = goodstest::reportText(driver.reports[0]);
    for (const char* want : {"REZERVISANI ARTIKLI", "Veleprodaja", "REZERVISANO", "6.00", "7.00"})
        EXPECT_NE(list.find(want), std::string::npos) << want << "\n" << list;
    const std::string lines = goodstest::reportText(driver.reports[1]);
    for (const char* want : {"REZERVACIJE ARTIKLA", "Prvi", "Kupac Jedan", "00002", "4.00"})
        EXPECT_NE(lines.find(want), std::string::npos) << want << "\n" << lines;
    EXPECT_EQ(lines.find("100.00"), std::string::npos) << lines;
}
