#include "modules/invoicing/tests/posting_fixture.h"

#include <algorithm>

#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

namespace posttest {

void insertBuffer(dh::db::FileManager& fm) {
    ASSERT_EQ(fm.MakeUsable(), 0);
    std::string cols, marks;
    dh::db::Params params;
    for (const auto* f : fm.Record().fields()) {
        cols += (cols.empty() ? "" : ", ") + f->column();
        marks += marks.empty() ? "?" : ", ?";
        params.push_back(f->toSql());
    }
    dh::db::Execute(fm, "INSERT INTO " + fm.Record().label() + " (" + cols + ") VALUES (" + marks + ")", params);
}

void setWarehouse(const std::string& code, const std::string& basis, const std::string& name,
                  const std::string& synthetic, const std::string& analytic) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_MAGACINI);
        ASSERT_EQ(open.MakeUsable(), 0);
        dh::db::Execute(*ACCESS_MAGACINI,
                        "UPDATE MAGACINI SET VRSTACENA = ?, NAZIV = ?, SINTETIKA = ?, ANALITIKA = ?, OPSTINA = '07' "
                        "WHERE SIFRA = ?",
                        {basis, name, synthetic, analytic, code});
    });
}

void addArticle(const std::string& mag, const std::string& code, const std::string& name, const std::string& tariff) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_ARTIKLI);
        ART.clear();
        ART.SIFRAMAG = mag;
        ART.ARTIKAL = code;
        ART.NAZIV = name;
        ART.TARIFA = tariff;
        ART.BARCODE = code;
        ART.JEDMERE = "kom";
        insertBuffer(*ACCESS_ARTIKLI);
    });
}

void addStock(const std::string& mag, const std::string& article, const std::string& dugpot, double qty, double price,
              int32_t date, const std::string& nalog, const std::string& kind) {
    static int counter = 0;
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_RMPROMET);
        RMP.clear();
        RMP.SIFRAMAG = mag;
        RMP.ARTIKAL = article;
        RMP.VRSTAKNJIZ = kind;
        RMP.NALOG = nalog;
        RMP.DATUM = date;
        RMP.DUGPOT = dugpot;
        RMP.KOLICINA = qty;
        RMP.CENA = price;
        RMP.IZNOS = qty * price;
        const bool in = dugpot == "D";
        RMP.ULAZ = in ? qty : 0;
        RMP.IZLAZ = in ? 0 : qty;
        RMP.DUGUJE = in ? qty * price : 0;
        RMP.POTRAZUJE = in ? 0 : qty * price;
        RMP.TM = "000000";
        RMP.RECNO = "test" + std::to_string(++counter);
        insertBuffer(*ACCESS_RMPROMET);
    });
}

void addInvoice(const Invoice& i) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        FAK.clear();
        FAK.MAGACIN = i.mag;
        FAK.VRSTAKNJIZ = i.kind;
        FAK.BROJ = i.broj;
        FAK.DATUM = i.datum;
        FAK.VALUTA = i.datum + i.rok;
        FAK.ROK_PLACANJA = static_cast<int16_t>(i.rok);
        FAK.KONTO = i.konto;
        FAK.KUPAC = i.kupac;
        FAK.BROJ_OTPREM = i.brojOtprem;
        FAK.POREZ = i.porez;
        FAK.VAL = i.val;
        FAK.KURS.setDouble(i.kurs);
        FAK.PROKNJIZENO = static_cast<uint8_t>(i.proknjizeno);
        FAK.KONACAN = static_cast<uint8_t>(i.konacan);
        FAK.IZNOS_ZA_NAP = i.iznosZaNap;
        FAK.DEVIZNO = static_cast<uint8_t>(i.devizno);
        FAK.OBRKURS = i.obrkurs;
        FAK.TM = i.tm;
        insertBuffer(*ACCESS_FAKTURE);
    });
}

void addLine(const Line& l) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FPROMET);
        FPR.clear();
        FPR.MAGACIN = l.mag;
        FPR.VRSTAKNJIZ = "F";
        FPR.BROJ = l.broj;
        FPR.RBR = l.rbr;
        FPR.ARTIKAL = l.artikal;
        FPR.NAZIV = l.naziv.empty() ? "Artikal " + l.artikal : l.naziv;
        FPR.TARIFA = l.tarifa;
        FPR.KOLICINA = l.kolicina;
        FPR.FAK_CENA = l.cena;
        FPR.ROB_CENA = l.robCena < 0 ? l.cena : l.robCena;
        FPR.IZNOS = l.iznos;
        FPR.RABAT = l.rabat;
        FPR.IZN_RABATA = l.iznRabata;
        FPR.IZNOS_POREZA = l.porez;
        insertBuffer(*ACCESS_FPROMET);
    });
}

void addReference(const std::string& mag, const std::string& broj, const std::string& ref, double iznos, double osn1,
                  double osn2, double pdv1, double pdv2) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKREF);
        FR.clear();
        FR.MAGACIN = mag;
        FR.VRSTAKNJIZ = "F";
        FR.BROJ = broj;
        FR.BROJREFERENCE = ref;
        FR.IZNOS = iznos;
        FR.OSN1 = osn1;
        FR.OSN2 = osn2;
        FR.PDV1 = pdv1;
        FR.PDV2 = pdv2;
        insertBuffer(*ACCESS_FAKREF);
    });
}

void addDispatchNote(int book, int number, const std::string& mag) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_NOTP);
        NOTP.clear();
        NOTP.KNJIGA = static_cast<int16_t>(book);
        NOTP.BROJ = number;
        NOTP.SIFRAMAG = mag;
        NOTP.DATUM = day(1, 3);
        NOTP.ANALITIKA = "00007";
        insertBuffer(*ACCESS_NOTP);
    });
}

std::vector<std::string> postedTables() {
    std::vector<std::string> out;
    for (const char* t : {"ANALITIK", "ARTPROD", "DSKPROM", "FAKREF", "FAKTURE", "FPROMET", "GKPROMET", "NALOZI", "NOTP",
                          "PDVEVID", "PRARTPRO", "PRPROMET", "RMPROMET", "SKPROMET", "ZNALOG", "ZSTAVKE"})
        if (dh::db::findTable(t)) out.push_back(t);
    return out;
}

std::vector<std::string> tableRows(const std::string& table) {
    std::vector<std::string> rows;
    billtest::inThread([&] {
        const auto* entry = dh::db::findTable(table);
        if (!entry) return;
        dh::db::FileManager& fm = *entry->access();
        fm.Open();
        if (fm.MakeUsable() != 0) {
            fm.Close();
            return;
        }
        auto cursor = fm.GetDriver()->connection()->query("SELECT * FROM " + table);
        while (cursor->next()) {
            std::string row;
            for (int i = 0; i < cursor->columnCount(); ++i) {
                if (dh::rt::upper(cursor->columnName(i)) == "RECNO") continue;
                const dh::db::SqlValue v = cursor->value(i);
                if (const auto* s = std::get_if<std::string>(&v))
                    row += *s;
                else if (const auto* n = std::get_if<int64_t>(&v))
                    row += std::to_string(*n);
                else if (const auto* d = std::get_if<double>(&v))
                    row += std::to_string(*d);
                else if (const auto* x = std::get_if<dh::db::Numeric>(&v))
                    row += x->text;
                row += "|";
            }
            rows.push_back(row);
        }
        fm.Close();
    });
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::map<std::string, std::vector<std::string>> snapshot(const std::vector<std::string>& tables) {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& t : tables) out[t] = tableRows(t);
    return out;
}

}  // namespace posttest

void PostingTest::SetUp() {
    BillbookTest::SetUp();
    RAD_GOD = 2024;
    GLO_LIMIT = 0;
    posttest::setWarehouse("001", "FIFO");
    // Every table the posting writes exists, so that tests read them by SQL.
    billtest::inThread([] {
        auto tables = posttest::postedTables();
        tables.push_back("YLOG");
        for (const auto& t : tables) {
            dh::db::FileManager& fm = *dh::db::findTable(t)->access();
            fm.Open();
            EXPECT_EQ(fm.MakeUsable(), 0) << t;
            fm.Close();
        }
    });
}

void PostingTest::TearDown() {
    GLO_LIMIT = 0;
    BillbookTest::TearDown();
}

int PostingTest::post(dh::ui::Script& s, const std::string& broj, int mode, const std::string& mag) {
    int result = -1;
    driver.run(
        [&] {
            dh::db::OpenTables open(ACCESS_FAKTURE);
            FAK.clear();
            FAK.MAGACIN = mag;
            FAK.VRSTAKNJIZ = "F";
            FAK.BROJ = broj;
            ASSERT_EQ(ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU), 0);
            result = dh::billbook::KNJIZIFAKTURU(static_cast<uint8_t>(mode));
        },
        s);
    return result;
}

int PostingTest::post(const std::string& broj, int mode, const std::string& mag) {
    dh::ui::Script s;
    const int r = post(s, broj, mode, mag);
    EXPECT_TRUE(s.messages().empty());
    return r;
}
