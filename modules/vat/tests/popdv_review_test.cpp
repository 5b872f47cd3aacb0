// The review of the computed POPDV annex: the list in order-number order
// with the title below it, the VAT records behind a position (the period's
// records of the types that feed it, their rates checked in red, the totals
// over every row) and the compensation list behind 7.2, and the two prints
// (every position, or only those with an amount; whole numbers, the general
// rate first).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/bank/statement_lines.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_return_fixture.h"
#include "modules/vat/vat_return.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using namespace dh::ui;
using returntest::Record;

namespace {

struct Row {
    int redbr;
    std::string id, naziv;
    double iznos = 0, osnova1 = 0, pdv1 = 0, osnova2 = 0, pdv2 = 0, pre1 = 0;
};

const std::vector<Row>& annex() {
    static const std::vector<Row> rows = {
        {1, "1", "PROMET DOBARA I USLUGA KOJI JE OSLOBOĐEN PDV SA PRAVOM NA ODBITAK PRETHODNOG POREZA"},
        {2, "1.1", "Promet dobara koja se otpremaju u inostranstvo", 1250.4},
        {5, "3.2", "Promet dobara i usluga, osim prometa bez naknade", 0, 1000, 100, 2000.75, 400.15},
        {9, "3.6", "Samo prethodni iznos", 0, 0, 0, 0, 0, 55},
        {67, "7.2", "Isplaćene nadoknade poljoprivredniku", 330},
    };
    return rows;
}

// Makes the return window's work tables in the running thread, fills the
// annex and runs `then` while they exist (the bank statements, which the
// compensation list reads, exist as in a company that uses them).
void withAnnex(const std::vector<Row>& rows, const std::function<void()>& then) {
    dh::db::OpenTables bank(ACCESS_BKPROMET);
    bank.MakeUsable();
    dh::taxbook::ReturnTables tables;
    ASSERT_TRUE(tables.Open());
    for (const Row& r : rows) {
        PO.clear();
        PO.REDBR = static_cast<int16_t>(r.redbr);
        PO.ID = r.id;
        PO.NAZIV = r.naziv;
        PO.IZNOS = r.iznos;
        PO.OSNOVA1 = r.osnova1;
        PO.PDV1 = r.pdv1;
        PO.OSNOVA2 = r.osnova2;
        PO.PDV2 = r.pdv2;
        PO.PRE1 = r.pre1;
        ASSERT_EQ(ACCESS_POPDVX->Insert(), 0);
    }
    then();
}

int32_t d(int day, int month) { return dh::rt::date(month, day, 2024); }

bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

}  // namespace

class PopdvReviewTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        NAZIVFIRME = "Primer d.o.o.";
        PIB = "101234567";
        ODDATUMA = d(1, 1);
        DODATUMA = d(31, 3);
        returntest::addMappedType({.tip = 10, .idPopdv = "3.2"});
        returntest::addMappedType({.tip = 11, .idPopdv = "3.2"});
        returntest::addMappedType({.tip = 12, .idPopdv = "8a.1"});
        returntest::addRecords({
            {.tip = 10, .datum = d(5, 1), .dokument = "A1", .opis = "Prodaja", .iznos = 1100, .osnova1 = 1000, .pdv1 = 100},
            {.tip = 11, .datum = d(6, 2), .dokument = "B1", .iznos = 1080, .osnova1 = 1000, .pdv1 = 80},
            {.tip = 11, .datum = d(7, 3), .dokument = "B2", .iznos = 1200, .osnova2 = 1000, .pdv2 = 200},
            {.tip = 10, .datum = d(1, 4), .dokument = "A2", .iznos = 999, .osnova1 = 999},      // after the period
            {.tip = 12, .datum = d(5, 1), .dokument = "C1", .iznos = 500, .osnova2 = 500, .pdv2 = 100},  // other position
        });
    }
    void review(Script& s, const std::vector<Row>& rows = annex()) {
        driver.run([&rows] { withAnnex(rows, PregledPOPDV); }, s);
        EXPECT_EQ(s.stepsLeft(), 0u);
    }
};

TEST_F(PopdvReviewTest, TheReviewListsTheAnnexInOrderWithTheTitleOfTheHighlightedRow) {
    Script s;
    s.window("PregledPOPDV", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "PREGLED OBRAČUNA PDV - POPDV");
        const auto rows = w.rows();
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "1", "", "", "", "", ""}));
        EXPECT_EQ(rows[1][2], "1,250.40");
        EXPECT_EQ(rows[2], (std::vector<std::string>{"5", "3.2", "", "1,000.00", "100.00", "2,000.75", "400.15"}));
        EXPECT_EQ(rows[4][0], "67");
        EXPECT_EQ(w.value("PO:NAZIV"), annex()[0].naziv);
        for (const char* b : {"&ISPIS", "&VIDI STAVKE", "&ISPIS <> 0"}) EXPECT_TRUE(w.enabled(b)) << b;
        w.choose(2);
    });
    s.window("PregledPOPDV", [](WindowView& w) {
        EXPECT_EQ(w.value("PO:NAZIV"), "Promet dobara i usluga, osim prometa bez naknade");
        w.press("&Close");
    });
    review(s);
}

TEST_F(PopdvReviewTest, AnEmptyAnnexOpensWithTheActionsDisabled) {
    Script s;
    s.window("PregledPOPDV", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        for (const char* b : {"&ISPIS", "&VIDI STAVKE", "&ISPIS <> 0"}) EXPECT_FALSE(w.enabled(b)) << b;
        w.press("&Close");
    });
    review(s, {});
}

// The period's records of the two types that feed 3.2: 8% is red, 10% and
// 20% are not, a record without a reduced-rate base shows no "10"; the
// totals count every row.
TEST_F(PopdvReviewTest, ThePositionsRecordsShowTheirRatesAndTotals) {
    Script s;
    s.window("PregledPOPDV", [](WindowView& w) {
         w.choose(2);
         w.press("&VIDI STAVKE");
     })
        .window("StavkePOPDV", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "POPDV - STAVKE");
            const auto rows = w.rows();
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_EQ(rows[0][1], "A1");
            EXPECT_EQ(rows[1][1], "B1");
            EXPECT_EQ(rows[2][1], "B2");
            EXPECT_EQ(rows[0][10], "10");
            EXPECT_EQ(rows[1][10], "8");
            EXPECT_EQ(rows[2][10], "");
            EXPECT_EQ(rows[2][11], "20");
            EXPECT_EQ(w.colors(0).text, kDefaultColor);
            EXPECT_EQ(w.colors(1).text, kRed);
            EXPECT_EQ(w.colors(2).text, kDefaultColor);
            EXPECT_EQ(w.value("UKIZNOS"), "3,380.00");
            EXPECT_EQ(w.value("UKOSN1"), "2,000.00");
            EXPECT_EQ(w.value("UKOSN2"), "1,000.00");
            EXPECT_EQ(w.value("UKPDV1"), "180.00");
            EXPECT_EQ(w.value("UKPDV2"), "200.00");
            EXPECT_EQ(w.value("PO:ID"), "3.2");
            w.press("&Close");
        })
        .window("PregledPOPDV", [](WindowView& w) {
            w.choose(0);
            w.press("&VIDI STAVKE");
        })
        .window("StavkePOPDV", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty()) << "no type feeds position 1";
            EXPECT_EQ(w.value("UKIZNOS"), "0.00");
            w.press("&Close");
        })
        .window("PregledPOPDV", [](WindowView& w) {
            w.choose(4);
            w.press("&VIDI STAVKE");
        })
        .window("Stavke72", [](WindowView& w) { w.press("&Close"); })
        .window("PregledPOPDV", [](WindowView& w) { w.press("&Close"); });
    review(s);
}

// Every position, or only those with an amount (a row with only the
// previous-amount column is left out); amounts as whole numbers, the
// general rate before the reduced rate.
TEST_F(PopdvReviewTest, ThePrintsShowEveryPositionOrThoseWithAnAmount) {
    std::string all, nonZero;
    Script s;
    s.window("PregledPOPDV", [](WindowView& w) { w.press("&ISPIS"); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("PregledPOPDV", [&](WindowView& w) {
            all = driver.lastReportText();
            w.press("&ISPIS <> 0");
        })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("PregledPOPDV", [&](WindowView& w) {
            nonZero = driver.lastReportText();
            w.press("&Close");
        });
    review(s);
    for (const char* expected : {"Primer d.o.o.", "PREGLED OBRAČUNA PDV", "Obrazac POPDV", "PIB:", "101234567",
                                 "za poreski period od", "1.01.2024", "31.03.2024", "POZICIJA", "NAZIV POZICIJE",
                                 "VREDNOST", "OPŠTA STOPA", "POSEBNA STOPA", "OSNOVICA", "Date:", "Time:", "Page"})
        EXPECT_TRUE(has(all, expected)) << expected << "\n" << all;
    for (const char* id : {"1.1", "3.2", "3.6", "7.2"}) EXPECT_TRUE(has(all, id)) << id;
    EXPECT_TRUE(has(all, "1,250")) << all;
    EXPECT_FALSE(has(all, "1,250.40")) << "whole numbers";
    EXPECT_FALSE(has(nonZero, "3.6")) << nonZero;
    EXPECT_FALSE(has(nonZero, "KOJI JE OSLOBOĐEN")) << nonZero;
    EXPECT_TRUE(has(nonZero, "7.2"));
    // The 3.2 line: general base and VAT, then reduced base and VAT.
    const size_t at = nonZero.find("3.2");
    ASSERT_NE(at, std::string::npos);
    const std::string rest = nonZero.substr(at);
    EXPECT_LT(rest.find("2,001"), rest.find("400"));
    EXPECT_LT(rest.find("400"), rest.find("1,000"));
    EXPECT_LT(rest.find("1,000"), rest.find("100"));
}
