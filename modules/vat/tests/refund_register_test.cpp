// The REF-4 refund register over a small set of till receipts: the list of
// the period's claims with a refunded VAT (colours, total, query), the
// period dialog that can cancel it, and the printed register in either
// order (running number, the buyer's travel document, amounts without and
// with VAT, sums), which also prints claims with no VAT refunded.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/partners/instalment_customers.h"
#include "datalib/tables/till/receipts.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using namespace dh::ui;
using vattest::inThread;

namespace {

constexpr long kBlue = rgb(0, 0, 255);

int32_t d(int day, int month) { return dh::rt::date(month, day, 2024); }

struct Receipt {
    int till;
    int number;
    int bfr;
    int32_t datum, datumref4, datumref;
    int ref4;
    double ukupno, pdv1, pdv2, pdvref4;
    std::string buyer, vracuna;
    int usluga = 0;
};

// Written as the till software writes them, without the table's checks.
void addReceipts(const std::vector<Receipt>& receipts) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_NALKASE, ACCESS_IMENAKUPACA);
        ASSERT_EQ(open.MakeUsable(), 0);
        for (const Receipt& r : receipts) {
            NALK.clear();
            NALK.SHPRO = "001";
            NALK.IDKASE = r.till;
            NALK.BROJFI = r.number;
            NALK.BFR = r.bfr;
            NALK.DATUM = r.datum;
            NALK.DATUMREF4 = r.datumref4;
            NALK.DATUMREF = r.datumref;
            NALK.REF4 = r.ref4;
            NALK.UKUPNO = r.ukupno;
            NALK.PDV_1 = r.pdv1;
            NALK.PDV_2 = r.pdv2;
            NALK.PDVREF4 = r.pdvref4;
            NALK.IMEKUPCA = r.buyer;
            NALK.VRACUNA = r.vracuna;
            NALK.USLUGA = r.usluga;
            std::string cols, marks;
            dh::db::Params params;
            for (const dh::db::Field* f : NALK.fields()) {
                cols += (cols.empty() ? "" : ", ") + f->column();
                marks += marks.empty() ? "?" : ", ?";
                params.push_back(f->toSql());
            }
            ASSERT_EQ(ACCESS_NALKASE->Sql("INSERT INTO NALKASE (" + cols + ") VALUES (" + marks + ")", params), 0)
                << ACCESS_NALKASE->LastError().driverMessage;
        }
        IMEKUP.clear();
        IMEKUP.IMEKUPCA = "John Smith";
        IMEKUP.LK = "P1234567";
        ASSERT_EQ(ACCESS_IMENAKUPACA->Insert(), 0);
    });
}

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The leftmost text printed at the height of the first text holding `what`
// (the running number of a register line), or "(none)".
std::string firstOnLineOf(const std::string& page, const std::string& what) {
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
        if (!has(t, what)) continue;
        std::pair<double, std::string> first{x, t};
        for (const auto& [y2, x2, t2] : items)
            if (y2 == y && x2 < first.first) first = {x2, t2};
        return first.second;
    }
    return "(none)";
}

class RefundRegisterTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        NAZIVFIRME = "Primer d.o.o.";
        ADRESA = "Glavna 1";
        MESTO = "Subotica";
        PIB = "101234567";
        ODDATUMA = d(1, 1);
        DODATUMA = d(31, 3);
        addReceipts({
            // In the list and the print.
            {1, 10, 17, d(3, 1), d(10, 2), d(20, 2), 1, 1200, 0, 200, 200, "John Smith", "Gotovinski"},
            {1, 11, 3, d(4, 1), d(10, 2), 0, 1, 550, 50, 0, 50, "Jan Novak", "Gotovinski", 1},
            {2, 5, 9, d(6, 1), d(12, 1), d(13, 1), 1, 110, 10, 0, 10, "", "problem"},
            {2, 6, 8, d(7, 1), d(14, 1), 0, 1, 330, 0, 55, 55, "", "problem", 1},
            // Printed but not listed: nothing refunded.
            {1, 12, 21, d(5, 1), d(15, 3), 0, 1, 600, 0, 100, 0, "John Smith", ""},
            // Neither: form outside the period, no claim.
            {1, 13, 22, d(5, 1), d(1, 4), 0, 1, 600, 0, 100, 100, "John Smith", ""},
            {1, 14, 23, d(5, 1), d(15, 3), 0, 0, 600, 0, 100, 100, "John Smith", ""},
        });
    }
    // Runs the register through its period dialog and the list act.
    void run(Script& s) {
        driver.run(ObrazacREF4E, s);
        EXPECT_EQ(s.stepsLeft(), 0u);
    }
};

}  // namespace

TEST_F(RefundRegisterTest, ACancelledPeriodOpensNoList) {
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(ObrazacREF4E, s), RequestCancelled);
    EXPECT_EQ(s.captions(), std::vector<std::string>{"ODREDI PERIOD ZA PREGLED"});
}

// The period's claims with a refund, by shop, till, date and receipt; a
// services receipt is blue even when marked "problem", a "problem" red.
TEST_F(RefundRegisterTest, TheListShowsTheClaimsWithARefundAndTheirTotal) {
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&OK"); })
        .window("ObrazacREF4E", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "OBRAZAC REF 4E");
            const auto rows = w.rows();
            ASSERT_EQ(rows.size(), 4u);
            EXPECT_EQ(rows[0], (std::vector<std::string>{"20.02.2024", "3.01.2024", "001", "1", "10", "17",
                                                         "1,200.00", "John Smith", "200.00"}));
            EXPECT_EQ(rows[1][0], "") << "no refund date yet";
            EXPECT_EQ(rows[1][4], "11");
            EXPECT_EQ(rows[2][4], "5");
            EXPECT_EQ(rows[3][4], "6");
            EXPECT_EQ(w.colors(0).text, kDefaultColor);
            EXPECT_EQ(w.colors(1).text, kBlue);
            EXPECT_EQ(w.colors(2).text, kRed);
            EXPECT_EQ(w.colors(3).text, kBlue) << "services come before the problem mark";
            EXPECT_EQ(w.value("UKREFAKCIJA"), "315.00");
            EXPECT_TRUE(w.enabled("&ISPIS"));
            w.press("&Close");
        });
    run(s);
}

TEST_F(RefundRegisterTest, AnEmptyPeriodListsNothingAndCannotPrint) {
    ODDATUMA = d(1, 6);
    DODATUMA = d(30, 6);
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&OK"); })
        .window("ObrazacREF4E", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            EXPECT_EQ(w.value("UKREFAKCIJA"), "0.00");
            EXPECT_FALSE(w.enabled("&ISPIS"));
            w.press("&Close");
        });
    run(s);
}

// By refund-form date, then fiscal receipt number: the two forms of 10.02
// print as 3 before 17; the claim without a refund is printed too.
TEST_F(RefundRegisterTest, TheRegisterPrintsEveryClaimOfThePeriodByFormDate) {
    std::string page;
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&OK"); })
        .window("ObrazacREF4E", [](WindowView& w) { w.press("&ISPIS"); })
        .window("SelectOrder", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Select the Order");
            EXPECT_EQ(w.rows(), (std::vector<std::vector<std::string>>{{"Po datumu refakcije"}, {"Po datumi racuna"}}));
            w.press("&OK");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("ObrazacREF4E", [&](WindowView& w) {
            page = driver.lastReportText();
            w.press("&Close");
        });
    run(s);
    for (const char* expected : {"Primer d.o.o.", "Glavna 1", "Subotica", "PIB:", "101234567", "OBRAZAC REF 4E",
                                 "EVIDENCIJA", "ZAHTEVA STRANOG DRŽAVLJANINA ZA REFAKCIJU", "ZA PERIOD:", "1.01.2024",
                                 "31.03.2024", "Red.", "Evidencioni", "državljanina", "refakcije PDV", "M.P.",
                                 "Potpis odgovornog lica", "Date:", "Time:", "Page"})
        EXPECT_TRUE(has(page, expected)) << expected << "\n" << page;
    // The order of the receipt numbers printed: 9 (12.01), 8 (14.01), 3 and
    // 17 (10.02), 21 (15.03).
    std::vector<size_t> at;
    for (const char* bfr : {"000009", "000008", "000003", "000017", "000021"}) {
        at.push_back(page.find(bfr));
        EXPECT_NE(at.back(), std::string::npos) << bfr << "\n" << page;
    }
    for (size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << i;
    EXPECT_FALSE(has(page, "000022"));
    EXPECT_FALSE(has(page, "000023"));
    EXPECT_TRUE(has(page, "P1234567")) << "the buyer's travel document";
    EXPECT_EQ(firstOnLineOf(page, "000009"), "1");
    EXPECT_EQ(firstOnLineOf(page, "000021"), "5");
    EXPECT_TRUE(has(page, "1,000.00")) << "1200 less 200 VAT";
    // Sums: without VAT 100 + 275 + 500 + 1000 + 500, VAT 10 + 55 + 50 + 200 + 100, refunded 315.
    EXPECT_TRUE(has(page, "2,375.00")) << page;
    EXPECT_TRUE(has(page, "415.00")) << page;
    EXPECT_TRUE(has(page, "315.00")) << page;
}

// By receipt date the claim on the receipt of 5.01 comes before the claim
// of 6.01; a query from the list narrows the print it starts (numbered from
// 1 again), and a later print without a query prints the whole period.
TEST_F(RefundRegisterTest, ByReceiptDateAndUnderTheListsQuery) {
    std::string byReceipt, narrowed, whole;
    Script s;
    s.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&OK"); })
        .window("ObrazacREF4E", [](WindowView& w) { w.press("&ISPIS"); })
        .window("SelectOrder", [](WindowView& w) { w.choose(1).press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("ObrazacREF4E", [&](WindowView& w) {
            byReceipt = driver.lastReportText();
            w.press("&UPIT");
        })
        .window("QueryWindow", [](WindowView& w) {
            w.set("KUPAC", "JOHN SMITH");
            w.press("&OK");
        })
        .window("ObrazacREF4E", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&ISPIS");
        })
        .window("SelectOrder", [](WindowView& w) { w.press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("ObrazacREF4E", [&](WindowView& w) {
            narrowed = driver.lastReportText();
            w.press("&Close");
        });
    run(s);
    Script again;
    again.window("OdrediPeriodPDV", [](WindowView& w) { w.press("&OK"); })
        .window("ObrazacREF4E", [](WindowView& w) { w.press("&ISPIS"); })
        .window("SelectOrder", [](WindowView& w) { w.press("&OK"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("ObrazacREF4E", [&](WindowView& w) {
            whole = driver.lastReportText();
            w.press("&Close");
        });
    run(again);
    EXPECT_LT(byReceipt.find("000017"), byReceipt.find("000021")) << "3.01 before 5.01";
    EXPECT_LT(byReceipt.find("000021"), byReceipt.find("000009")) << "5.01 before 6.01";
    EXPECT_TRUE(has(narrowed, "000017"));
    EXPECT_FALSE(has(narrowed, "000009")) << narrowed;
    EXPECT_EQ(firstOnLineOf(narrowed, "000017"), "1") << "the numbering starts again";
    EXPECT_TRUE(QUERYRESULT.blank());
    for (const char* bfr : {"000003", "000008", "000009", "000017", "000021"})
        EXPECT_TRUE(has(whole, bfr)) << bfr << " printed again without the query";
}
