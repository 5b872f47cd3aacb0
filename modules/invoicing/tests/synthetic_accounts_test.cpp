// The invoicing library's synthetic-account windows: every account or only
// those with a sub-ledger (all red), the code written with three digits and
// fixed on change, F2 printing the whole chart, and a list opened for
// viewing that opens no form.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/scoped.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

class SyntheticAccountsTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        billtest::inThread([] {
            dh::db::OpenTables open(ACCESS_SINTETIK);
            for (auto [code, name, model] : {std::tuple{"204", "Kupci u zemlji", 1}, std::tuple{"435", "Dobavljaci", 1}}) {
                SIN.clear();
                SIN.SINTETIKA = code;
                SIN.NAZIV = name;
                SIN.MODEL = static_cast<uint8_t>(model);
                EXPECT_EQ(ACCESS_SINTETIK->Insert(), 0);
            }
        });
    }
};

TEST_F(SyntheticAccountsTest, TheSubLedgerListShowsOnlyItsAccountsAllRed) {
    Script all;
    all.window("BrowseSintetike", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "SINTETIČKA KONTA");
        ASSERT_EQ(w.rows().size(), 4u);
        EXPECT_EQ(w.cell(0, 0), "101");
        EXPECT_EQ(w.colors(0).text, dh::ui::kDefaultColor);
        EXPECT_EQ(w.colors(2).text, 255);
        w.close();
    });
    EXPECT_EQ(driver.run(bb::BrowseSintetike, all, dh::ui::SelectRecord), dh::ui::RequestCancelled);
    std::string picked;
    Script sal;
    sal.window("BrowseSintetikeSAL", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZABERI SINTETIČKI KONTO");
        ASSERT_EQ(w.rows().size(), 2u);
        for (int r = 0; r < 2; ++r) EXPECT_EQ(w.colors(r).text, 255);
        w.choose(1).press("&Select");
    });
    EXPECT_EQ(driver.run([&] { bb::BrowseSintetikeSAL(); picked = SIN.SINTETIKA.clipped(); }, sal,
                         dh::ui::SelectRecord),
              dh::ui::RequestCompleted);
    EXPECT_EQ(picked, "435");
}

TEST_F(SyntheticAccountsTest, TheFormWritesThreeDigitsAndKeepsTheCodeOnChange) {
    Script s;
    s.window("BrowseSintetikeSAL", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateSintetikeSAL", [](WindowView& w) {
            w.set("SIN:SINTETIKA", "7").set("SIN:NAZIV", "Sedam").set("Knjiga analitika:", "1").press("&OK");
        })
        .window("BrowseSintetikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 0), "007");
            w.choose(0).press("&Change");
        })
        .window("UpdateSintetikeSAL", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            EXPECT_FALSE(w.enabled("SIN:SINTETIKA"));
            w.set("SIN:NAZIV", "Sedmi").press("&OK");
        })
        .window("BrowseSintetikeSAL", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseSintetikeSAL, s);
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_SINTETIK);
        SIN.SINTETIKA = "007";
        ASSERT_EQ(ACCESS_SINTETIK->TryFetch(SIN.PO_SINT), 0);
        EXPECT_EQ(SIN.NAZIV.clipped(), "Sedmi");
        EXPECT_EQ(SIN.MODEL, 1);
    });
}

// F2 prints every account, whatever the list shows; the list keeps the focus.
TEST_F(SyntheticAccountsTest, F2PrintsTheWholeChart) {
    Script s;
    s.window("BrowseSintetikeSAL", [](WindowView& w) { w.key(dh::ui::key::F2); })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("BrowseSintetikeSAL", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseSintetikeSAL, s, dh::ui::SelectRecord);
    ASSERT_EQ(driver.reports.size(), 1u);
    const std::string text = dh::testing::reportText(driver.reports[0]);
    for (const char* shown : {"KONTNI PLAN", "SINTETIČKA KONTA", "Konto 132", "Kupci u zemlji", "Dobavljaci", "Glavna 1"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

TEST_F(SyntheticAccountsTest, AListOpenedForViewingOpensNoForm) {
    Script s;
    s.window("BrowseSintetike", [](WindowView& w) { w.press("&View"); })
        .window("BrowseSintetike", [](WindowView& w) { w.close(); });
    EXPECT_EQ(driver.run(bb::BrowseSintetike, s, dh::ui::ViewRecord), dh::ui::RequestCompleted);
}
