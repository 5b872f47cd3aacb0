// The input-VAT record: the period fields that follow its dates, the fill of
// every section from the VAT records of the period (a hand-computed fixture),
// a fill that fails, the list with its form, and the six-page print.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/evat_records.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/input_vat_record.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/print_capture.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using namespace dh::ui;
using dh::rt::date;
using vattest::inThread;

namespace {

// A record type with its input-VAT section and deduction mark.
void addEppType(int tip, const std::string& code, int noDeduction = 0) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_TIPEVID);
        TIP.clear();
        TIP.TIP = static_cast<int16_t>(tip);
        TIP.NAZIV = "Vrsta " + std::to_string(tip);
        TIP.OZNAKA_EPP = code;
        TIP.NEMAPRAVOODBITKA = static_cast<uint8_t>(noDeduction);
        EXPECT_EQ(ACCESS_TIPEVID->Insert(), 0);
    });
}

// A VAT record: base and VAT at 20 % and at 10 %, and its source.
void addVat(int tip, int32_t datum, const std::string& dokument, const std::string& source, double osn2, double pdv2,
            double osn1 = 0, double pdv1 = 0) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_PDVEVID, ACCESS_TIPEVID);
        PDV.clear();
        PDV.TIP = static_cast<int16_t>(tip);
        PDV.DATUM = datum;
        PDV.DOKUMENT = dokument;
        PDV.IZVOREPP = source;
        PDV.OSNOVA2 = osn2;
        PDV.PDV2 = pdv2;
        PDV.OSNOVA1 = osn1;
        PDV.PDV1 = pdv1;
        EXPECT_EQ(ACCESS_PDVEVID->Insert(), 0);
    });
}

// A stored record of a period, amounts 0.
void addEpp(int id, int32_t from, int32_t to) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_EPP);
        EPP.clear();
        EPP.ID = id;
        EPP.ODDATUMA = from;
        EPP.DODATUMA = to;
        EXPECT_EQ(ACCESS_EPP->Insert(), 0);
    });
}

class InputVatRecordTest : public VatPrintTest {
protected:
    // Every amount of record `id` that is not 0, by field name.
    std::map<std::string, double> amounts(int id) {
        std::map<std::string, double> out;
        for (const dh::db::Field* f : EPP.fields()) {
            const std::string n = f->name();
            if (f->type() != dh::db::FieldType::Real) continue;
            const double v = numberSql("SELECT " + n + " FROM EPP WHERE ID = ?", {int64_t{id}});
            if (v != 0) out[n] = v;
        }
        return out;
    }
};

}  // namespace

TEST_F(InputVatRecordTest, PeriodFollowsTheDates) {
    struct Case {
        int32_t from, to;
        const char* range;
        const char* period;
        int year;
        const char* number;
    };
    for (const Case& c : {Case{date(3, 1, 2025), date(3, 31, 2025), "Monthly", "March", 2025, "2025-03"},
                          Case{date(1, 1, 2025), date(3, 31, 2025), "Quarterly", "FirstQuarter", 2025, "2025-I"},
                          Case{date(4, 1, 2025), date(6, 30, 2025), "Quarterly", "SecondQuarter", 2025, "2025-II"},
                          Case{date(10, 1, 2024), date(12, 31, 2024), "Quarterly", "FourthQuarter", 2024, "2024-IV"},
                          Case{date(12, 1, 2024), date(1, 10, 2025), "Quarterly", "Unknown", 1999, "old"},
                          Case{0, date(3, 31, 2025), "none", "none", 1999, "old"},
                          Case{date(3, 1, 2025), 0, "none", "none", 1999, "old"}}) {
        inThread([&] {
            EPP.clear();
            EPP.VATPERIODRANGE = "none";
            EPP.VATPERIOD = "none";
            EPP.YEAR = 1999;
            EPP.VATDEDUCTIONRECORDNUMBER = "old";
            EPP.ODDATUMA = c.from;
            EPP.DODATUMA = c.to;
            dh::taxbook::DeriveEppPeriod();
            EXPECT_EQ(EPP.VATPERIODRANGE.clipped(), c.range) << c.number;
            EXPECT_EQ(EPP.VATPERIOD.clipped(), c.period);
            EXPECT_EQ(EPP.YEAR, c.year);
            EXPECT_EQ(EPP.VATDEDUCTIONRECORDNUMBER.clipped(), c.number);
        });
    }
}

// One record per rule of every section, March 2025; each expected amount is
// worked out by hand beside it.
TEST_F(InputVatRecordTest, FillSumsEverySectionOfThePeriod) {
    addEppType(11, "1.1");
    addEppType(12, "1.1", 1);
    addEppType(14, "1.4");
    addEppType(15, "1.5");
    addEppType(21, "2.1");
    addEppType(24, "2.4");
    addEppType(26, "2.6");
    addEppType(30, "3");
    addEppType(31, "3", 1);
    addEppType(40, "4", 1);
    addEppType(51, "5.1.2");
    addEppType(52, "5.2.6");
    addEppType(60, "");
    const int32_t d = date(3, 15, 2025);
    addVat(11, d, "A1", "Elektronske fakture", 100, 20, 50, 5);
    addVat(11, date(3, 1, 2025), "A2", "Fiskalni računi", 10, 2);
    addVat(11, date(3, 31, 2025), "A3", "", 1000, 200);
    addVat(11, d, "A4", "IR-STRANO LICE", 7, 1.4);
    addVat(12, d, "A5", "Drugi računi", 30, 6);
    addVat(11, date(4, 1, 2025), "A6", "Elektronske fakture", 9999, 999);
    addVat(11, date(2, 28, 2025), "A7", "Elektronske fakture", 8888, 888);
    addVat(14, d, "B1", "Drugi računi", 40, 8);
    addVat(15, d, "B2", "Fiskalni računi", 0, 0, 25, 2.5);
    addVat(21, d, "C1", "IR-OBVEZNIK PDV", 0, 0, 80, 8);
    addVat(24, d, "C2", "IR-STRANO LICE", 60, 12);
    addVat(26, d, "C3", "IR-STRANO LICE", 70, 14);
    addVat(30, d, "D1", "", 0, 15, 0, 3);
    addVat(31, d, "D2", "", 0, 4);
    addVat(40, d, "E1", "", 0, 0, 200, 16);
    addVat(51, d, "F1", "", 0, 2, 0, 1);
    addVat(52, d, "F2", "", 0, 5);
    addVat(60, d, "G1", "Elektronske fakture", 5000, 500);
    addEpp(1, date(3, 1, 2025), date(3, 31, 2025));
    addEpp(2, date(5, 1, 2025), date(5, 31, 2025));

    bool filled = false;
    inThread([&] { filled = dh::taxbook::FillEpp(1); });
    EXPECT_TRUE(filled);
    const std::map<std::string, double> expected = {
        {"INVOICE_BASE_20_11", 100},        {"INVOICE_VAT_20_11", 20},
        {"INVOICE_BASE_10_11", 50},         {"INVOICE_VAT_10_11", 5},
        {"FISCALINVOICE_BASE_20_11", 10},   {"FISCALINVOICE_VAT_20_11", 2},
        {"OTHERINVOICE_BASE_20_11", 30},    {"OTHERINVOICE_VAT_20_11", 6},
        {"TOTAL_BASE_20_11", 1147},         {"TOTAL_VAT_20_11", 229.4},   // 100+10+1000+7+30, 20+2+200+1.4+6
        {"DEDUCTION_VAT_20_11", 223.4},     {"TOTAL_BASE_10_11", 50},     // 229.4 without type 12's 6
        {"TOTAL_VAT_10_11", 5},             {"DEDUCTION_VAT_10_11", 5},
        {"OTHERREDUCTIONDOCUMENTS_BASE_20_14", 40}, {"OTHERREDUCTIONDOCUMENTS_VAT_20_14", 8},
        {"OTHERDOCUMENTATION_BASE_20_14", 40},      {"OTHERDOCUMENTATION_VAT_20_14", 8},
        {"TOTAL_BASE_20_14", 40},           {"TOTAL_VAT_20_14", 8},
        {"FISCALINVOICE_BASE_10_15", 25},   {"FISCALINVOICE_VAT_10_15", 2.5},
        {"TOTAL_BASE_10_15", 25},           {"TOTAL_VAT_10_15", 2.5},
        {"DEDUCTION_VAT_10_15", 2.5},
        {"INTERNALINVOICEVATPAYER_BASE_10_21", 80}, {"INTERNALINVOICEVATPAYER_VAT_10_21", 8},
        {"TOTAL_BASE_10_21", 80},           {"TOTAL_VAT_10_21", 8},
        {"DEDUCTION_VAT_10_21", 8},
        {"INTERNALINVOICEFOREIGNER_BASE_20_24", 60}, {"TOTAL_BASE_20_24", 60},
        {"INTERNALINVOICEFOREIGNER_BASE_20_26", 70}, {"TOTAL_BASE_20_26", 70},
        {"PAIDVATRATE20_3", 19},            {"PAIDDEDUCTIBLEVATRATE20_3", 15},
        {"PAIDVATRATE10_3", 3},             {"PAIDDEDUCTIBLEVATRATE10_3", 3},
        {"TOTALPAIDVAT_3", 22},             {"TOTALPAIDDEDUCTIBLEVAT_3", 18},
        {"TOTALVATPAIDTOFARMER_4", 16},     {"TOTALDEDUCTIBLEVAT_4", 16},
        {"VATDEDUCTIONBASEDONEQIPMENTANDFACILITIES_51", 3},
        {"CORRECTIONOFDEDUCTIBLEVATBASEDONVATPAIDTOFARMER_52", 5}};
    const std::map<std::string, double> got = amounts(1);
    for (const auto& [field, value] : expected) {
        auto it = got.find(field);
        ASSERT_NE(it, got.end()) << field;
        EXPECT_NEAR(it->second, value, 1e-9) << field;
    }
    for (const auto& [field, value] : got) EXPECT_TRUE(expected.count(field)) << field << " = " << value;
    // The other record is left alone, and a period without records fills 0.
    EXPECT_TRUE(amounts(2).empty());
    inThread([&] { filled = dh::taxbook::FillEpp(2); });
    EXPECT_TRUE(filled);
    EXPECT_TRUE(amounts(2).empty());
}

TEST_F(InputVatRecordTest, FailedFillSaysWhichSectionAndWritesNothing) {
    addEppType(11, "1.1");
    addVat(11, date(3, 15, 2025), "A1", "Elektronske fakture", 100, 20);
    addEpp(1, date(3, 1, 2025), date(3, 31, 2025));
    execSql("ALTER TABLE PDVEVID RENAME COLUMN IZVOREPP TO IZVOR_OLD");
    Script s;
    s.message("#11 ");
    bool filled = true;
    driver.run([&] { filled = dh::taxbook::FillEpp(1); }, s);
    EXPECT_FALSE(filled);
    EXPECT_TRUE(amounts(1).empty());
    EXPECT_EQ(s.stepsLeft(), 0u);
}

TEST_F(InputVatRecordTest, AddedRecordIsFilledAndAChangeKeepsTheAmounts) {
    addEppType(11, "1.1");
    addVat(11, date(3, 15, 2025), "A1", "Elektronske fakture", 100, 20);
    addVat(11, date(4, 15, 2025), "A2", "Elektronske fakture", 300, 60);
    addEpp(7, date(1, 1, 2025), date(1, 31, 2025));
    Script s;
    s.window("BrowseEPP", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "EVIDENCIJA PRETHODNOG POREZA");
        w.press("&Insert");
    })
        .window("UpdateEPP", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_EQ(w.value("Jedinstveni identifikator:"), "8");
            w.set("Od datuma:", "01.03.2025").set("Do datuma:", "31.03.2025");
        })
        .window("UpdateEPP", [](WindowView& w) {
            EXPECT_EQ(w.value("Period:"), "March");
            EXPECT_EQ(w.value("Broj evidencije prethodnog poreza:"), "2025-03");
            w.press("&OK");
        })
        .window("BrowseEPP", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            EXPECT_EQ(w.cell(1, 5), "2025-03");
            w.choose(1).press("&Change");
        })
        .window("UpdateEPP", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            w.set("Do datuma:", "30.04.2025");
            w.set("Od datuma:", "01.04.2025");
        })
        .window("UpdateEPP", [](WindowView& w) {
            EXPECT_EQ(w.value("Period:"), "April");
            w.press("&OK");
        })
        .window("BrowseEPP", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseEPP, s);
    EXPECT_EQ(scalarSql("SELECT VATPERIOD FROM EPP WHERE ID = 8"), "April");
    EXPECT_DOUBLE_EQ(numberSql("SELECT INVOICE_BASE_20_11 FROM EPP WHERE ID = 8"), 100.0);
    EXPECT_DOUBLE_EQ(numberSql("SELECT TOTAL_VAT_20_11 FROM EPP WHERE ID = 8"), 20.0);
}

TEST_F(InputVatRecordTest, PrintShowsTheRecordOnSixPages) {
    addEpp(0, date(3, 1, 2025), date(3, 31, 2025));
    addEpp(5, date(1, 1, 2025), date(3, 31, 2025));
    execSql("UPDATE EPP SET VATDEDUCTIONRECORDNUMBER = '2025-I', YEAR = 2025, VATPERIOD = 'FirstQuarter',"
            " INVOICE_BASE_20_11 = 1234.5, CORRECTIONOFDEDUCTIBLEVATBASEDONVATPAIDTOFARMER_52 = 77 WHERE ID = 5");
    for (int id : {5, 0}) {
        Script s;
        s.window("BrowseEPP", [id](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            w.choose(id == 5 ? 1 : 0).press("&ISPIS");
        })
            .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
            .window("BrowseEPP", [](WindowView& w) { w.press("&Close"); });
        driver.run(BrowseEPP, s);
        ASSERT_FALSE(driver.documents.empty());
        const dh::report::Document& doc = driver.documents.back();
        ASSERT_EQ(doc.pages.size(), 6u);
        EXPECT_EQ(doc.info.title, "EPP Report");
        const std::string p1 = driver.pageText(0);
        EXPECT_NE(p1.find("EVIDENCIJA PRETHODNOG POREZA"), std::string::npos);
        EXPECT_NE(p1.find("1.1)"), std::string::npos);
        EXPECT_NE(driver.pageText(5).find("5.2)"), std::string::npos);
        EXPECT_NE(driver.pageText(5).find("Page   6"), std::string::npos) << driver.pageText(5);
        if (id == 5) {
            EXPECT_NE(p1.find("2025-I"), std::string::npos);
            EXPECT_NE(p1.find("1,234.50"), std::string::npos);
            EXPECT_NE(driver.pageText(5).find("77.00"), std::string::npos);
        } else {
            EXPECT_EQ(p1.find(".00"), std::string::npos) << p1;
        }
    }
    driver.documents.clear();
}
