// The voucher list opened view-only withholds only what the ledger's lists
// withhold in view mode (insert, change, delete and the record form): the
// posting list, the voucher print and the line view still open.
#include <gtest/gtest.h>

#include <string>

#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/vouchers_fixture.h"
#include "platform/ui/model.h"

using namespace dh::ui;
using namespace vouchertest;

namespace {

class VoucherViewModeTest : public VouchersTest {};

TEST_F(VoucherViewModeTest, ViewOnlyListStillOpensLinesPrintAndLineView) {
    addVoucher("1", day(10, 3), 10, 10);
    addLine("1", "021", "00001", day(10, 3), 10, 0);
    Script s;
    s.window("FINNalozi", [](WindowView& w) {
         EXPECT_FALSE(w.visible("&Insert"));
         EXPECT_FALSE(w.visible("&Change"));
         EXPECT_FALSE(w.visible("&Delete"));
         w.press("&View");  // the form stays withheld: no window opens
         w.key(key::F5);
     })
        .window("BrowseGKPROMETByGKP:PO_DOKUM", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        })
        .window("FINNalozi", [](WindowView& w) { w.key(key::F2); })
        .window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("nalog.pdf"))
        .window("FINNalozi", [](WindowView& w) { w.press("&VIDI STAVKE"); })
        .window("StavkeNaloga", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        })
        .window("FINNalozi", [](WindowView& w) { w.press("&Close"); });
    driver.run([] { CallProcedure(FINNalozi, ViewRecord); }, s);
    EXPECT_NE(driver.lastReportText().find("NALOG BR."), std::string::npos);
}

}  // namespace
