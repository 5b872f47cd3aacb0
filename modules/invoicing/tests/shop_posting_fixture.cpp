#include "modules/invoicing/tests/shop_posting_fixture.h"

#include <algorithm>
#include <cstdio>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/till/receipts.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/posting/shop_posting.h"
#include "platform/db/scoped.h"
#include "platform/testing/testdb.h"

namespace shoptest {

namespace {

std::string Cell(const dh::db::SqlValue& v) {
    char buf[64];
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    double d = 0;
    if (const auto* x = std::get_if<double>(&v)) d = *x;
    else if (const auto* n = std::get_if<dh::db::Numeric>(&v)) d = std::stod(n->text);
    else return {};
    std::snprintf(buf, sizeof buf, "%.2f", d);
    return std::string(buf) == "-0.00" ? "0.00" : buf;
}

}  // namespace

std::vector<std::string> rows(const std::string& sql, const dh::db::Params& params) {
    std::vector<std::string> out;
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        ASSERT_EQ(open.MakeUsable(), 0);
        auto cursor = ACCESS_FAKTURE->GetDriver()->connection()->query(sql, params);
        while (cursor->next()) {
            std::string row;
            for (int i = 0; i < cursor->columnCount(); ++i) row += (i ? "|" : "") + Cell(cursor->value(i));
            out.push_back(row);
        }
    });
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> postedTables() {
    auto t = posttest::postedTables();
    for (const char* more : {"AZNALK", "AZPROMET", "YLOG"}) t.push_back(more);
    return t;
}

void addExampleInvoice(const ExampleOptions& o) {
    const double sign = o.quantitySign;
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_FPROMET, ACCESS_NALKASE);
        FAK.clear();
        FAK.MAGACIN = o.mag;
        FAK.VRSTAKNJIZ = o.kind;
        FAK.BROJ = o.broj;
        FAK.DATUM = o.datum;
        FAK.VALUTA = o.datum + 15;
        FAK.KONTO = "202";
        FAK.KUPAC = "00007";
        FAK.BROJ_OTPREM = "R-45";
        FAK.POREZ = "Ima";
        FAK.IZJAVA = o.izjava;
        FAK.PORUKA = o.poruka;
        FAK.LASTUSER = 1;
        FAK.TM = "000000";
        FAK.IZNOS_ZA_NAP = 307 * sign;
        if (o.grower) {
            FAK.ZAD = 1;
            FAK.SIFRAMAGP = "002";
            FAK.ARTIKAL = "K1";
        }
        posttest::insertBuffer(*ACCESS_FAKTURE);
        struct L {
            const char *rbr, *artikal, *tarifa, *sintPor;
            double kolicina, cena, iznos, rabat, iznRabata, stopa, porez;
        };
        for (const L& l : {L{"1", "A1", "07002", "470", 2, 100, 200, 10, 20, 20, 36},
                           L{"2", "A2", "07001", "471", 1, 50, 50, 0, 0, 10, 5},
                           L{"3", "%USL", "07002", "470", 1, 30, 30, 0, 0, 20, 6}}) {
            FPR.clear();
            FPR.MAGACIN = o.mag;
            FPR.VRSTAKNJIZ = o.kind;
            FPR.BROJ = o.broj;
            FPR.RBR = l.rbr;
            FPR.ARTIKAL = l.artikal;
            FPR.NAZIV = std::string("Artikal ") + l.artikal;
            FPR.TARIFA = l.tarifa;
            FPR.SINT_POR = l.sintPor;
            FPR.KOLICINA = l.kolicina * sign;
            FPR.FAK_CENA = l.cena;
            FPR.ROB_CENA = l.cena;
            FPR.IZNOS = l.iznos * sign;
            FPR.RABAT = l.rabat;
            FPR.IZN_RABATA = l.iznRabata * sign;
            FPR.STOPA = l.stopa;
            FPR.IZNOS_POREZA = l.porez * sign;
            posttest::insertBuffer(*ACCESS_FPROMET);
        }
        if (!o.receipt) return;
        NALK.clear();
        NALK.SHPRO = "0" + o.mag.substr(1, 2);
        NALK.IDKASE = 2;
        NALK.BROJFI = std::stoll(o.broj);
        NALK.DATUM = o.datum;
        NALK.GOTOVINA = 100;
        NALK.KARTICA = 207;
        NALK.UKUPNO = 307;
        NALK.INVOICETYPE = 1;
        NALK.INVOICENUMBER = "AB12-CD34-45";
        posttest::insertBuffer(*ACCESS_NALKASE);
    });
}

}  // namespace shoptest

void ShopPostingTest::SetUp() {
    PostingTest::SetUp();
    posttest::setWarehouse("001", "Stvarne");
    posttest::setWarehouse("101", "Stvarne", "Prodavnica 1");
    posttest::addArticle("001", "A1", "Artikal 1", "002");
    posttest::addArticle("001", "A2", "Artikal 2", "001");
    execSql("UPDATE MAGACINI SET SINUSLUGA = '614', SUBSINUSL = '1', SINRAB = '501', SUBSINRAB = '2', "
            "SINRUCA = '502', SUBSINRUCA = '3', SINPRIHODA = '604', SUBSINPRI = '4', SININO = '605', SUBSININO = '5', "
            "SINPRIM = '430', SUBSINPRIM = '6', SINNAB = '501', SUBSINNAB = '7', SINNABM = '280', SUBSINNABM = '8'");
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_PRODAV, ACCESS_SKKONTA, ACCESS_TIPEVID, ACCESS_NAZIVI, ACCESS_SINTETIK);
        PRO.clear();
        PRO.SIFRA = "001";
        PRO.NAZIV = "Prodavnica 1";
        PRO.SINBAN = "243";
        PRO.SUBSINBAN = "1";
        posttest::insertBuffer(*ACCESS_PRODAV);
        SKK.clear();
        SKK.SKSINT = "202";
        SKK.SINTETIKA = "204";
        SKK.ANALITIKA = "00010";
        posttest::insertBuffer(*ACCESS_SKKONTA);
        TIP.clear();
        TIP.TIP = 1;
        TIP.NAZIV = "Promet";
        TIP.SINTVPP1 = "471";
        TIP.SINTVPP2 = "470";
        posttest::insertBuffer(*ACCESS_TIPEVID);
        NAZ.clear();
        NAZ.ANALITIKA = "00007";
        NAZ.NAZIV1 = "Kupac d.o.o.";
        NAZ.ZIRORACUN = "100200300";
        posttest::insertBuffer(*ACCESS_NAZIVI);
        SIN.clear();
        SIN.SINTETIKA = "430";
        SIN.NAZIV = "Primljeni avansi";
        posttest::insertBuffer(*ACCESS_SINTETIK);
    });
}

int ShopPostingTest::post(dh::ui::Script& s, int mode, const std::string& kind, const std::string& mag,
                          const std::string& broj) {
    int result = -1;
    driver.run(
        [&] {
            dh::db::OpenTables open(ACCESS_FAKTURE);
            FAK.clear();
            FAK.MAGACIN = mag;
            FAK.VRSTAKNJIZ = kind;
            FAK.BROJ = broj;
            ASSERT_EQ(ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU), 0);
            result = dh::billbook::KNJIZIMALFAKTURU(static_cast<uint8_t>(mode));
        },
        s);
    return result;
}

int ShopPostingTest::post(int mode, const std::string& kind, const std::string& mag, const std::string& broj) {
    dh::ui::Script s;
    const int r = post(s, mode, kind, mag, broj);
    EXPECT_TRUE(s.messages().empty()) << (s.messages().empty() ? "" : s.messages()[0].text);
    return r;
}
