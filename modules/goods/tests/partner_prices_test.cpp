// Partner prices of an article on both engines: the list shows the article's
// own warehouse only, a typed partner code is written with five digits, and
// a missing partner opens the partner list.
#include <gtest/gtest.h>

#include <string>

#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/receivers.h"
#include "modules/goods/partner_prices.h"
#include "modules/goods/tests/price_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/rt/threads.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

// Partner 00007 "Kupac Sedam"; article A1 in "001" and "002", with a price
// for partner 00007 in "002".
class PartnerPricesTest : public PriceListTest {
protected:
    void SetUp() override {
        PriceListTest::SetUp();
        add({"001", "002"}, {{.mag = "001", .art = "A1", .veliko = 100}, {.mag = "002", .art = "A1", .veliko = 100}});
        dh::rt::startThread([] {
            dh::db::OpenTables open(ACCESS_NAZIVI, ACCESS_ARTKOMIT);
            ASSERT_EQ(open.MakeUsable(), 0);  // ARTKOMIT exists for the row below
            NAZ.clear();
            NAZ.ANALITIKA = "00007";
            NAZ.NAZIV1 = "Kupac Sedam";
            ASSERT_EQ(ACCESS_NAZIVI->Insert(), 0);
        }).join();
        conn->execute("INSERT INTO ARTKOMIT (SIFRAMAG, ARTIKAL, ANALITIKA, CENA, CENAEUR, RABAT) "
                      "VALUES ('002', 'A1', '00007', 50, 0, 0)");
    }
    // Runs the list for article A1 of "001".
    void runList(Script& s) {
        driver.run(
            [] {
                dh::db::OpenTables open(ACCESS_ARTIKLI);
                ART.SIFRAMAG = "001";
                ART.ARTIKAL = "A1";
                ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU);
                ArtCenePoKomit();
            },
            s);
    }
};

}  // namespace

TEST_F(PartnerPricesTest, APriceIsEnteredForAPartnerWithItsCodeWrittenInFull) {
    Script s;
    s.window("ArtCenePoKomit",
             [](WindowView& w) {
                 EXPECT_EQ(w.caption(), "POSEBNE CENE ZA KOMITENTE");
                 EXPECT_TRUE(w.rows().empty()) << "the price of warehouse 002 is not listed";
                 EXPECT_FALSE(w.enabled("&ISPIS"));
                 w.press("&Insert");
             })
        .window("UpdateARTKOMIT", [](WindowView& w) { w.set("ARTK:ANALITIKA", "7").set("ARTK:CENAEUR", "1.2500").press("&OK"); })
        .window("ArtCenePoKomit",
                [](WindowView& w) {
                    ASSERT_EQ(w.rows().size(), 1u);
                    EXPECT_EQ(dh::rt::trim(w.cell(0, 0)), "00007");
                    EXPECT_EQ(dh::rt::trim(w.cell(0, 1)), "Kupac Sedam");
                    EXPECT_EQ(dh::rt::trim(w.cell(0, 2)), "") << "a zero discount shows blank";
                    EXPECT_EQ(dh::rt::trim(w.cell(0, 4)), "0.00");
                    w.press("&Insert");
                })
        .window("UpdateARTKOMIT", [](WindowView& w) { w.set("ARTK:ANALITIKA", "8"); })
        .window("BrowseNazivi", [](WindowView& w) { w.cancel(); })
        .window("UpdateARTKOMIT", [](WindowView& w) { w.press("&Cancel"); })
        .message("Are you sure", dh::rt::button::Yes)
        .window("ArtCenePoKomit", [](WindowView& w) { w.press("&Close"); });
    runList(s);
    auto cur = conn->query("SELECT COUNT(*) FROM ARTKOMIT WHERE SIFRAMAG = '001' AND ARTIKAL = 'A1' AND ANALITIKA = '00007'");
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(std::get<int64_t>(cur->value(0)), 1);
}
