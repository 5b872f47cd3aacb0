// Take-overs of the invoice form: the lines of a typed dispatch note at the
// first save (amounts, VAT, an article missing from the warehouse), a note
// that does not exist, and the cooperative charge's checks.
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/stock/dispatch.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "modules/invoicing/tests/invoice_form_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

void AddNote(int knjiga, int broj, const std::vector<std::tuple<std::string, double, double, double>>& lines) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_NOTP, ACCESS_OTPSTAV);
        open.MakeUsable();
        NOTP.clear();
        NOTP.KNJIGA = static_cast<int16_t>(knjiga);
        NOTP.BROJ = broj;
        NOTP.SIFRAMAG = "001";
        NOTP.DATUM = dh::rt::today();
        ASSERT_TRUE(dh::billbook::invoice::AddDirectly(*ACCESS_NOTP, NOTP, "NOTP"));
        int recno = 0;
        for (const auto& [art, qty, price, rebate] : lines) {
            OTPS.clear();
            OTPS.KNJIGA = static_cast<int16_t>(knjiga);
            OTPS.BROJ = broj;
            OTPS.RECNO = std::to_string(++recno);
            OTPS.SIFRAMAG = "001";
            OTPS.ARTIKAL = art;
            OTPS.KOLICINA = qty;
            OTPS.CENA = price;
            OTPS.RABAT = rebate;
            ASSERT_TRUE(dh::billbook::invoice::AddDirectly(*ACCESS_OTPSTAV, OTPS, "OTPSTAV"));
        }
    });
}

}  // namespace

TEST_F(InvoiceFormTest, TheLinesOfATypedDispatchNoteComeWithTheNewInvoice) {
    billtest::addArticle({"001", "A01", "JOGURT", "020", 100, "", 0});
    AddNote(2, 234, {{"A01", 10, 5, 10}, {"Z99", 1, 3, 0}});
    Script s;
    s.window("UpdateFAKTURE", [](WindowView& w) {
         EXPECT_FALSE(w.visible("IZABERIOTP"));
         w.set("FAK:KUPAC", "1").set("FAK:BROJ_OTPREM", "02-00234").set("PREUZMI", "1");
     }).window("UpdateFAKTURE", [](WindowView& w) {
        EXPECT_TRUE(w.visible("IZABERIOTP"));
        w.press("&OK");
    });
    s.message("Unete su stavke sa otpremnice.");
    ASSERT_EQ(runForm(dh::ui::InsertRecord, s), dh::ui::RequestCompleted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FPROMET WHERE MAGACIN = '001' AND BROJ = '00001'"), 2);
    EXPECT_EQ(count("SELECT IZNOS FROM FPROMET WHERE ARTIKAL = 'A01'"), 50);
    EXPECT_EQ(count("SELECT IZN_RABATA FROM FPROMET WHERE ARTIKAL = 'A01'"), 5);
    EXPECT_EQ(count("SELECT IZNOS_POREZA FROM FPROMET WHERE ARTIKAL = 'A01'"), 9);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FPROMET WHERE ARTIKAL = 'Z99' AND (NAZIV IS NULL OR NAZIV = '')"), 1)
        << "an article missing from the warehouse gives a line without name";
}

TEST_F(InvoiceFormTest, AMissingDispatchNoteAddsNoLinesAndTheInvoiceIsStored) {
    Script s;
    s.window("UpdateFAKTURE", [](WindowView& w) {
        w.set("FAK:KUPAC", "1").set("FAK:BROJ_OTPREM", "03-00001").set("PREUZMI", "1").press("&OK");
    });
    s.message("Nema otpremnice br. 03-00001");
    ASSERT_EQ(runForm(dh::ui::InsertRecord, s), dh::ui::RequestCompleted);
    EXPECT_EQ(numbers("001"), (std::vector<std::string>{"00001"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM FPROMET"), 0);
}

TEST_F(InvoiceFormTest, ACooperativeChargeNeedsAWarehouseUpTo012AndAnArticle) {
    Script s;
    s.window("UpdateFAKTURE", [](WindowView& w) { w.set("FAK:KUPAC", "1").tab(2).set("FAK:ZAD", "1"); });
    s.window("UpdateFAKTURE", [](WindowView& w) {
        EXPECT_TRUE(w.visible("FAK:SIFRAMAGP"));
        w.press("&OK");
    });
    s.message("Niste uneli za koju se kulturu odnosi zaduženje");
    s.window("UpdateFAKTURE", [](WindowView& w) { w.tab(2).set("FAK:SIFRAMAGP", "99"); });
    s.message("Šifra magacina mora biti manja ili jednaka od 12!");
    s.window("UpdateFAKTURE", [](WindowView& w) { w.cancel(); });
    s.message("Changes will be lost", dh::rt::button::Yes);
    EXPECT_EQ(runForm(dh::ui::InsertRecord, s), dh::ui::RequestCancelled);
    EXPECT_TRUE(numbers("001").empty());
}
