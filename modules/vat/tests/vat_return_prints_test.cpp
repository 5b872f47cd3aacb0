// The prints of the computed VAT return: the return form with its seventeen
// amounts (blank when zero, a leading minus when negative, totals from the
// amounts in cents) printed once, and the recapitulation listing every
// position held with its amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>
#include <sstream>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_return_fixture.h"
#include "modules/vat/vat_return.h"
#include "platform/rt/date.h"

using namespace dh::ui;

namespace {

// Puts the positions into the work tables of a return window made in the
// running thread and runs the print.
void PrintWith(const std::map<int, double>& positions, void (*print)()) {
    dh::taxbook::ReturnTables tables;
    ASSERT_TRUE(tables.Open());
    for (const auto& [p, v] : positions) {
        REK.clear();
        REK.AOP_01 = static_cast<int16_t>(p);
        REK.IZNOS = v;
        ASSERT_EQ(ACCESS_REKAOP->Insert(), 0);
    }
    print();
}

// The texts printed at the height of the first text holding `text`, joined
// by " | " from left to right, or "(none)".
std::string lineWith(const std::string& page, const std::string& text) {
    std::vector<std::tuple<double, double, std::string>> items;  // y, x, text
    std::istringstream in(page);
    for (std::string l; std::getline(in, l);) {
        std::istringstream f(l);
        std::string kind;
        double x = 0, y = 0;
        if (!(f >> kind >> x >> y) || kind != "T") continue;
        std::string t;
        std::getline(f, t);
        items.emplace_back(y, x, t.empty() ? t : t.substr(1));
    }
    for (const auto& [y, x, t] : items) {
        if (t.find(text) == std::string::npos) continue;
        std::vector<std::pair<double, std::string>> row;
        for (const auto& [y2, x2, t2] : items)
            if (y2 == y) row.emplace_back(x2, t2);
        std::sort(row.begin(), row.end());
        std::string out;
        for (const auto& [x2, t2] : row) out += (out.empty() ? "" : " | ") + t2;
        return out;
    }
    return "(none)";
}

}  // namespace

class VatReturnPrintsTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        printer.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
        NAZIVFIRME = "Primer d.o.o.";
        ADRESA = "Glavna 1";
        MESTO = "Čačak";
        PIB = "101234567";
        ODDATUMA = dh::rt::date(1, 1, 2024);
        DODATUMA = dh::rt::date(3, 31, 2024);
    }
    std::string print(const std::map<int, double>& positions, void (*proc)()) {
        Script s;
        s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
        printer.run([&] { PrintWith(positions, proc); }, s);
        EXPECT_EQ(s.stepsLeft(), 0u);
        return printer.lastReportText();
    }
    returntest::Driver printer;
};

TEST_F(VatReturnPrintsTest, FormPrintsOnceWithItsAmountsBlankWhenZero) {
    // Position 2 maps nothing and 5 and 110 as stored are not read; 110 is
    // negative when the input VAT exceeds the output VAT; 500 is not on the form.
    const std::string page = print(
        {{1, 0}, {3, 1000.004}, {4, 200}, {103, 200}, {104, 20}, {8, 600}, {108, 300.5}, {5, 1}, {110, 5}, {500, 9}},
        IspisPPPDV);
    EXPECT_EQ(printer.lastReport().pages.size(), 1u);
    EXPECT_NE(page.find("PORESKA PRIJAVA"), std::string::npos);
    EXPECT_NE(lineWith(page, "Primer d.o.o."), "(none)");
    EXPECT_NE(lineWith(page, "Poreski identifikacioni broj (PIB)").find("101234567"), std::string::npos);
    EXPECT_NE(lineWith(page, "ZA PERIOD OD").find("01.01.2024"), std::string::npos) << lineWith(page, "ZA PERIOD OD");
    const std::map<std::string, std::string> amounts = {
        {"3. Promet dobara i usluga po opstoj stopi", "1,000.00"},
        {"5. ZBIR (1+2+3+4)", "1,200.00"},
        {" 9.ZBIR (6+7+8)", "600.00"},
        {"10.Iznos PDV u poreskom periodu (5-9)*", "-80.50"},
    };
    for (const auto& [text, amount] : amounts) EXPECT_NE(lineWith(page, text).find(amount), std::string::npos) << text;
    EXPECT_NE(lineWith(page, "5. ZBIR").find("220.00"), std::string::npos);
    EXPECT_EQ(lineWith(page, "prava na odbitak predhodnog poreza"), "prava na odbitak predhodnog poreza | 002");
    EXPECT_EQ(page.find("9.00"), std::string::npos);
    returntest::expectStraightRules(printer.lastReport());
}

TEST_F(VatReturnPrintsTest, RecapitulationListsEveryPositionHeld) {
    const std::string page = print({{1, 0}, {3, 1000}, {110, -80.5}, {500, 9}}, IspisRekAop);
    EXPECT_NE(page.find("REKAPITULACIJA OBRACUNA PDV"), std::string::npos);
    EXPECT_NE(lineWith(page, "PIB:").find("101234567"), std::string::npos);
    EXPECT_NE(lineWith(page, "001").find("0.00"), std::string::npos);
    EXPECT_NE(lineWith(page, "003").find("1,000.00"), std::string::npos);
    EXPECT_NE(lineWith(page, "110").find("-80.50"), std::string::npos);
    EXPECT_NE(lineWith(page, "500").find("9.00"), std::string::npos);
    EXPECT_EQ(lineWith(page, "002"), "(none)");
    returntest::expectStraightRules(printer.lastReport());
}
