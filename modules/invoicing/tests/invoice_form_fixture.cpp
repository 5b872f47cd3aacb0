// The invoice-form tests' company and helpers. See invoice_form_fixture.h.
#include "modules/invoicing/tests/invoice_form_fixture.h"

#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

namespace {

// Clears an invoice header or line buffer and sets the key of invoice
// mag/broj of kind F.
template <class Record>
void ClearWithKey(Record& r, const std::string& mag, const std::string& broj) {
    r.clear();
    r.MAGACIN = mag;
    r.VRSTAKNJIZ = "F";
    r.BROJ = broj;
}

}  // namespace

void InvoiceFormTest::SetUp() {
    BillbookTest::SetUp();
    RAD_GOD = dh::rt::year(dh::rt::today());
    ZDATUM = dh::rt::date(1, 5, RAD_GOD.get());
    ZIRORAC1 = "160-1";
    dh::billbook::BCODE = 0;
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_SINTETIK, ACCESS_NAZIVI, ACCESS_TIPEVID, ACCESS_RACUNI, ACCESS_YLOG,
                                ACCESS_FAKTURE, ACCESS_FPROMET);
        SIN.clear();
        SIN.SINTETIKA = "204";
        SIN.NAZIV = "Kupci";
        SIN.MODEL = 1;
        EXPECT_EQ(ACCESS_SINTETIK->Insert(), 0);
        for (const char* code : {"00001", "00002"}) {
            NAZ.clear();
            NAZ.ANALITIKA = code;
            NAZ.NAZIV1 = std::string("Kupac ") + code;
            if (std::string(code) == "00002") {
                NAZ.BCODE = "12345";
                NAZ.CRF = 1;
                NAZ.BROJUGOVORA = "UG-7";
                NAZ.NAPOMENA = "RUTA 5";
            }
            EXPECT_EQ(ACCESS_NAZIVI->Insert(), 0);
        }
        for (int t : {2, 3}) {
            TIP.clear();
            TIP.TIP = static_cast<int16_t>(t);
            TIP.NAZIV = "Promet " + std::to_string(t);
            EXPECT_EQ(ACCESS_TIPEVID->Insert(), 0);
        }
        RAC.clear();
        RAC.RACUN = "160-1";
        EXPECT_EQ(ACCESS_RACUNI->Insert(), 0);
        EXPECT_EQ(open.MakeUsable(), 0);
    });
}

void InvoiceFormTest::TearDown() {
    GLO_LIMIT = 0;
    BillbookTest::TearDown();
}

int InvoiceFormTest::runForm(int request, dh::ui::Script& s, const std::string& mag, const std::string& broj) {
    return driver.run(
        [&] {
            dh::db::OpenTables open(RELATE_FAKTURE);
            ClearWithKey(FAK, mag, broj);
            if (!broj.empty()) ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU);
            dh::billbook::UpdateFAKTURE();
        },
        s, request);
}

std::vector<std::string> InvoiceFormTest::numbers(const std::string& mag) {
    std::vector<std::string> out;
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        FAK.clear();
        FAK.MAGACIN = mag;
        FAK.VRSTAKNJIZ = "F";
        ACCESS_FAKTURE->Set(FAK.PO_BROJU);
        while (ACCESS_FAKTURE->TryNext() == 0 && FAK.MAGACIN.clipped() == mag && FAK.VRSTAKNJIZ.clipped() == "F")
            out.push_back(FAK.BROJ.clipped());
    });
    return out;
}

std::string InvoiceFormTest::field(const std::string& mag, const std::string& broj, const std::string& column) {
    std::string out;
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        ClearWithKey(FAK, mag, broj);
        if (ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU) != 0) return;
        for (dh::db::Field* f : FAK.fields())
            if (f->name() == column) out = dh::rt::trim(f->text());
    });
    return out;
}

long InvoiceFormTest::count(const std::string& sql) {
    long n = 0;
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_YLOG, ACCESS_FPROMET);
        open.MakeUsable();
        n = static_cast<long>(dh::db::SelectNumber(*ACCESS_FAKTURE, sql));
    });
    return n;
}

void InvoiceFormTest::addInvoice(const std::string& mag, const std::string& broj, int32_t datum, int state,
                                 const std::function<void()>& more) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        ClearWithKey(FAK, mag, broj);
        FAK.DATUM = datum;
        FAK.DATUM_NAR = datum;
        FAK.VALUTA = datum;
        FAK.KONTO = "204";
        FAK.KUPAC = "00001";
        FAK.POREZ = "Ima";
        FAK.LASTUSER = 2;
        FAK.RACUN = "160-1";
        FAK.NAPOMENA = ".";
        FAK.TM = "000000";
        FAK.PROKNJIZENO = static_cast<uint8_t>(state);
        if (more) more();
        EXPECT_EQ(ACCESS_FAKTURE->Insert(), 0);
    });
}

void InvoiceFormTest::addLine(const std::string& mag, const std::string& broj, const std::string& rbr,
                              const std::string& art, double kolicina, double cena) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FPROMET);
        ClearWithKey(FPR, mag, broj);
        FPR.RBR = rbr;
        FPR.ARTIKAL = art;
        FPR.KOLICINA = kolicina;
        FPR.FAK_CENA = cena;
        FPR.IZNOS = kolicina * cena;
        FPR.STOPA = 20;
        FPR.IZNOS_POREZA = kolicina * cena * 0.2;
        FPR.IDPDV = 2;
        EXPECT_EQ(dh::billbook::invoice::AddDirectly(*ACCESS_FPROMET, FPR, "FPROMET"), true);
    });
}
