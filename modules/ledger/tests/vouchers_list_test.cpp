// The voucher list and the voucher header form: colours and balance of the
// rows, the posting lock date, the date checks, the restrict rule, and the
// voucher print with a query filter.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/vouchers_fixture.h"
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

}  // namespace
