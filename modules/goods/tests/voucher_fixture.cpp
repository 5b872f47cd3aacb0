// The fixture of the goods-voucher tests. See voucher_fixture.h.
#include "modules/goods/tests/voucher_fixture.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/stock/stock_tables.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/partners/sal_support.h"
#include "platform/db/registry.h"
#include "platform/rt/date.h"
#include "platform/rt/threads.h"
#include "platform/testing/fixture_support.h"
#include "platform/testing/library_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_gv"));

}  // namespace

namespace vouchertest {

int32_t day(int d, int m, int y) { return dh::rt::date(m, d, y); }

void inThread(const std::function<void()>& f) { dh::testing::runInThread(f); }

}  // namespace vouchertest

void GoodsVoucherTest::SetUp() {
    DbTest::SetUp();
    CON = owner;
    GLO_NAME = "tester";
    GLO_LIMIT = 0;
    RAD_GOD = 2024;
    ZKDATUM = 0;
    QUERYRESULT = "";
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
    // Every table the tests write or read by SQL.
    dh::testing::ensureTables({"NALOZIR", "RMPROMET", "KONNAL", "NOTP", "OTPSTAV", "MAGACINI", "ARTIKLI", "PTARIFE",
                               "ZKPDV", "NALOZI", "GKPROMET", "SINTETIK", "ANALITIK", "TRMESTA"});
}

void GoodsVoucherTest::TearDown() {
    for (const char* p : {"UpdateArtikliROB", "IspisArtikalaMagacinaROB", "BrowseTRMesta", "BrowseSintetike",
                          "IzaberiAnalitikuROBKon", "IzaberiOTPROB", "ISPRAZNI_MAG", "VidiStavkeNalROB",
                          "ZakljucajROB", "SAMOSTANJEARTIKLA"})
        dh::partnerbook::ReplaceExported(p, {});
    DbTest::TearDown();
}

void GoodsVoucherTest::addWarehouse(const std::string& sifra, const std::string& naziv, const std::string& sint,
                                    const std::string& anal) {
    // Written by SQL, without the field checks: the accounts need no chart here.
    execSql("INSERT INTO MAGACINI (LASTUSER, SIFRA, SINTETIKA, ANALITIKA, NAZIV) VALUES (0, ?, ?, ?, ?)",
         {sifra, sint, anal, naziv});
}

void GoodsVoucherTest::addArticle(const std::string& mag, const std::string& art, const std::string& naziv,
                                  const std::string& tarifa, double cena, const std::string& barcode) {
    execSql("INSERT INTO ARTIKLI (LASTUSER, BARCODE, SIFRAMAG, ARTIKAL, NAZIV, JEDMERE, TARIFA, CENAVELIKO, NABCENA) "
         "VALUES (0, ?, ?, ?, ?, 'KOM', ?, ?, 0)",
         {barcode, mag, art, naziv, tarifa, cena});
}

void GoodsVoucherTest::addTariff(const std::string& tarifa, double stopa) {
    execSql("INSERT INTO PTARIFE (TARIFA, NAZIV, STOPA) VALUES (?, 'tarifa', ?)", {tarifa, stopa});
}

void GoodsVoucherTest::setLockDate(int32_t datum) {
    execSql("DELETE FROM ZKPDV");
    execSql("INSERT INTO ZKPDV (RB, DATUM) VALUES (1, ?)", {static_cast<int64_t>(datum)});
    ZKDATUM = datum;  // as the voucher lists load it
}

std::function<void()> GoodsVoucherTest::inWarehouse(const std::string& mag, std::function<void()> proc) {
    return [mag, proc] {
        ACCESS_MAGACINI->Open();
        MAG.clear();
        MAG.SIFRA = mag;
        ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
        ACCESS_MAGACINI->Close();
        proc();
    };
}

void GoodsVoucherTest::addVoucher(const std::string& mag, const std::string& broj, int32_t datum,
                                  const std::string& opis, int proknj, int transfer, const std::string& kind) {
    execSql("INSERT INTO NALOZIR (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL, TIPNEVEL, "
         "PROKNJ) VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, '', ?)",
         {static_cast<int64_t>(transfer), mag, kind, broj, static_cast<int64_t>(datum), opis,
          static_cast<int64_t>(proknj)});
}

void GoodsVoucherTest::addLine(const std::string& mag, const std::string& broj, const std::string& art,
                               const std::string& dugpot, double qty, double value, const std::string& tm,
                               const std::string& kind) {
    static int n = 0;
    const bool d = dugpot == "D";
    execSql("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, SIMBOL, "
         "OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, POTRAZUJE, TM) "
         "VALUES (0, ?, ?, ?, ?, ?, '000001', '', 0, 1, 'stavka', ?, ?, ?, 0, ?, 0, '', ?, ?, ?, ?, ?, ?)",
         {art, mag, kind, broj, static_cast<int64_t>(vouchertest::day(10, 3)), dugpot, qty,
          qty != 0 ? value / qty : 0.0, value, "L" + std::to_string(++n), d ? qty : 0.0, d ? 0.0 : qty,
          d ? value : 0.0, d ? 0.0 : value, tm});
}

void GoodsVoucherTest::addContra(const std::string& mag, const std::string& broj, const std::string& sint,
                                 const std::string& anal, double duguje, double potrazuje, const std::string& opis,
                                 const std::string& tm) {
    execSql("INSERT INTO KONNAL (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, SINTETIKA, ANALITIKA, OPIS, DUGUJE, POTRAZUJE, "
         "RECNO, TM, DUGEUR, POTEUR) VALUES (0, ?, 'K', ?, ?, ?, ?, ?, ?, '', ?, 0, 0)",
         {mag, broj, sint, anal, opis, duguje, potrazuje, tm});
}

std::function<void()> GoodsVoucherTest::withVoucher(const std::string& mag, const std::string& broj,
                                                    std::function<void()> proc, const std::string& kind) {
    return inWarehouse(mag, [mag, broj, kind, proc] {
        RELATE_NALOZIR->Open();
        NALR.clear();
        NALR.MAGACIN = mag;
        NALR.VRSTAKNJIZ = kind;
        NALR.BROJ = broj;
        ACCESS_NALOZIR->TryFetch(NALR.PO_BROJU);
        proc();
        RELATE_NALOZIR->Close();
    });
}

void GoodsVoucherTest::addSynthetic(const std::string& sint, const std::string& naziv) {
    execSql("INSERT INTO SINTETIK (LASTUSER, SINTETIKA, NAZIV, MODEL) VALUES (0, ?, ?, 0)", {sint, naziv});
}
