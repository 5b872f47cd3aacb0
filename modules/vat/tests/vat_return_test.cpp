// The VAT return of a period: the recapitulation of the return positions and
// the POPDV annex computed from a small year of VAT records whose amounts
// were worked out by hand, the window's life (period cancelled, warning,
// list, work tables dropped on close) and an empty period.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_return_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"

using namespace dh::ui;
using returntest::Amounts;
using returntest::Record;
using returntest::TypeMap;

namespace {

int32_t d(int day, int month) { return dh::rt::date(month, day, 2024); }

const char* kWarningTitle = "PROVERI ...";

// Opens the return for the period set, runs `inList` in its list and closes
// it; returns how many message boxes were shown (the warning among them).
size_t openReturn(ScriptedDriver& driver, const std::function<void(WindowView&)>& inList) {
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&OK"); })
        .message(kWarningTitle)
        .window("pdvaop", [&](WindowView& w) {
            inList(w);
            w.press("&Close");
        });
    driver.run(pdvaop, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    return s.messages().size();
}

}  // namespace

class VatReturnTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        returntest::fillPositions();
        ODDATUMA = d(1, 1);
        DODATUMA = d(31, 3);
    }
    size_t openReturn(const std::function<void(WindowView&)>& inList) { return ::openReturn(driver, inList); }
    // The hand-computed year: types and records of the first quarter (one
    // record after it) and the bank lines of the farmers' compensation.
    void fixtureYear() {
        // Sales at both rates; exempt sales; purchases whose two VAT amounts
        // both feed 108 and which also have a second POPDV position; imports;
        // tax-base changes; farmers' compensation; a type of position 7.2.
        returntest::addMappedType({.tip = 1, .aop01 = 4, .aopO2 = 3, .aopPdv1 = 104, .aopPdv2 = 103, .idPopdv = "3.2"});
        returntest::addMappedType({.tip = 2, .aopIznos = 1, .idPopdv = "1.1"});
        returntest::addMappedType({.tip = 3, .aopPdv1 = 108, .aopPdv2 = 108, .idPopdv = "8a.2", .idSpec = "3a.2"});
        returntest::addMappedType({.tip = 4, .aopO2 = 6, .aopPdv2 = 106, .idPopdv = "6.2.1"});
        returntest::addMappedType({.tip = 5, .idPopdv = "7.2"});
        returntest::addMappedType({.tip = 98, .idPopdv = "1.1"});
        returntest::addMappedType({.tip = 99, .aopPdv1 = 107, .aopIznos = 7});
        returntest::addRecords({
            {1, d(10, 1), "IR1", "Račun", 1310, 100, 1000, 10, 200},
            {1, d(15, 2), "IR2", "Račun", 600.30, 0, 500.25, 0, 100.05},
            {2, d(20, 1), "IO1", "Izvoz", 250.40, 0, 0, 0, 0},
            {3, d(5, 3), "UR1", "Nabavka", 1020, 600, 300, 60, 60},
            {4, d(1, 2), "UV1", "Uvoz", 240, 0, 200, 0, 40},
            {98, d(1, 3), "X1", "Promena osnovice", 120, -20, 150, 0, -30},
            {99, d(10, 3), "IZ001", "Otkup", 108, 100, 0, 8, 0},
            {99, d(11, 3), "IZ002", "#storno", 54, 50, 0, 4, 0},
            {5, d(5, 1), "PN1", "Naknada", 33.33, 0, 0, 0, 0},
            {1, d(2, 4), "IR3", "Račun", 999, 0, 999, 0, 0},
        });
        returntest::addBankLine(d(2, 2), "$isplata", "D", 20.50, 0);
        returntest::addBankLine(d(3, 2), "$povraćaj", "P", 7, 0);
        returntest::addBankLine(d(4, 2), "$naknada", "D", 9, 99);
        returntest::addBankLine(d(5, 2), "plata", "D", 11, 0);
    }
};

TEST_F(VatReturnTest, FixtureYearGivesTheHandComputedPositionsAndAnnex) {
    fixtureYear();
    std::map<int, double> positions;
    std::map<int, Amounts> annex;
    std::vector<std::string> listed;
    openReturn([&](WindowView& w) {
        positions = returntest::readPositions();
        annex = returntest::readAnnex();
        for (const auto& r : w.rows()) listed.push_back(r[0] + " " + r[1]);
    });
    // Recapitulation: every mapped amount, the two VAT amounts of the
    // purchases both in 108 (60 + 60), and the totals from them.
    const std::map<int, double> expectedPositions = {
        {1, 250.40},   {3, 1500.25}, {4, 100},     {6, 200},    {7, 162},     {103, 300.05}, {104, 10},
        {106, 40},     {107, 12},    {108, 120},   {5, 1850.65}, {105, 310.05}, {9, 362},     {109, 172},
        {110, 138.05},
    };
    ASSERT_EQ(positions.size(), expectedPositions.size());
    for (const auto& [p, v] : expectedPositions) EXPECT_NEAR(positions[p], v, 1e-9) << "position " << p;
    EXPECT_EQ(listed.front(), "001 250.40");
    EXPECT_EQ(listed.back(), "110 138.05");

    // The annex after the sums, the totals, the column collapse and the
    // positions copied in: every other row is all zero.
    const std::map<int, Amounts> expectedAnnex = {
        {2, {250.40, 0, 0, 0, 0}},      {6, {250.40, 0, 0, 0, 0}},      {19, {0, 100, 1500.25, 10, 300.05}},
        {22, {0, 0, 150, 0, 0}},        {23, {0, -20, 0, 0, -30}},      {25, {0, 80, 1650.25, 10, 270.05}},
        {27, {0, 0, 0, 10, 270.05}},    {30, {0, 0, 0, 60, 60}},        {35, {0, 0, 0, 60, 60}},
        {37, {0, 0, 0, 60, 60}},        {50, {1500.25, 0, 0, 0, 0}},    {51, {330.05, 0, 0, 0, 0}},
        {52, {300.05, 0, 0, 0, 0}},     {53, {100, 0, 0, 0, 0}},        {54, {10, 0, 0, 0, 0}},
        {55, {1850.65, 0, 0, 0, 0}},    {56, {310.05, 0, 0, 0, 0}},     {60, {0, 0, 200, 0, 0}},
        {63, {200, 0, 0, 0, 0}},        {64, {40, 0, 0, 0, 0}},         {66, {162, 0, 0, 0, 0}},
        {67, {153.83, 0, 0, 0, 0}},     {69, {12, 0, 0, 0, 0}},         {73, {0, 600, 300, 60, 60}},
        {77, {0, 600, 300, 0, 0}},      {79, {0, 0, 0, 60, 60}},        {106, {120, 0, 0, 0, 0}},
        {107, {120, 0, 0, 0, 0}},       {110, {240, 0, 0, 0, 0}},       {111, {240, 0, 0, 0, 0}},
        {112, {362, 0, 0, 0, 0}},       {114, {40, 0, 0, 0, 0}},        {115, {12, 0, 0, 0, 0}},
        {116, {120, 0, 0, 0, 0}},       {117, {172, 0, 0, 0, 0}},       {118, {138.05, 0, 0, 0, 0}},
    };
    ASSERT_EQ(annex.size(), 122u);
    const char* names[] = {"IZNOS", "OSNOVA1", "OSNOVA2", "PDV1", "PDV2"};
    for (const auto& [row, a] : annex) {
        const auto it = expectedAnnex.find(row);
        const Amounts want = it == expectedAnnex.end() ? Amounts{} : it->second;
        for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], want[i], 1e-9) << "row " << row << " " << names[i];
    }
}

TEST_F(VatReturnTest, PositionsAreRoundedToCentsBeforeTheTotals) {
    // Three records of 0.10 + 0.20 give 0.30 in position 3; sums of amounts
    // that are exact in cents stay exact in the totals.
    returntest::addMappedType({.tip = 1, .aopO2 = 3, .aopPdv2 = 103});
    returntest::addRecords({{1, d(1, 1), "A", "", 0, 0, 0.10, 0, 0.01},
                            {1, d(2, 1), "B", "", 0, 0, 0.20, 0, 0.02},
                            {1, d(3, 1), "C", "", 0, 0, 0.20, 0, 0.02}});
    std::map<int, double> positions;
    openReturn([&](WindowView&) { positions = returntest::readPositions(); });
    EXPECT_DOUBLE_EQ(positions[5], 0.50);
    EXPECT_DOUBLE_EQ(positions[105], 0.05);
    EXPECT_DOUBLE_EQ(positions[110], 0.05);
}

TEST_F(VatReturnTest, EmptyPeriodGivesPositionOneTheZeroTotalsAndAZeroAnnex) {
    std::map<int, double> positions;
    std::map<int, Amounts> annex;
    std::vector<std::string> listed;
    openReturn([&](WindowView& w) {
        positions = returntest::readPositions();
        annex = returntest::readAnnex();
        for (const auto& r : w.rows()) listed.push_back(r[0]);
    });
    EXPECT_EQ(positions, (std::map<int, double>{{1, 0}, {5, 0}, {9, 0}, {105, 0}, {109, 0}, {110, 0}}));
    EXPECT_EQ(listed, (std::vector<std::string>{"001", "005", "009", "105", "109", "110"}));
    ASSERT_EQ(annex.size(), 122u);
    for (const auto& [row, a] : annex) EXPECT_EQ(a, Amounts{}) << "row " << row;
}

TEST_F(VatReturnTest, CancelledPeriodShowsNothingElse) {
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&Cancel"); });
    driver.run(pdvaop, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_TRUE(s.messages().empty());
}

TEST_F(VatReturnTest, WarningComesFirstAndTheWorkTablesAreDroppedOnClose) {
    OP_SISTEM = "1234567X";  // permanent names, visible from another connection
    std::vector<std::string> names;
    openReturn([&](WindowView& w) {
        EXPECT_EQ(w.caption(), "REKAPITULACIJA");
        for (auto* g : {&REKAOP_DAT, &POPDVX_DAT, &POPDVXS_DAT}) names.push_back(dh::rt::clip(g->get()));
    });
    ASSERT_EQ(names.size(), 3u);
    for (const std::string& n : names) {
        EXPECT_EQ(n.rfind("zzz_tmp", 0), 0u) << n;
        EXPECT_FALSE(conn->tableExists(n)) << n;
    }
    OP_SISTEM = "";
}

// A company that has never opened the POPDV positions, the bank statements
// or the payer: the return computes without a failed statement.
using VatReturnFreshTest = VatTest;

TEST_F(VatReturnFreshTest, NewCompanyComputesWithoutAFailedStatement) {
    ODDATUMA = d(1, 1);
    DODATUMA = d(31, 1);
    EXPECT_EQ(openReturn(driver, [](WindowView& w) { EXPECT_EQ(w.rows().size(), 6u); }), 1u);
}

TEST_F(VatReturnTest, ButtonsPrintShowTheAnnexAndWriteTheFileFromTheOpenReturn) {
    fixtureYear();
    returntest::addPayer({.pib = "101234567", .email = "pdv@firma.rs", .name = "Petar Petrović"});
    returntest::Driver printer;
    printer.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
    std::string form, recapitulation;
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&OK"); })
        .message(kWarningTitle)
        .window("pdvaop", [](WindowView& w) {
            EXPECT_TRUE(w.enabled("KREIRAJ XML"));
            w.press("PPPDV");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("pdvaop", [&](WindowView& w) {
            form = printer.lastReportText();
            w.press("REKAPITULACIJA");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("pdvaop", [&](WindowView& w) {
            recapitulation = printer.lastReportText();
            w.press("POPDV");
        })
        .window("PregledPOPDV", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 15u);  // one page of the 122 positions
            w.press("&Close");
        })
        .window("pdvaop", [](WindowView& w) { w.popup("KREIRAJ XML"); })
        .message("Kreiran je XML datoteka:")
        .window("pdvaop", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 15u);
            w.press("&Close");
        });
    printer.run(pdvaop, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    EXPECT_NE(form.find("1,850.65"), std::string::npos);   // 005
    EXPECT_NE(form.find("138.05"), std::string::npos);     // 110
    EXPECT_NE(recapitulation.find("REKAPITULACIJA OBRACUNA PDV"), std::string::npos);
    EXPECT_NE(recapitulation.find("1,500.25"), std::string::npos);  // 003
}
