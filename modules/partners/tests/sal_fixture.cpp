// The fixture of the sub-ledger voucher tests. See sal_fixture.h.
#include "modules/partners/tests/sal_fixture.h"

#include <variant>

#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/vat/lock_dates.h"
#include "modules/partners/sal_support.h"
#include "platform/db/registry.h"
#include "platform/rt/date.h"
#include "platform/rt/threads.h"
#include "platform/testing/fixture_support.h"
#include "platform/testing/library_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_sal"));

}  // namespace

namespace saltest {

int32_t day(int d, int m, int y) { return dh::rt::date(m, d, y); }

void inThread(const std::function<void()>& f) { dh::testing::runInThread(f); }

}  // namespace saltest

using saltest::inThread;

void SalTest::SetUp() {
    DbTest::SetUp();
    dh::testing::useTestCompany(owner);
    GLO_LIMIT = 0;
    RAD_GOD = 2024;
    ZKDATUM = 0;
    QUERYRESULT = "";
    COPYRIGHT = "(c) proba";
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
    // Every table the tests write or read by SQL.
    dh::testing::ensureTables({"NALOZIS", "SKPROMET", "KONSAL", "SKKONTA", "SKMATIC", "NALOZI", "GKPROMET", "SINTETIK",
                               "ANALITIK", "TRMESTA", "NAZIVI", "YLOG", "ZKPDV", "DSKPROM", "DSMATIC"});
}

void SalTest::TearDown() {
    for (const char* p : {"BrowseSintetikeSAL", "IzaberiAnalitikuSAL", "BrowseNazivi", "IzaberiVezuSAL",
                          "IspisNalogaSAL", "VidiStavkeNalSAL", "ZakljucajSAL", "StavkeNalogaSAL", "BrowseYLOG"})
        dh::partnerbook::ReplaceExported(p, {});
    DbTest::TearDown();
}

void SalTest::exec(const std::string& sql, const dh::db::Params& params) { conn->execute(sql, params); }

std::string SalTest::scalar(const std::string& sql, const dh::db::Params& params) {
    auto cur = conn->query(sql, params);
    if (!cur->next()) return {};
    auto v = cur->value(0);
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* n = std::get_if<dh::db::Numeric>(&v)) return n->text;
    return {};
}

double SalTest::number(const std::string& sql, const dh::db::Params& params) {
    const std::string s = scalar(sql, params);
    return s.empty() ? 0 : std::stod(s);
}

void SalTest::addVoucher(const std::string& broj, int32_t datum, const std::string& opis, int proknj) {
    exec("INSERT INTO NALOZIS (LASTUSER, BROJ, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL, PROKNJ) "
         "VALUES (0, ?, ?, ?, 0, 0, 0, ?)",
         {broj, static_cast<int64_t>(datum), opis, static_cast<int64_t>(proknj)});
}

void SalTest::addEntry(const std::string& broj, const std::string& sint, const std::string& anal, int32_t datum,
                       const std::string& dugpot, double iznos, double eur) {
    static int n = 0;
    const bool debit = dugpot == "D";
    exec("INSERT INTO SKPROMET (LASTUSER, SINTETIKA, ANALITIKA, NALOG, VRSTAVEZE, VEZA, DATUM, VALUTA, SIMBOL, "
         "OPIS, DUGPOT, IZNOS, RECNO, DUGUJE, POTRAZUJE, SIFRAMAG, DEVIZNO, OBRKURS, DUGEUR, POTEUR, ZMAG, "
         "ZARTIKAL, TM) VALUES (0, ?, ?, ?, 'F', '1', ?, ?, 0, 'stavka', ?, ?, ?, ?, ?, '', 0, 0, ?, ?, '', '', "
         "'000000')",
         {sint, anal, broj, static_cast<int64_t>(datum), static_cast<int64_t>(datum), dugpot, iznos,
          "E" + std::to_string(++n), debit ? iznos : 0.0, debit ? 0.0 : iznos, debit ? eur : 0.0,
          debit ? 0.0 : eur});
}

void SalTest::addContraLine(const std::string& broj, const std::string& sint, const std::string& anal,
                            double duguje, double potrazuje, const std::string& recno) {
    exec("INSERT INTO KONSAL (LASTUSER, KONTROL, BROJ, SINTETIKA, ANALITIKA, OPIS, DUGUJE, POTRAZUJE, RECNO, TM, "
         "DUGEUR, POTEUR) VALUES (0, 0, ?, ?, ?, 'protiv', ?, ?, ?, '000000', 0, 0)",
         {broj, sint, anal, duguje, potrazuje, recno});
}

void SalTest::addSynthetic(const std::string& sint, const std::string& naziv, int model) {
    exec("INSERT INTO SINTETIK (LASTUSER, SINTETIKA, NAZIV, MODEL) VALUES (0, ?, ?, ?)", {sint, naziv, static_cast<int64_t>(model)});
}

void SalTest::addAnalytic(const std::string& sint, const std::string& anal, const std::string& naziv) {
    dh::testing::addAnalyticAccount(sint, anal, naziv);
}

void SalTest::addCostCentre(const std::string& tm, const std::string& naziv) { dh::testing::addCostCentre(tm, naziv); }

void SalTest::addPartner(const std::string& anal, const std::string& naziv) {
    inThread([&] {
        RELATE_NAZIVI->Open();
        NAZ.clear();
        NAZ.ANALITIKA = anal;
        NAZ.NAZIV1 = naziv;
        EXPECT_EQ(ACCESS_NAZIVI->TryInsert(), 0);
        RELATE_NAZIVI->Close();
    });
}

void SalTest::setLockDate(int32_t datum) {
    exec("DELETE FROM ZKPDV");
    exec("INSERT INTO ZKPDV (RB, DATUM) VALUES (1, ?)", {static_cast<int64_t>(datum)});
    ZKDATUM = datum;
}

std::function<void()> SalTest::withVoucher(const std::string& broj, std::function<void()> proc) {
    return [broj, proc] {
        RELATE_NALOZIS->Open();
        NLS.clear();
        NLS.BROJ = broj;
        ACCESS_NALOZIS->TryFetch(NLS.PO_BROJU);
        proc();
        RELATE_NALOZIS->Close();
    };
}

void SalTest::injectFailure(const std::string& table, const std::string& op) {
    if (dh::testing::engine() == dh::db::EngineKind::SQLite) {
        conn->executeScript("CREATE TRIGGER dh_inject BEFORE " + op + " ON " + table +
                            " BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    } else {
        conn->executeScript(
            "CREATE OR REPLACE FUNCTION dh_inject() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'injected failure'; "
            "END $$ LANGUAGE plpgsql");
        conn->executeScript("CREATE TRIGGER dh_inject BEFORE " + op + " ON " + table +
                            " FOR EACH ROW EXECUTE FUNCTION dh_inject()");
    }
    injected_ = table;
}

void SalTest::removeFailure() {
    if (dh::testing::engine() == dh::db::EngineKind::SQLite)
        conn->executeScript("DROP TRIGGER dh_inject");
    else
        conn->executeScript("DROP TRIGGER dh_inject ON " + injected_);
    injected_.clear();
}
