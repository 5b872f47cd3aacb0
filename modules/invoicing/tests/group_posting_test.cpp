// The group posting of shop invoices GrupnoKnjF: the invoices of an account
// dated within the period are posted one after the other; one that fails is
// rolled back on its own, the others stay posted, and the failures are
// listed at the end with their reasons; Cancel stops the run between two
// invoices.
#include <gtest/gtest.h>

#include <string>

#include "datalib/runtime/globals.h"
#include "modules/invoicing/posting/group_posting.h"
#include "modules/invoicing/tests/shop_posting_fixture.h"
#include "platform/testing/testdb.h"

namespace {

// Invoices 00045 to 00047 of account 202 in March and 00048 in April.
void addInvoices() {
    for (auto [broj, datum] : {std::pair{"00045", shoptest::day(1, 3)}, std::pair{"00046", shoptest::day(15, 3)},
                               std::pair{"00047", shoptest::day(31, 3)}, std::pair{"00048", shoptest::day(1, 4)}}) {
        shoptest::ExampleOptions o;
        o.broj = broj;
        o.datum = datum;
        shoptest::addExampleInvoice(o);
    }
}

}  // namespace

class GroupPostingTest : public ShopPostingTest {
protected:
    void SetUp() override {
        ShopPostingTest::SetUp();
        ODDATUMA = shoptest::day(1, 3);
        DODATUMA = shoptest::day(31, 3);
        dh::billbook::SINTETIKA = "";
    }
    // Makes every partner row of invoice `broj` fail in the database.
    void failPartnerRowsOf(const std::string& broj) {
        if (dh::testing::engine() == dh::db::EngineKind::SQLite) {
            execSql("CREATE TRIGGER dh_fail_invoice BEFORE INSERT ON SKPROMET WHEN NEW.NALOG = 'F" + broj +
                    "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        } else {
            execSql("CREATE OR REPLACE FUNCTION dh_fail_invoice() RETURNS trigger AS $$ BEGIN IF NEW.NALOG = 'F" +
                    broj + "' THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
            execSql("CREATE TRIGGER dh_fail_invoice BEFORE INSERT ON SKPROMET FOR EACH ROW EXECUTE FUNCTION "
                    "dh_fail_invoice()");
        }
    }
    std::vector<std::string> states() {
        return shoptest::rows("SELECT BROJ, PROKNJIZENO FROM FAKTURE ORDER BY BROJ");
    }
};

TEST_F(GroupPostingTest, PostsThePeriodAndListsTheInvoicesThatFailed) {
    addInvoices();
    // The partner table must exist before the trigger is put on it.
    ASSERT_EQ(post(0, "2", "001", "00048"), 0);
    execSql("UPDATE FAKTURE SET PROKNJIZENO = 0");
    execSql("DELETE FROM SKPROMET");
    failPartnerRowsOf("00046");
    dh::ui::Script s;
    s.window("GrupnoKnjF", [](dh::ui::WindowView& w) { w.set("KONTO:", "202").press("&OK"); })
        .message("Transaction Error", 0)
        .message("Nisu proknjižene fakture", 0);
    driver.run(dh::billbook::GrupnoKnjF, s);
    EXPECT_EQ(states(), (std::vector<std::string>{"00045|2", "00046|0", "00047|2", "00048|0"}));
    const auto messages = s.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].text.find("Nisu proknjižene fakture:|001-2-00046: Transaction Error - "), std::string::npos)
        << messages[1].text;
    EXPECT_NE(messages[1].text.find(" #016 "), std::string::npos) << messages[1].text;
    // The failed invoice kept nothing; the others their rows.
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM GKPROMET WHERE DOKUMENT = '200046'"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM SKPROMET WHERE NALOG IN ('F00045', 'F00047')"), 4);
    // The account stays for the next use of the dialog.
    EXPECT_EQ(dh::billbook::SINTETIKA.clip(), "202");
}

TEST_F(GroupPostingTest, CancelStopsBetweenInvoices) {
    addInvoices();
    dh::ui::Script s;
    s.window("GrupnoKnjF", [](dh::ui::WindowView& w) { w.set("KONTO:", "202").press("&OK"); })
        .window("GrupnoKnjFProgress",
                [](dh::ui::WindowView& w) {
                    if (w.value("PERCENT") == "33%") w.press("&Cancel");
                })
        .message("Knjiženje je prekinuto: proknjiženo 1 od 3 faktura.", 0);
    driver.run(dh::billbook::GrupnoKnjF, s);
    EXPECT_EQ(states(), (std::vector<std::string>{"00045|2", "00046|0", "00047|0", "00048|0"}));
}

TEST_F(GroupPostingTest, PeriodBoundsAndAccountSelect) {
    addInvoices();
    execSql("UPDATE FAKTURE SET KONTO = '203' WHERE BROJ = '00046'");
    ODDATUMA = shoptest::day(31, 3);
    DODATUMA = shoptest::day(1, 4);
    dh::ui::Script s;
    s.window("GrupnoKnjF", [](dh::ui::WindowView& w) { w.set("KONTO:", "202").press("&OK"); });
    driver.run(dh::billbook::GrupnoKnjF, s);
    EXPECT_EQ(states(), (std::vector<std::string>{"00045|0", "00046|0", "00047|2", "00048|2"}));
    EXPECT_TRUE(s.messages().empty());
}

TEST_F(GroupPostingTest, CancelInTheDialogPostsNothing) {
    addInvoices();
    dh::ui::Script s;
    s.window("GrupnoKnjF", [](dh::ui::WindowView& w) { w.set("KONTO:", "202").press("&Cancel"); });
    driver.run(dh::billbook::GrupnoKnjF, s);
    EXPECT_EQ(states(), (std::vector<std::string>{"00045|0", "00046|0", "00047|0", "00048|0"}));
}
