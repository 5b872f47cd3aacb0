// The farmers' VAT compensation: the list of a period with its percentage
// column, red rows and totals, the register that leaves out the "ULK" rows,
// and the 7.2 detail gathered from the VAT records and the bank statement
// with its print.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/farmer_compensation.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/print_capture.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using namespace dh::ui;
using dh::rt::date;
using vattest::inThread;

namespace {

void addCompType(int tip, const std::string& naziv, const std::string& popdv) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_TIPEVID);
        TIP.clear();
        TIP.TIP = static_cast<int16_t>(tip);
        TIP.NAZIV = naziv;
        TIP.ID_POPDV = popdv;
        EXPECT_EQ(ACCESS_TIPEVID->Insert(), 0);
    });
}

void addComp(int tip, int day, const std::string& dokument, const std::string& opis, double iznos, double osnova,
             double pdv, int month = 3) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_PDVEVID, ACCESS_TIPEVID);
        PDV.clear();
        PDV.TIP = static_cast<int16_t>(tip);
        PDV.DATUM = date(month, day, 2025);
        PDV.DOKUMENT = dokument;
        PDV.OPIS = opis;
        PDV.KOMITENT = "Farmer " + dokument;
        PDV.PIB = "0101990710011";
        PDV.IZNOS = iznos;
        PDV.OSNOVA1 = osnova;
        PDV.PDV1 = pdv;
        EXPECT_EQ(ACCESS_PDVEVID->Insert(), 0);
    });
}

class FarmerCompensationTest : public VatPrintTest {
protected:
    void SetUp() override {
        VatPrintTest::SetUp();
        addCompType(99, "PDV nadoknada", "");
        addCompType(7, "Otkup", "7.2");
        addComp(99, 2, "IZ1", "Otkup", 108, 100, 8);
        addComp(99, 3, "IZ2", "Otkup", 50, 0, 0);
        addComp(99, 4, "IZ3", "#storno", 110, 100, 10);
        addComp(99, 5, "ULK1", "Otkup", 216, 200, 16);
        addComp(99, 6, "IZ4", "Otkup", 540, 500, 40, 4);
        addComp(7, 7, "K1", "Otkup", 324, 300, 24);
        execSql("CREATE TABLE BKPROMET (IZVOD INTEGER, SINTETIKA VARCHAR(4), ANALITIKA VARCHAR(6), DATUM INTEGER,"
                " OPIS VARCHAR(16), DUGPOT VARCHAR(2), DUGUJE DOUBLE PRECISION, NAZIVK VARCHAR(51), IDPDV INTEGER)");
        const std::string insert = "INSERT INTO BKPROMET VALUES (?, '435', '00001', ?, ?, ?, ?, ?, ?)";
        execSql(insert, {int64_t{12}, int64_t{date(3, 8, 2025)}, std::string("$nadoknada"), std::string("D"), 40.0,
                         std::string("Petrović Petar iz Kovilja kod Novog Sada"), int64_t{0}});
        execSql(insert, {int64_t{13}, int64_t{date(3, 9, 2025)}, std::string("plata"), std::string("D"), 70.0,
                         std::string("Neko"), int64_t{0}});
        execSql(insert, {int64_t{14}, int64_t{date(3, 9, 2025)}, std::string("$povrat"), std::string("P"), 30.0,
                         std::string("Neko"), int64_t{0}});
        execSql(insert, {int64_t{15}, int64_t{date(3, 9, 2025)}, std::string("$knjiženo"), std::string("D"), 30.0,
                         std::string("Neko"), int64_t{99}});
    }
    static void march(WindowView& w) { w.set("OD DATUMA:", "01.03.25").set("DO DATUMA:", "31.03.25").press("&OK"); }
};

}  // namespace

TEST_F(FarmerCompensationTest, PercentIsWholeAndZeroForAZeroBase) {
    EXPECT_EQ(dh::taxbook::CompensationPercent(100, 8), 8);
    EXPECT_EQ(dh::taxbook::CompensationPercent(0, 5), 0);
    EXPECT_EQ(dh::taxbook::CompensationPercent(1000, 79.96), 8);
    EXPECT_EQ(dh::taxbook::CompensationPercent(100, 10), 10);
}

TEST_F(FarmerCompensationTest, ListOfThePeriodMarksOtherRatesAndTheRegisterLeavesOutUlk) {
    Script s;
    s.window("OdrediPeriodPDV", march)
        .window("PregledNadoknade", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "PDV NADOKNADE");
            const auto rows = w.rows();
            ASSERT_EQ(rows.size(), 4u);
            EXPECT_EQ(w.cell(0, 1), "IZ1");
            EXPECT_EQ(w.cell(0, 8), "8");
            EXPECT_EQ(w.colors(0), RowColors{});
            EXPECT_EQ(w.cell(1, 1), "IZ2");
            EXPECT_EQ(w.cell(1, 8), "");
            EXPECT_EQ(w.colors(1).text, kRed);
            EXPECT_EQ(w.cell(2, 8), "10");
            EXPECT_EQ(w.colors(2).text, kRed);
            EXPECT_EQ(w.cell(3, 1), "ULK1");
            EXPECT_EQ(w.value("UKIZNOS"), "484.00");
            EXPECT_EQ(w.value("UKOSN1"), "400.00");
            EXPECT_EQ(w.value("UKPDV1"), "34.00");
            EXPECT_EQ(w.value("TIP:NAZIV"), "PDV nadoknada");
            w.press("EVIDENCIJA PDV NADOKNADE (8%)");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("PregledNadoknade", [](WindowView& w) { w.press("&Close"); });
    driver.run(PregledNadoknade, s);
    ASSERT_EQ(driver.documents.size(), 1u);
    const std::string text = driver.pageText(0);
    EXPECT_NE(text.find("IZ1"), std::string::npos);
    EXPECT_NE(text.find("IZ3"), std::string::npos);
    EXPECT_EQ(text.find("ULK1"), std::string::npos);
    EXPECT_EQ(text.find("IZ4"), std::string::npos);
    EXPECT_NE(text.find("PDV nadoknada"), std::string::npos);
    EXPECT_NE(text.find("268.00"), std::string::npos) << text;  // 108 + 50 + 110
    EXPECT_NE(text.find("18.00"), std::string::npos);           // 8 + 10
}

TEST_F(FarmerCompensationTest, CancelledPeriodOpensNoList) {
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(PregledNadoknade, s), RequestCancelled);
}

TEST_F(FarmerCompensationTest, DetailOfPaidCompensationsGathersRecordsAndStatementLines) {
    Script s;
    s.window("Stavke72", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "PDV NADOKNADE (7.2 POPDV)");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(w.cell(0, 1), "IZ1");
        EXPECT_EQ(w.cell(0, 4), "100.00");  // the amount less the compensation
        EXPECT_EQ(w.cell(1, 1), "IZ2");
        EXPECT_EQ(w.cell(2, 1), "K1");
        EXPECT_EQ(w.cell(2, 4), "324.00");
        EXPECT_EQ(w.cell(3, 1), "12");
        EXPECT_EQ(w.cell(3, 3), "Petrović Petar iz Ko");
        EXPECT_EQ(w.cell(3, 4), "40.00");
        EXPECT_EQ(w.cell(3, 6), "");
        EXPECT_EQ(w.cell(3, 7), "435 00001");
        EXPECT_EQ(w.colors(3).text, kRed);
        EXPECT_EQ(w.value("UKPDV1"), "32.00");
        w.press("ISPIS");
    })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("Stavke72", [](WindowView& w) { w.press("&Close"); });
    driver.run(
        [] {
            ODDATUMA = date(3, 1, 2025);
            DODATUMA = date(3, 31, 2025);
            Stavke72();
        },
        s);
    ASSERT_EQ(driver.documents.size(), 1u);
    const std::string text = driver.pageText(0);
    for (const char* code : {"IZ1", "IZ2", "K1", "12"}) EXPECT_NE(text.find(code), std::string::npos) << code;
}
