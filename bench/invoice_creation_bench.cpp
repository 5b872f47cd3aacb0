// The creation of invoices from dispatch notes (billbook): a month of
// dispatch notes of 500 customers (or the number given), two notes each
// with ten lines of 100 articles, invoiced in one run, next to the bare SQL
// that writes the same headers and lines in two statements (numbers by row
// number, the customer's price before the article's, no tax-rate lookup).
// Runs on the engine DH_TEST_ENGINE chooses (sqlite, or postgres with
// DH_TEST_PG set as for the tests); prints milliseconds (best of three) and
// the ratio run / bare statements.
//     bench_invoice_creation_bench [customers]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/bench_timing.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/stock/receivers.h"
#include "modules/invoicing/creation/creation.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/rt/threads.h"
#include "platform/testing/library_environment.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace {

constexpr int kFrom = 80000, kTo = 80030;

using dh::bench::bestMs;

void inThread(const std::function<void()>& f) { dh::rt::startThread(f).join(); }

std::string n(long v) { return std::to_string(v); }

// Articles A0..A99 of warehouse 001; per customer notes 2c and 2c+1 of
// book 1 with ten lines each, of the same ten articles (so each invoice
// line sums two note lines); every fifth customer has its own price of A1.
void seed(long customers) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_ARTIKLI, ACCESS_NOTP, ACCESS_OTPSTAV, ACCESS_ARTKOMIT, ACCESS_FAKTURE,
                                ACCESS_FPROMET);
        open.MakeUsable();
        auto& c = dh::db::threadConnection(CON.get());
        c.begin(600000);
        c.execute("INSERT INTO ARTIKLI (LASTUSER, SIFRAMAG, ARTIKAL, NAZIV, BARCODE, JEDMERE, TARIFA, CENAVELIKO)"
                  " WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99)"
                  " SELECT 0, '001', 'A' || CAST(i AS TEXT), 'Artikal ' || CAST(i AS TEXT), CAST(1000 + i AS TEXT),"
                  " 'kom', '020', 10 + i FROM n");
        c.execute("INSERT INTO NOTP (SIFRAMAG, BROJ, DATUM, ANALITIKA, KNJIGA, DATUMF) WITH RECURSIVE n(i) AS"
                  " (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + n(2 * customers - 1) + ") SELECT '001', i, " +
                  n(kFrom) + " + i % 28, SUBSTR(CAST(100000 + i / 2 AS TEXT), 2, 5), 1, 0 FROM n");
        c.execute("INSERT INTO OTPSTAV (BROJ, DATUM, ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, RABAT, KNJIGA, RECNO)"
                  " WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + n(20 * customers - 1) +
                  ") SELECT i / 10, " + n(kFrom) + " + (i / 10) % 28, SUBSTR(CAST(100000 + i / 20 AS TEXT), 2, 5), '001',"
                  " 'A' || CAST(((i % 10) * 7 + i / 20) % 100 AS TEXT), 1 + i % 5, 0, 0, 1, CAST(i % 10 AS TEXT) FROM n");
        c.execute("INSERT INTO ARTKOMIT (SIFRAMAG, ARTIKAL, ANALITIKA, CENA, CENAEUR, RABAT) WITH RECURSIVE n(i) AS"
                  " (SELECT 0 UNION ALL SELECT i + 5 FROM n WHERE i < " + n(customers - 5) +
                  ") SELECT '001', 'A1', SUBSTR(CAST(100000 + i AS TEXT), 2, 5), 9, 0, 0 FROM n");
        c.commit();
        if (dh::testing::engine() == dh::db::EngineKind::Postgres) c.execute("ANALYZE");
    });
}

void clearInvoices() {
    auto& c = dh::db::threadConnection(CON.get());
    c.execute("DELETE FROM FPROMET");
    c.execute("DELETE FROM FAKTURE");
}

// The same invoices in two statements.
void bareStatements() {
    auto& c = dh::db::threadConnection(CON.get());
    c.begin(1000);
    const std::string period = " S WHERE S.DATUM >= " + n(kFrom) + " AND S.DATUM <= " + n(kTo) +
                               " AND S.KNJIGA = 1 AND S.SIFRAMAG = '001'";
    c.execute("INSERT INTO FAKTURE (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, DATUM, KONTO, KUPAC, BROJ_OTPREM, POREZ, TM,"
              " NAPOMENA, PROKNJIZENO) SELECT 2, '001', 'F', SUBSTR(CAST(100000 + ROW_NUMBER() OVER (ORDER BY"
              " C.ANALITIKA) AS TEXT), 2, 5), " + n(kTo) + ", '204', C.ANALITIKA, 'po specifikaciji', 'Ima', '000000',"
              " '.', 0 FROM (SELECT DISTINCT S.ANALITIKA FROM OTPSTAV" + period + ") C");
    c.execute("INSERT INTO FPROMET (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, NAZIV, TARIFA, KOLICINA, JMR,"
              " FAK_CENA, ROB_CENA, IZNOS) SELECT 0, 'otp' || SUBSTR(CAST(1000 + ROW_NUMBER() OVER (PARTITION BY"
              " Q.ANALITIKA ORDER BY Q.ARTIKAL) AS TEXT), 2, 3), '001', 'F', SUBSTR(CAST(100000 + DENSE_RANK() OVER"
              " (ORDER BY Q.ANALITIKA) AS TEXT), 2, 5), Q.ARTIKAL, A.NAZIV, '00020', Q.K,"
              " A.JEDMERE, COALESCE(K.CENA, A.CENAVELIKO), COALESCE(K.CENA, A.CENAVELIKO),"
              " Q.K * COALESCE(K.CENA, A.CENAVELIKO) FROM (SELECT S.ANALITIKA, S.ARTIKAL, SUM(S.KOLICINA) AS K FROM"
              " OTPSTAV" + period + " GROUP BY S.ANALITIKA, S.ARTIKAL) Q"
              " JOIN ARTIKLI A ON A.SIFRAMAG = '001' AND A.ARTIKAL = Q.ARTIKAL"
              " LEFT JOIN ARTKOMIT K ON K.SIFRAMAG = '001' AND K.ARTIKAL = Q.ARTIKAL AND K.ANALITIKA = Q.ANALITIKA");
    c.commit();
}

}  // namespace

int main(int argc, char** argv) {
    const long customers = argc > 1 ? std::atol(argv[1]) : 500;
    const char* engine = dh::testing::engine() == dh::db::EngineKind::Postgres ? "postgres" : "sqlite";
    dh::testing::LibraryEnvironment env("dh_icb");
    env.SetUp();
    CON = dh::testing::freshDatabase(2024);
    seed(customers);

    dh::billbook::CreationFields f;
    f.warehouse = "001";
    f.book = 1;
    f.from = kFrom;
    f.to = kTo;
    f.date = kTo;
    f.due = kTo + 7;
    double run = 0, bare = 0;
    long invoices = 0, lines = 0;
    std::string failure;
    dh::ui::ScriptedDriver driver;
    driver.onFailure([](const std::string& what) { std::fprintf(stderr, "unexpected: %s\n", what.c_str()); });
    dh::ui::Script s;
    driver.run(
        [&] {
            run = bestMs([&] {
                clearInvoices();
                failure = dh::billbook::CreateInvoicesFromDispatchNotes(f);
            });
            auto& c = dh::db::threadConnection(CON.get());
            auto q = c.query("SELECT (SELECT COUNT(*) FROM FAKTURE), (SELECT COUNT(*) FROM FPROMET)");
            if (q->next()) {
                invoices = static_cast<long>(std::get<int64_t>(q->value(0)));
                lines = static_cast<long>(std::get<int64_t>(q->value(1)));
            }
            bare = bestMs([&] {
                clearInvoices();
                bareStatements();
            });
        },
        s);
    if (!failure.empty()) std::fprintf(stderr, "run failed: %s\n", failure.c_str());
    std::printf("%s, %ld customers, %ld invoices with %ld lines (best of 3, ms)\n", engine, customers, invoices, lines);
    std::printf("  invoices from dispatch notes   run %9.1f   two bare statements %9.1f   ratio %.2f\n", run, bare,
                run / bare);
    dh::testing::cleanupTestDatabases();
    env.TearDown();
    return 0;
}
