// The service balances StanjaROBU on both engines: only the service
// articles ('%' codes, no "AVANS" names) of the warehouse and period, the
// levelling mark at one hundredth, red rows for negative stock, the value
// totals, the card of a row, and the dialog's cancel.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/tests/goods_fixture.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

constexpr int kFrom = 80000, kTo = 80030;
constexpr const char* kList = "STANJA ARTIKALA ZA IZABRANI PERIOD - usluge";

// Warehouse 001, services at the wholesale price 10:
//   %A  3 in worth 30.00 on the period's first day: no mark
//   %B  2 in worth 20.01 on its last day: 0.01 off, marked
//   %C  2 in worth 20.004: less than 0.01 off, no mark
//   %N  1 out worth 10: negative, red
//   %V  "Usluga AVANS", %E lines only the day before and the day after the
//   period, %Z lines of warehouse 002, G1 goods: never listed
class ServiceBalancesTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        dh::testing::ensureTables({"RMPROMET"});
        for (const char* code : {"%A", "%B", "%C", "%N", "%E", "G1"})
            goodstest::addArticle({"001", code, std::string("Usluga ") + code, "020", 10, "", 0});
        goodstest::addArticle({"001", "%V", "Usluga AVANS", "020", 10, "", 0});
        goodstest::addArticle({"002", "%Z", "Usluga Z", "020", 10, "", 0});
        line("001", "%A", kFrom, 3, 0, 30, 0);
        line("001", "%B", kTo, 2, 0, 20.01, 0);
        line("001", "%C", kFrom + 1, 2, 0, 20.004, 0);
        line("001", "%N", kFrom + 1, 0, 1, 0, 10);
        line("001", "%V", kFrom + 1, 1, 0, 10, 0);
        line("001", "%E", kFrom - 1, 1, 0, 10, 0);
        line("001", "%E", kTo + 1, 1, 0, 10, 0);
        line("002", "%Z", kFrom + 1, 1, 0, 10, 0);
        line("001", "G1", kFrom + 1, 1, 0, 10, 0);
        ODDATUMA = kFrom;
        DODATUMA = kTo;
        dh::goodsrow::MAGACIN = "001";
    }
    void line(const char* mag, const char* code, int day, double in, double out, double debit, double credit) {
        execSql("INSERT INTO RMPROMET (SIFRAMAG, ARTIKAL, VRSTAKNJIZ, NALOG, DATUM, DUGPOT, RECNO, ULAZ, IZLAZ, DUGUJE,"
                " POTRAZUJE, LASTUSER, SIMBOL, GRUPA) VALUES (?, ?, 'K', '1', ?, 'D', ?, ?, ?, ?, ?, 0, 0, 0)",
                {std::string(mag), std::string(code), int64_t{day}, std::to_string(++recno_), in, out, debit, credit});
    }
    // The list's codes with "*" for red and "!" for the levelling mark.
    static std::string marked(WindowView& w) {
        std::string out;
        const auto& rows = w.list().rows;
        for (size_t i = 0; i < rows.size(); ++i) {
            out += dh::rt::clip(rows[i].cells[0]);
            if (rows[i].colors.text == dh::ui::kRed) out += "*";
            if (rows[i].icons.back() == "~MARK.ICO") out += "!";
            out += " ";
        }
        return out;
    }
    static std::string v(WindowView& w, const char* name) { return dh::rt::trim(w.value(name)); }
    int recno_ = 0;
};

TEST_F(ServiceBalancesTest, ListsTheServicesOfThePeriodWithMarksAndTotals) {
    Script s;
    s.window("IzborPeriodaMagacina", [](WindowView& w) { w.press("&OK"); });
    s.window(kList, [](WindowView& w) {
        EXPECT_EQ(marked(w), "%A %B! %C %N* ");
        EXPECT_EQ(v(w, "UKDUG"), "70.01");
        EXPECT_EQ(v(w, "UKPOT"), "10.00");
        EXPECT_EQ(v(w, "UKSTANJE"), "60.01");
        EXPECT_EQ(dh::rt::trim(w.rows()[1][2]), "Usluga %B");
        w.choose(1).press("VIDI &KARTICU");
    });
    s.window("KarticaROB", [](WindowView& w) {
        EXPECT_EQ(v(w, "ART:SIFRAMAG") + v(w, "ART:ARTIKAL"), "001%B");
        w.close();
    });
    s.window(kList, [](WindowView& w) { w.close(); });
    driver.run(StanjaROBU, s);
}

TEST_F(ServiceBalancesTest, EmptyPeriodAndCancelledDialog) {
    ODDATUMA = kTo + 10;
    DODATUMA = kTo + 20;
    Script s;
    s.window("IzborPeriodaMagacina", [](WindowView& w) { w.press("&OK"); });
    s.window(kList, [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.enabled("VIDI &KARTICU"));
        EXPECT_EQ(v(w, "UKDUG"), "0.00");
        EXPECT_EQ(v(w, "UKSTANJE"), "0.00");
        w.close();
    });
    driver.run(StanjaROBU, s);
    Script cancel;
    cancel.window("IzborPeriodaMagacina", [](WindowView& w) { w.press("&Cancel"); });
    driver.run(StanjaROBU, cancel);  // no list is shown
}

}  // namespace
