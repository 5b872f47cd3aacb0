// Take-overs of the invoice form: the lines of a typed dispatch note at the
// first save (amounts, VAT, an article missing from the warehouse), a note
// that does not exist, and the cooperative charge's checks.
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoice_aux/print_texts.h"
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

TEST_F(InvoiceFormTest, TheReferenceListShowsEveryReferenceOfTheInvoiceWithTotalsAndTheOriginStatement) {
    addInvoice("001", "00001", dh::rt::today(), 0, [] { FAK.MODEL = 7; });
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_FAKREF, ACCESS_FIZJAVA);
        ASSERT_EQ(open.MakeUsable(), 0);
        for (int i = 1; i <= 3; ++i) {
            FR.clear();
            FR.MAGACIN = "001";
            FR.VRSTAKNJIZ = "F";
            FR.BROJ = i == 3 ? "00002" : "00001";  // the third belongs to another invoice
            FR.BROJREFERENCE = std::to_string(i) + "-001-2026";
            FR.PDV1 = 1.5 * i;
            FR.PDV2 = 10 * i;
            FR.IZNOS = 100 * i;
            ASSERT_TRUE(dh::billbook::invoice::AddDirectly(*ACCESS_FAKREF, FR, "FAKREF"));
        }
        FIZ.clear();
        FIZ.SIFRA = 7;
        FIZ.PRVIRED = "Roba je poreklom iz Srbije.";
        FIZ.DRUGIRED = "Izvoznik.";
        ASSERT_EQ(ACCESS_FIZJAVA->Insert(), 0);
    });
    Script s;
    s.window("UpdateFAKTURE", [](WindowView& w) {
        EXPECT_EQ(w.value("FIZJAVA1"), "Roba je poreklom iz Srbije.");
        EXPECT_EQ(w.value("FIZJAVA2"), "Izvoznik.");
        w.tab(5);
        const auto rows = w.rows("REFERENCE");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1][0], "2-001-2026");
        EXPECT_EQ(w.value("UKUPNOPDV1"), "4.50");
        EXPECT_EQ(w.value("UKUPNOPDV2"), "30.00");
        EXPECT_EQ(w.value("UKUPNOIZNOS"), "300.00");
        w.press("&Cancel");
    });
    runForm(dh::ui::ChangeRecord, s, "001", "00001");
}
