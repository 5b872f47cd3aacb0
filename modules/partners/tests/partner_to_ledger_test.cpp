// A partner's way through the library from start to finish: added in the
// partner form (its registration checked against the test's own HTTP
// server), given an entry in a hand-made sub-ledger voucher, the voucher
// assigned its contra account and posted to the general ledger, and the
// partner then found in the balances of the period and among the open
// items, on the engine the environment chooses.
#include <string>

#include "datalib/runtime/globals.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/tests/local_http_server.h"
#include "modules/partners/tests/sal_fixture.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"

using dh::ui::Script;
using dh::ui::WindowView;
using saltest::day;

namespace {

class PartnerToLedgerTest : public SalTest {
protected:
    void SetUp() override {
        SalTest::SetUp();
        dh::rt::IniManager& ini = dh::partnerbook::Library().Ini();
        ini.Update("EInvoice", "BaseAddress", server.baseAddress());
        ini.UpdateNumber("EInvoice", "ConnectTimeout", 1);
        ini.UpdateNumber("EInvoice", "Timeout", 1);
        server.answer(200, R"({"EFakturaRegisteredCompany":true})");
        addSynthetic("204", "Kupci", 1);
        addSynthetic("604", "Prihodi", 0);
        addAnalytic("604", "00001", "Prihodi od prodaje");
        addCostCentre("000000", "Bez mesta");
        exec("INSERT INTO SKKONTA (SKSINT, SINTETIKA, ANALITIKA) VALUES ('204', '204', '00001')");
    }
    partnertest::LocalHttpServer server;
};

}  // namespace

TEST_F(PartnerToLedgerTest, ANewPartnersPostedEntryReachesTheLedgerItsBalanceAndItsOpenItems) {
    // The partner, checked in the e-invoice system before it is saved.
    Script partner;
    partner.window("UpdateNazivi", [](WindowView& w) {
               w.set("ŠIFRA", "321").set("NAZIV", "Novi kupac").set("MAT.BROJ:", "08123456").set("PIB", "101234567");
               w.press("SEF");
           })
        .message("Komitent je registrovan u SEFu.")
        .window("UpdateNazivi", [](WindowView& w) { w.press("&OK"); });
    ASSERT_EQ(driver.run(UpdateNazivi, partner, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(scalar("SELECT NAZIV1 FROM NAZIVI WHERE ANALITIKA = '00321'"), "Novi kupac");

    // The voucher and its one entry for the partner, on a link of its own.
    Script voucher;
    voucher.window("UpdateNalozis", [](WindowView& w) {
        w.set("BROJ:", "000050").set("DATUM:", "10/03/24").set("OPIS:", "Fakture marta").press("&OK");
    });
    ASSERT_EQ(driver.run(UpdateNalozis, voucher, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    Script entries;
    entries.window("BrowseSKPromet", [](WindowView& w) { w.toolbar(dh::ui::TbInsert); })
        .window("UpdateSKpromet", [](WindowView& w) {
            w.set("SINTETIKA:", "204").set("ANALITIKA:", "321").set("VEZA:", "R-1");
        })
        .window("UpdateSKpromet", [](WindowView& w) {
            EXPECT_EQ(w.value("ANALITIKA:"), "00321");
            w.set("DUGUJE", "1200").press("&OK");
        })
        .window("BrowseSKPromet", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.value("SALDO"), "1,200.00");
            w.close();
        });
    driver.run(withVoucher("000050", BrowseSKPromet), entries);
    EXPECT_EQ(number("SELECT DUGUJE FROM NALOZIS WHERE BROJ = '000050'"), 1200);

    // The contra line in the account assignment, then the posting.
    Script post;
    post.window("Kontiraj", [](WindowView& w) {
            EXPECT_EQ(w.value("UKSALDO"), "1,200.00");
            w.press("&Insert");
        })
        .window("UpdateKontiraj", [](WindowView& w) { w.set("SINTETIKA:", "604").set("ANALITIKA:", "1"); })
        .window("UpdateKontiraj", [](WindowView& w) { w.set("POTRAZUJE:", "1200").press("&OK"); })
        .window("Kontiraj", [](WindowView& w) {
            EXPECT_EQ(w.value("UKSALDO"), "0.00");
            w.press("&Close");
        });
    driver.run(withVoucher("000050", PROKNJIZISAL), post);
    EXPECT_TRUE(post.messages().empty());
    EXPECT_EQ(scalar("SELECT PROKNJ FROM NALOZIS WHERE BROJ = '000050'"), "2");
    EXPECT_EQ(number("SELECT SUM(DUGUJE) FROM GKPROMET WHERE VRSTA = 'SAL' AND DOKUMENT = '000050' "
                     "AND SINTETIKA = '204' AND ANALITIKA = '00001'"),
              1200);
    EXPECT_EQ(number("SELECT SUM(POTRAZUJE) FROM GKPROMET WHERE VRSTA = 'SAL' AND DOKUMENT = '000050' "
                     "AND SINTETIKA = '604'"),
              1200);

    // The balances of March on account 204, and the partner's open item.
    OP_SISTEM = "1234567X";  // permanent work-table names, visible to the test's connection
    dh::partnerbook::Sintetika = "204";
    ODDATUMA = day(1, 3);
    DODATUMA = day(31, 3);
    Script balances;
    balances.window("OdrediPeriodS", [](WindowView& w) { w.press("&OK"); })
        .window("STANJA ANALITIČKIH KARTICA (za traženi period)", [&](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 0), "00321");
            EXPECT_EQ(w.cell(0, 1), "Novi kupac");
            EXPECT_EQ(w.value("UKSAL"), "1,200.00");
            const std::string items = dh::rt::clip(OSTAVKE_DAT.get());
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + items), "1");
            EXPECT_EQ(scalar("SELECT ANALITIKA FROM " + items), "00321");
            EXPECT_EQ(dh::rt::clip(scalar("SELECT VEZA FROM " + items)), "R-1");
            EXPECT_EQ(number("SELECT DUGUJE - POTRAZUJE FROM " + items), 1200);
            w.press("&Close");
        });
    driver.run(IzborKomitentaO, balances);
}
