// The voucher list and the voucher header form: colours and balance of the
// rows, the posting lock date, the date checks, the restrict rule, and the
// voucher print with a query filter.
#include <gtest/gtest.h>

#include <algorithm>

#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/vouchers_fixture.h"
#include "platform/report/fonts.h"
#include "platform/rt/picture.h"
#include "platform/ui/model.h"

using namespace dh::ui;
using namespace vouchertest;

namespace {

class VoucherListTest : public VouchersTest {};

TEST_F(VoucherListTest, RowsAreColouredByBalanceAndLockDate) {
    setLockDate(day(1, 2));
    addVoucher("1", day(10, 3), 100.00, 99.99);   // red, DELETE.ICO, balance 0.01
    addVoucher("2", day(10, 1), 100.00, 100.00);  // grey (before the lock date), MARK.ICO
    addVoucher("3", day(10, 3), 100.00, 100.004); // normal colours, DELETE.ICO
    addVoucher("4", day(10, 3), 5, 5, "SAL");     // another kind: not listed
    Script s;
    s.window("FINNalozi", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "KNJIŽENJE");
        ASSERT_EQ(w.rows().size(), 3u);
        const auto& rows = w.list().rows;
        EXPECT_EQ(w.cell(0, 5), "0.01");
        EXPECT_EQ(rows[0].colors.text, kRed);
        EXPECT_EQ(rows[0].icons[6], "DELETE.ICO");
        EXPECT_EQ(w.cell(1, 5), "");
        EXPECT_EQ(rows[1].colors.text, kGrey);
        EXPECT_EQ(rows[1].icons[6], "MARK.ICO");
        EXPECT_EQ(rows[2].colors.text, kDefaultColor);
        EXPECT_EQ(rows[2].icons[6], "DELETE.ICO");
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(FINNalozi, s), RequestCompleted);
}

TEST_F(VoucherListTest, LockedVoucherGetsNoLinesAndCannotBeOpenedOrDeleted) {
    setLockDate(day(1, 2));
    addVoucher("1", day(10, 1));
    Script s;
    s.window("FINNalozi", [](WindowView& w) { w.press("&STAVKE NALOGA       (F5)"); })
        .message("ZABRANJENO JE KNJIŽENJE PRE ")
        .window("FINNalozi", [](WindowView& w) { w.press("&Change"); })
        .message("ZABRANJENO JE KNJIŽENJE PRE ")
        .window("FINNalozi", [](WindowView& w) { w.press("&Delete"); })
        .message("ZABRANJENO JE KNJIŽENJE PRE ")
        .window("FINNalozi", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    driver.run(FINNalozi, s);
    EXPECT_TRUE(voucher("1").found);
}

TEST_F(VoucherListTest, MissingLockRowLocksThePreviousYear) {
    addVoucher("1", day(31, 12, 2023));
    Script s;
    s.window("FINNalozi", [](WindowView& w) {
         EXPECT_EQ(w.list().rows[0].colors.text, kGrey);
         w.press("&STAVKE NALOGA       (F5)");
     })
        .message("ZABRANJENO JE KNJIŽENJE PRE " + dh::rt::format(static_cast<long long>(day(1, 1)), "@D5"))
        .window("FINNalozi", [](WindowView& w) { w.press("&Close"); });
    driver.run(FINNalozi, s);
}

TEST_F(VoucherListTest, EmptyListDisablesLineButtonsAndANewVoucherNeedsAValidDate) {
    setLockDate(day(1, 2));
    Script s;
    s.window("FINNalozi", [](WindowView& w) {
         EXPECT_FALSE(w.enabled("&STAVKE NALOGA       (F5)"));
         EXPECT_FALSE(w.enabled("&VIDI STAVKE"));
         w.press("&Insert");
     })
        .window("UpdateNaloga", [](WindowView& w) { w.set("NALOG:", "7").press("&OK"); })
        .message("Godina datuma i radna godina nisu iste!")
        .message("ZABRANJENO JE KNJIŽENJE PRE ")
        .window("UpdateNaloga", [](WindowView& w) {
            EXPECT_EQ(w.value("NALOG:"), "7");
            w.set("DATUM:", "10.03.2024").set("OPIS:", "Plate").press("&OK");
        })
        .window("FINNalozi", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_TRUE(w.enabled("&STAVKE NALOGA       (F5)"));
            w.press("&Change");
        })
        .window("UpdateNaloga", [](WindowView& w) {
            EXPECT_FALSE(w.enabled("NALOG:"));
            w.press("&Cancel");
        })
        .window("FINNalozi", [](WindowView& w) { w.press("&Close"); });
    driver.run(FINNalozi, s);
    Voucher v = voucher("7");
    ASSERT_TRUE(v.found);
    EXPECT_EQ(v.datum, day(10, 3));
    EXPECT_EQ(v.opis, "Plate");
}

TEST_F(VoucherListTest, DateInTheNextYearBringsBothWarnings) {
    addVoucher("1", day(10, 3));
    Script s;
    s.window("FINNalozi", [](WindowView& w) { w.press("&Change"); })
        .window("UpdateNaloga", [](WindowView& w) { w.set("DATUM:", "10.03.2099"); })
        .message("Godina datuma i radna godina nisu iste!")
        .message("Uneti datum je u budućnosti!")
        .window("UpdateNaloga", [](WindowView& w) { w.press("&Cancel"); })
        .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
        .window("FINNalozi", [](WindowView& w) { w.press("&Close"); });
    driver.run(FINNalozi, s);
}

TEST_F(VoucherListTest, VoucherWithLinesCannotBeDeletedAndDuplicateNumberIsRefused) {
    addVoucher("1", day(10, 3));
    addLine("1", "021", "00001", day(10, 3), 1, 0);
    Script s;
    s.window("FINNalozi", [](WindowView& w) { w.press("&Delete"); })
        .message("Are you sure you want to delete the highlighted record?", static_cast<int>(dh::rt::button::Yes))
        .message("This record is referenced from the file")
        .window("FINNalozi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateNaloga", [](WindowView& w) {
            w.set("NALOG:", "1").set("DATUM:", "11.03.2024").press("&OK");
        })
        .message("Adding this record creates a duplicate entry")
        .window("UpdateNaloga", [](WindowView& w) { w.press("&Cancel"); })
        .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
        .window("FINNalozi", [](WindowView& w) { w.press("&Close"); });
    driver.run(FINNalozi, s);
    EXPECT_TRUE(voucher("1").found);
}

TEST_F(VoucherListTest, ViewOnlyListOpensNoForm) {
    addVoucher("1", day(10, 3));
    Script s;
    s.window("FINNalozi", [](WindowView& w) {
        EXPECT_FALSE(w.visible("&Insert"));
        EXPECT_FALSE(w.visible("&Change"));
        w.press("&View").press("&Close");
    });
    driver.run([] { CallProcedure(FINNalozi, ViewRecord); }, s);
}

TEST_F(VoucherListTest, PrintAppliesAndClearsTheQueryFilter) {
    mastertest::addSynthetic("021", "Zemljište");
    mastertest::addAnalytic("021", "00001", "Zemljište");
    addVoucher("1", day(10, 3));
    addLine("1", "021", "00001", day(10, 3), 70, 0);
    addLine("1", "999", "00009", day(11, 3), 0, 30);  // no analytic account: a blank name
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("nalog.pdf"));
    QUERYRESULT = "GKP:DUGUJE > 50";
    driver.run(withVoucher("1", IspisNaloga), s);
    EXPECT_TRUE(QUERYRESULT.blank());
    std::string text = driver.lastReportText();
    EXPECT_NE(text.find("70.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("30.00"), std::string::npos) << text;
    // Without a filter both lines print; unbalanced totals print as they are.
    Script all;
    all.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("nalog.pdf"));
    driver.run(withVoucher("1", IspisNaloga), all);
    text = driver.lastReportText();
    EXPECT_NE(text.find("30.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Kontrolisao:"), std::string::npos) << text;
    EXPECT_NE(text.find("Strana"), std::string::npos) << text;
}

// The printed voucher's rules: straight; a rule between every two column
// titles; in a line's row a rule on each side of every value, running the
// row's full height, and the widest amount and a long account name in
// capitals inside their columns; a signature line under each caption.
TEST_F(VoucherListTest, PrintedVoucherRulesFrameItsColumns) {
    using dh::report::Item;
    using dh::report::ItemKind;
    mastertest::addSynthetic("021", "Zemljište");
    const std::string longName = "OSTALA POTRAŽIVANJA OD ZAPOSLENIH ZA AKONTACIJE PL";
    mastertest::addAnalytic("021", "00001", longName);
    addVoucher("1", day(10, 3));
    addLine("1", "021", "00001", day(10, 3), 99999999999.99, 0);
    Script s;
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("nalog.pdf"));
    driver.run(withVoucher("1", IspisNaloga), s);
    const dh::report::Document& doc = driver.lastReport();
    ASSERT_EQ(doc.pages.size(), 1u);
    mastertest::expectStraightRules(doc);
    const auto& items = doc.pages[0].items;
    auto textItem = [&](const std::string& t) -> const Item& {
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const Item& i) { return i.kind == ItemKind::Text && i.text == t; });
        EXPECT_NE(it, items.end()) << t;
        static const Item none;
        return it == items.end() ? none : *it;
    };
    // x of the vertical rules that cross the height y.
    auto rulesAcross = [&](double y) {
        std::vector<double> xs;
        for (const Item& i : items)
            if (i.kind == ItemKind::Line && i.w == 0 && std::min(i.y, i.y + i.h) <= y && std::max(i.y, i.y + i.h) >= y)
                xs.push_back(i.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    };

    const char* titles[] = {"KONTO", "DATUM", "OPIS", "DUGUJE", "POTRAŽUJE", "NAZIV KONTA"};
    const std::vector<double> headerRules = rulesAcross(textItem("KONTO").y + 1);
    ASSERT_EQ(headerRules.size(), 5u);
    for (int i = 0; i + 1 < 6; ++i) {
        EXPECT_LT(textItem(titles[i]).textX, headerRules[i]) << titles[i];
        EXPECT_GT(textItem(titles[i + 1]).textX, headerRules[i]) << titles[i + 1];
    }

    // The row's values: each between two neighbouring rules, not cut by one.
    const Item& amount = textItem("99,999,999,999.99");
    const Item& name = textItem(longName);
    const std::vector<double> rowRules = rulesAcross(amount.y + 0.5);
    ASSERT_EQ(rowRules.size(), 7u);  // both edges and the five column rules
    for (const Item* v : {&amount, &name, &textItem("021"), &textItem("00001")}) {
        auto right = std::upper_bound(rowRules.begin(), rowRules.end(), v->textX);
        ASSERT_NE(right, rowRules.begin()) << v->text;
        ASSERT_NE(right, rowRules.end()) << v->text;
        EXPECT_LE(v->x + v->w, *right) << v->text;
        EXPECT_LE(v->textX + dh::report::textWidth(v->text, v->font), *right) << v->text;
    }
    for (const Item& i : items)
        if (i.kind == ItemKind::Line && i.w == 0 && i.y <= amount.y + 0.5 && i.y + i.h >= amount.y + 0.5)
            EXPECT_GE(i.h, 4) << "a row rule shorter than its row at x " << i.x;

    for (const char* caption : {"Sastavio:", "Kontrolisao:"}) {
        const Item& c = textItem(caption);
        const bool signed_ = std::any_of(items.begin(), items.end(), [&](const Item& i) {
            return i.kind == ItemKind::Line && i.h == 0 && i.y > c.y && i.y < c.y + 15 && i.x <= c.textX &&
                   i.x + i.w >= c.textX + 30;
        });
        EXPECT_TRUE(signed_) << "no signature line under " << caption;
    }
}

}  // namespace
