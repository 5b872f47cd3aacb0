// The entrepreneurs' book (PK-1): the computed columns of its form, the
// period's list with its totals, and the book printed whole or in halves.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/journal_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/decimal.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

using namespace dh::ui;
using vouchertest::day;

namespace {

struct Row {
    int rb = 0;
    int32_t datum = 0;
    std::string opis = "stavka";
    std::vector<std::pair<dh::db::DecimalField Poslov::*, double>> amounts;
};

void addRow(const Row& r) {
    mastertest::inThread([&] {
        RELATE_Poslov->Open();
        PK1.clear();
        PK1.RB = static_cast<int16_t>(r.rb);
        PK1.DATUM = r.datum;
        PK1.OPIS = r.opis;
        for (const auto& [f, v] : r.amounts) (PK1.*f) = dh::rt::Decimal::fromDouble(v, 2);
        EXPECT_EQ(ACCESS_Poslov->Insert(), 0);
        RELATE_Poslov->Close();
    });
}

void addTaxpayer(int id, const std::string& name) {
    mastertest::inThread([&] {
        RELATE_Firma->Open();
        FIR.clear();
        FIR.ID = id;
        FIR.OBVEZNIK = name;
        FIR.MESTO = "Kikinda";
        FIR.SHOBVEZ = "101234567";
        EXPECT_EQ(ACCESS_Firma->Insert(), 0);
        RELATE_Firma->Close();
    });
}

// The form on its own, as the list runs it.
void bookForm() {
    dh::db::OpenTables open(RELATE_Poslov);
    UpdatePoslov();
}

// A stored amount as text with two decimals ("" when the row is missing).
std::string stored(int rb, dh::db::DecimalField Poslov::*f) {
    std::string out;
    mastertest::inThread([&] {
        RELATE_Poslov->Open();
        PK1.clear();
        PK1.RB = static_cast<int16_t>(rb);
        if (ACCESS_Poslov->TryFetch(PK1.PORB) == 0) out = (PK1.*f).toDecimal().toString(2);
        RELATE_Poslov->Close();
    });
    return out;
}

constexpr int kGeneral = 0, kIncome = 1, kExpense = 3, kBank = 4;  // the form's tabs

}  // namespace

class BookTest : public JournalTest {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        journaltest::period(day(1, 1), day(31, 12));
    }
    static void confirmPeriod(WindowView& w) { w.press("&OK"); }
    // Prints a part of the book for the period and returns the document.
    const dh::report::Document& print(void (*proc)()) {
        Script s;
        s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
        EXPECT_EQ(driver.run(proc, s), RequestCompleted);
        return driver.lastReport();
    }
};

// The computed columns follow every field the user leaves; a value typed
// into one of them is replaced at once.
TEST_F(BookTest, FormComputesIncomeSalesValueAndExpensesAsFieldsAreLeft) {
    Script s;
    s.window("UpdatePoslov", [](WindowView& w) {
         w.tab(kGeneral).set("RB", "1").set("Opis", "promet");
         w.tab(kIncome).set("PK1:PRODROBE2", "1,000.00").set("PK1:PRODUSLUGA0", "200").set("PK1:OSTALIPRIHODI", "50");
     })
        .window("UpdatePoslov", [](WindowView& w) {
            EXPECT_EQ(w.value("PK1:PRIHOD"), "1,250.00");
            w.set("PK1:PRIHOD", "5");
        })
        .window("UpdatePoslov", [](WindowView& w) {
            EXPECT_EQ(w.value("PK1:PRIHOD"), "1,250.00");
            w.tab(kExpense).set("PK1:NABAVNAVREDNOST", "800").set("PK1:RUC", "150").set("PK1:OBRACUNATPDV", "190");
        })
        .window("UpdatePoslov", [](WindowView& w) {
            EXPECT_EQ(w.value("PK1:PRODAJNAVREDNOST"), "1,140.00");
            w.set("PK1:VREDNOSTPROIZVODA", "500");
        })
        .window("UpdatePoslov", [](WindowView& w) {
            EXPECT_EQ(w.value("PK1:PRODAJNAVREDNOST"), "690.00");
            w.set("PK1:TROSKOVIZARADA", "300").set("PK1:TROSKOVIUSLUGA", "100").set("PK1:FINANSIJSKIRASHODI", "20");
        })
        .window("UpdatePoslov", [](WindowView& w) {
            EXPECT_EQ(w.value("PK1:RASHODI"), "1,220.00");
            w.tab(kBank).set("PK1:UPLATA", "10").press("&OK");
        });
    EXPECT_EQ(driver.run(bookForm, s, InsertRecord), RequestCompleted);
    EXPECT_EQ(stored(1, &Poslov::PRIHOD), "1250.00");
    EXPECT_EQ(stored(1, &Poslov::PRODAJNAVREDNOST), "690.00");
    EXPECT_EQ(stored(1, &Poslov::RASHODI), "1220.00");
}

TEST_F(BookTest, ListShowsThePeriodsRowsWithTheirTotalsAndSaldo) {
    addRow({.rb = 1, .datum = day(10, 1), .amounts = {{&Poslov::UPLATA, 5000}, {&Poslov::PRODROBE2, 100}}});
    addRow({.rb = 2, .datum = day(11, 2), .amounts = {{&Poslov::ISPLATA, 7500}, {&Poslov::PRODROBE2, 20.5}}});
    addRow({.rb = 3, .datum = day(5, 1, 2025), .amounts = {{&Poslov::UPLATA, 1}, {&Poslov::PRODROBE2, 1000}}});
    Script s;
    s.window("OdrediPeriod", confirmPeriod)
        .window("BrowsePoslov", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "PK-1 POSLOVNA KNJIGA");
            ASSERT_EQ(w.rows().size(), 2u);
            EXPECT_EQ(w.cell(0, 0), "00001");
            EXPECT_EQ(dh::rt::trim(w.cell(0, 3)), "100.00");
            EXPECT_EQ(dh::rt::trim(w.cell(0, 4)), "");  // blank when zero
            EXPECT_EQ(dh::rt::trim(w.value("Opsta stopa")), "120.50");
            EXPECT_EQ(dh::rt::trim(w.value("Uplaceno")), "5,000.00");
            EXPECT_EQ(dh::rt::trim(w.value("Isplaceno")), "7,500.00");
            EXPECT_EQ(dh::rt::trim(w.value("Saldo")), "-2,500.00");
            w.press("&Insert");
        })
        // The row of another period still holds its entry number.
        .window("UpdatePoslov", [](WindowView& w) { w.set("RB", "3").press("&OK"); })
        .message("Duplicate Key Error")
        .window("UpdatePoslov", [](WindowView& w) { w.press("&Cancel"); })
        .message("cancel", static_cast<int>(dh::rt::button::Yes))
        .window("BrowsePoslov", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 2u);
            w.press("&Close");
        });
    driver.run(BrowsePoslov, s);
    EXPECT_EQ(mastertest::rows("Poslov"), 3);
}

TEST_F(BookTest, EmptyPeriodShowsZeroTotalsAndOffersNoHalfPrints) {
    addRow({.rb = 1, .datum = day(10, 1), .amounts = {{&Poslov::UPLATA, 5000}}});
    journaltest::period(day(1, 2), day(28, 2));
    Script s;
    s.window("OdrediPeriod", confirmPeriod).window("BrowsePoslov", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_EQ(dh::rt::trim(w.value("Uplaceno")), "0.00");
        EXPECT_EQ(dh::rt::trim(w.value("Saldo")), "0.00");
        EXPECT_FALSE(w.enabled("ISPIS (prihodi)"));
        EXPECT_FALSE(w.enabled("ISPIS (rashodi)"));
        w.press("&Close");
    });
    driver.run(BrowsePoslov, s);
}

// The two halves print the same rows on the same lines, so that laid side
// by side they make the whole book page; the expense half carries no
// taxpayer data and no entry columns.
TEST_F(BookTest, HalvesPrintTheSameRowsOnTheSameLinesAsTheWholePage) {
    addTaxpayer(2, "Druga radnja");
    addTaxpayer(1, "Zanatska radnja Pera");
    addRow({.rb = 2, .datum = day(11, 1), .opis = "druga", .amounts = {{&Poslov::PRODROBE2, 200}, {&Poslov::RASHODI, 7}}});
    addRow({.rb = 1, .datum = day(12, 1), .opis = "prva", .amounts = {{&Poslov::PRODROBE2, 100}, {&Poslov::ISPLATA, 3}}});
    addRow({.rb = 3, .datum = day(5, 1, 2025), .opis = "kasnije", .amounts = {{&Poslov::PRODROBE2, 1}}});

    const dh::report::Document whole = print(PKIspis);
    EXPECT_NEAR(whole.pages.at(0).width, 594, 0.5);
    auto lines = journaltest::printedLines(whole);
    EXPECT_EQ(journaltest::linesWith(whole, "Zanatska radnja Pera").size(), 1u);
    EXPECT_EQ(journaltest::linesWith(whole, "Druga radnja").size(), 0u);
    EXPECT_EQ(journaltest::linesWith(whole, "POSLOVNA KNJIGA").size(), 1u);
    auto first = journaltest::linesWith(whole, "00001");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], "00001 | " + dh::rt::format(static_cast<long long>(day(12, 1)), "@d5") + " | prva | 100.00 | 3.00");
    EXPECT_LT(journaltest::linesWith(whole, "prva").size(), 2u);
    EXPECT_EQ(journaltest::linesWith(whole, "kasnije").size(), 0u);
    const auto sums = journaltest::linesWith(whole, "300.00");
    ASSERT_FALSE(sums.empty());
    EXPECT_NE(sums.back().find("300.00 | 0.00"), std::string::npos) << sums.back();
    mastertest::expectStraightRules(whole);

    const dh::report::Document income = print(IspisPrihodi);
    const dh::report::Document expense = print(IspisRashodi);
    for (const auto* d : {&income, &expense}) {
        EXPECT_NEAR(d->pages.at(0).width, 297, 0.5);
        mastertest::expectStraightRules(*d);
    }
    EXPECT_EQ(journaltest::linesWith(income, "Zanatska radnja Pera").size(), 1u);
    EXPECT_EQ(journaltest::linesWith(expense, "Zanatska radnja Pera").size(), 0u);
    EXPECT_EQ(journaltest::linesWith(expense, "prva").size(), 0u);
    EXPECT_EQ(journaltest::linesWith(income, "uplata").size(), 0u);
    EXPECT_EQ(journaltest::linesWith(expense, "uplata").size(), 1u);
    // Row by row the same heights: the first row's amounts of either half.
    auto yOf = [](const dh::report::Document& d, const std::string& text) {
        for (const auto& it : d.pages.at(0).items)
            if (it.kind == dh::report::ItemKind::Text && dh::rt::trim(it.text) == text) return it.y;
        ADD_FAILURE() << text;
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(yOf(income, "200.00"), yOf(expense, "7.00"));
    EXPECT_DOUBLE_EQ(yOf(income, "100.00"), yOf(expense, "3.00"));
    EXPECT_LT(yOf(income, "100.00"), yOf(income, "200.00"));  // entry-number order
}

TEST_F(BookTest, TaxpayerChangedInCompanyDataHeadsTheNextPrint) {
    addTaxpayer(1, "Pera");
    addRow({.rb = 1, .datum = day(10, 1), .amounts = {{&Poslov::UPLATA, 1}}});
    EXPECT_EQ(journaltest::linesWith(print(IspisPrihodi), "Pera").size(), 1u);
    Script s;
    s.window("BrowseFirma", [](WindowView& w) { w.press("&Change"); })
        .window("UpdateFirma", [](WindowView& w) { w.set("Obveznik", "Mika").press("&OK"); })
        .window("BrowseFirma", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseFirma, s);
    const auto& doc = print(IspisPrihodi);
    EXPECT_EQ(journaltest::linesWith(doc, "Pera").size(), 0u);
    EXPECT_EQ(journaltest::linesWith(doc, "Mika").size(), 1u);
}
