// The VAT books: the review window of one record type for the working
// period (the implied rates, their check in red, the totals, the query and
// its print), the print of one type and the printed books of a range of
// types with the interval dialog. Amounts and totals are worked out by hand
// from the rows below.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "modules/vat/vat_books.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using namespace dh::ui;
using dh::rt::date;
using vattest::addType;
using vattest::inThread;

namespace {

struct Amounts {
    double iznos, osnova1, pdv1, osnova2, pdv2;
};

// A VAT record with its five amounts.
void addBookRecord(int tip, int32_t datum, const std::string& dokument, Amounts a,
                   const std::string& komitent = "Kupac") {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_PDVEVID, ACCESS_TIPEVID);
        PDV.clear();
        PDV.TIP = static_cast<int16_t>(tip);
        PDV.DATUM = datum;
        PDV.DOKUMENT = dokument;
        PDV.RACUN = "R-" + dokument;
        PDV.KOMITENT = komitent;
        PDV.PIB = "101234567";
        PDV.IZNOS = a.iznos;
        PDV.OSNOVA1 = a.osnova1;
        PDV.PDV1 = a.pdv1;
        PDV.OSNOVA2 = a.osnova2;
        PDV.PDV2 = a.pdv2;
        EXPECT_EQ(ACCESS_PDVEVID->Insert(), 0);
    });
}

class VatBooksTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        NAZIVFIRME = "Firma d.o.o.";
        PIB = "100200300";
        ODDATUMA = date(1, 1, 2024);
        DODATUMA = date(1, 31, 2024);
        addType(7, "Promet dobara");
        addType(8, "Nabavka usluga");
        addType(99, "Nadoknada poljoprivrednicima");
        addType(120, "Posebna evidencija");
        // Type 7 in January: a right reduced rate, a wrong one, a general
        // rate only, VAT without a base; one row in February.
        addBookRecord(7, date(1, 5, 2024), "A1", {1100, 1000, 100, 0, 0});
        addBookRecord(7, date(1, 10, 2024), "A2", {1080, 1000, 80, 0, 0});
        addBookRecord(7, date(1, 15, 2024), "A3", {600, 0, 0, 500, 100});
        addBookRecord(7, date(1, 20, 2024), "A4", {50, 0, 0, 0, 50});
        addBookRecord(7, date(2, 5, 2024), "B1", {120, 0, 0, 100, 20});
        addBookRecord(8, date(1, 7, 2024), "C1", {240, 0, 0, 200, 40});
        addBookRecord(99, date(1, 8, 2024), "D1", {110, 100, 10, 0, 0});
        addBookRecord(120, date(1, 9, 2024), "E1", {330, 300, 30, 0, 0});
    }
    // The review window run as from the host's menu, with the type already
    // in the buffer.
    int runBooks(Script& s, int tip = 7) {
        return driver.run(
            [tip] {
                TIP.TIP = static_cast<int16_t>(tip);
                TIP.NAZIV = "Promet dobara";
                PDVKnjige();
            },
            s);
    }
    static bool red(const WindowView& w, int row) { return w.colors(row).text == kRed; }
    static bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }
};

}  // namespace

TEST(VatBookRates, TheRateOfABaseAndItsVatIsRoundedToAWholePercent) {
    struct Case {
        double vat, base;
        int rate;
    };
    for (const Case& c : {Case{100, 1000, 10}, Case{80, 1000, 8}, Case{200, 1000, 20}, Case{50, 0, 0},
                          Case{99.95, 1000, 10}, Case{104.9, 1000, 10}, Case{105, 1000, 11}, Case{-20, -100, 20}})
        EXPECT_EQ(dh::taxbook::ImpliedRate(c.vat, c.base), c.rate) << c.vat << " / " << c.base;
}

TEST_F(VatBooksTest, TheBookShowsTheTypesRowsInThePeriodWithTheirRatesAndTotals) {
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&OK"); });
    s.window("PDVKnjige", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "PDV EVIDENCIJA");
        EXPECT_FALSE(w.visible("&Insert"));
        EXPECT_FALSE(w.visible("&Change"));
        EXPECT_FALSE(w.visible("&Delete"));
        EXPECT_EQ(w.value("TIP:NAZIV"), "Promet dobara");
        ASSERT_EQ(w.rows().size(), 4u);
        EXPECT_EQ(w.cell(0, 1), "A1");
        // Columns "10" and "20", and the colours.
        EXPECT_EQ(w.cell(0, 10), "10");
        EXPECT_EQ(w.cell(0, 11), "");
        EXPECT_FALSE(red(w, 0));
        EXPECT_EQ(w.cell(1, 10), "8");
        EXPECT_TRUE(red(w, 1));
        EXPECT_EQ(w.cell(2, 10), "");
        EXPECT_EQ(w.cell(2, 11), "20");
        EXPECT_FALSE(red(w, 2));
        EXPECT_EQ(w.cell(3, 11), "") << "VAT without a base gives rate 0";
        EXPECT_FALSE(red(w, 3));
        EXPECT_EQ(w.value("UKIZNOS"), "2,830.00");
        EXPECT_EQ(w.value("UKOSN1"), "2,000.00");
        EXPECT_EQ(w.value("UKOSN2"), "500.00");
        EXPECT_EQ(w.value("UKPDV1"), "180.00");
        EXPECT_EQ(w.value("UKPDV2"), "150.00");
        w.press("Izaberi vrstu evidencije");
    });
    s.window("SelectTIPEVID", [](WindowView& w) { w.locate("008").press("&Select"); });
    s.window("PDVKnjige", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.cell(0, 1), "C1");
        EXPECT_EQ(w.value("TIP:NAZIV"), "Nabavka usluga");
        EXPECT_EQ(w.value("UKIZNOS"), "240.00");
        EXPECT_EQ(w.value("UKOSN1"), "0.00");
        w.press("&Close");
    });
    EXPECT_EQ(runBooks(s), RequestCompleted);
}

TEST_F(VatBooksTest, ACancelledPeriodDialogClosesTheBookAtOnce) {
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(runBooks(s), RequestCancelled);
    EXPECT_EQ(s.snapshots("PDVKnjige").size(), 0u);
}

TEST_F(VatBooksTest, AQueryOnTheRateNarrowsTheRowsTheTotalsAndOnePrint) {
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&OK"); });
    s.window("PDVKnjige", [](WindowView& w) { w.press("&UPIT"); });
    s.window("QueryWindow", [](WindowView& w) { w.set("10", "8").press("&OK"); });
    s.window("PDVKnjige", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.cell(0, 1), "A2");
        EXPECT_EQ(w.value("UKIZNOS"), "1,080.00");
        EXPECT_EQ(w.value("UKPDV1"), "80.00");
        w.press("&ISPIS");
    });
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    s.window("PDVKnjige", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 1u) << "the list keeps its query";
        w.press("&Close");
    });
    std::string printed;
    runBooks(s);
    printed = driver.lastReportText();
    EXPECT_TRUE(has(printed, "A2")) << printed;
    EXPECT_FALSE(has(printed, "A1")) << printed;
    EXPECT_FALSE(has(printed, "A3")) << printed;
    EXPECT_TRUE(QUERYRESULT.blank());
}

TEST_F(VatBooksTest, ThePrintOfOneTypeTakesAQueryOnceAndShowsItsHeadingAndTotals) {
    Script first, second;
    first.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    second.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    auto print = [](const std::string& query) {
        return [query] {
            dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
            PDV.TIP = 7;
            QUERYRESULT = query;
            RPDVEvidS();
        };
    };
    driver.run(print("UPPER(PDV:DOKUMENT) = 'A3'"), first);
    const std::string narrowed = driver.lastReportText();
    EXPECT_TRUE(has(narrowed, "A3")) << narrowed;
    EXPECT_FALSE(has(narrowed, "A1")) << narrowed;
    EXPECT_TRUE(QUERYRESULT.blank());
    driver.run(print(""), second);
    const std::string all = driver.lastReportText();
    for (const char* expected : {"Firma d.o.o.", "PIB:", "100200300", "EVIDENCIJA BR.:", "007", "Promet dobara",
                                 "PERIOD:", "1.01.2024", "31.01.2024", "DATUM", "NALOG", "RACUN", "KOMITENT",
                                 "IZNOS RACUNA", "POSEBNA STOPA", "OPSTA STOPA", "OSNOVICA", "A1", "A2", "A3", "A4",
                                 "R-A1", "Kupac", "101234567", "2,830.00", "2,000.00", "180.00", "150.00", "Page"})
        EXPECT_TRUE(has(all, expected)) << expected << "\n" << all;
    EXPECT_FALSE(has(all, "B1")) << "outside the period";
    EXPECT_FALSE(has(all, "C1")) << "another type";
}

TEST_F(VatBooksTest, AGeneralRateOnlyTypePrintsTheReducedRateColumnsBlank) {
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    driver.run(
        [] {
            dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
            PDV.TIP = 8;
            RPDVEvidS();
        },
        s);
    const std::string text = driver.lastReportText();
    EXPECT_TRUE(has(text, "C1")) << text;
    EXPECT_TRUE(has(text, "240.00")) << text;
    EXPECT_FALSE(has(text, "0.00 ")) << "zero amounts are blank\n" << text;
}

TEST_F(VatBooksTest, ThePrintedBooksCoverTheTypeRangeOneGroupPerType) {
    struct Case {
        const char* to;
        std::vector<const char*> in, out;
    };
    for (const Case& c : {Case{"98", {"Promet dobara", "Nabavka usluga", "A1", "C1"}, {"D1", "E1"}},
                          Case{"150", {"A1", "C1", "D1", "E1", "Nadoknada poljoprivrednicima", "120"}, {"B1"}}}) {
        Script s;
        s.window("InitRPDV", [&c](WindowView& w) {
            EXPECT_EQ(w.caption(), "Unesi vremenski interval za pregled");
            EXPECT_EQ(w.value("Od vrste:"), "000");
            w.set("Do vrste:", c.to).press("OK");
        });
        s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
        EXPECT_EQ(driver.run(RPDVKnjige, s), RequestCompleted) << c.to;
        const std::string text = driver.lastReportText();
        for (const char* e : c.in) EXPECT_TRUE(has(text, e)) << c.to << ": " << e << "\n" << text;
        for (const char* e : c.out) EXPECT_FALSE(has(text, e)) << c.to << ": " << e << "\n" << text;
        dh::taxbook::DOVRSTE = 98;
    }
}

TEST_F(VatBooksTest, ThePrintedBooksTotalEachTypeOnItsOwn) {
    Script s;
    s.window("InitRPDV", [](WindowView& w) { w.press("OK"); });
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    driver.run(RPDVKnjige, s);
    const std::string text = driver.lastReportText();
    // Type 7's totals, then type 8's.
    const size_t seven = text.find("2,830.00"), eight = text.find("Nabavka usluga");
    ASSERT_NE(seven, std::string::npos) << text;
    ASSERT_NE(eight, std::string::npos) << text;
    EXPECT_LT(seven, eight) << text;
    EXPECT_EQ(text.find("3,070.00"), std::string::npos) << "no total runs over both types\n" << text;
    EXPECT_NE(text.find("240.00", eight), std::string::npos) << text;
}

TEST_F(VatBooksTest, CancellingTheIntervalDialogPrintsNothingAndKeepsTheTypedDates) {
    Script s;
    s.window("InitRPDV",
             [](WindowView& w) { w.set("Od datuma:", "01.03.2024").set("Do vrste:", "5").press("Cancel"); });
    EXPECT_EQ(driver.run(RPDVKnjige, s), RequestCancelled);
    EXPECT_EQ(ODDATUMA.get(), date(3, 1, 2024));
    EXPECT_EQ(dh::taxbook::DOVRSTE.get(), 5);
    EXPECT_EQ(s.snapshots("ReportTargetSelector").size(), 0u);
    dh::taxbook::DOVRSTE = 98;
}
