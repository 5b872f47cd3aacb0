// The partner balances of a period over 100,000 sub-ledger entries (500
// suppliers, 25,000 invoices on account 435): the balance list's whole fill (both work tables
// created, filled in the seven steps and dropped) next to the bare SQL of its
// two grouping statements run straight on the connection, and the ratio.
// Runs on the engine DH_TEST_ENGINE chooses (sqlite, or postgres with
// DH_TEST_PG set as for the tests). Prints milliseconds (best of five).
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/runtime/runtime.h"
#include "datalib/system/partners.h"
#include "datalib/tables/costing/costing_documents.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partner_balances.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/rt/threads.h"
#include "platform/testing/testdb.h"

namespace {

double bestMs(const std::function<void()>& f) {
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

}  // namespace

// Fills the tables and times the fill against the bare statements.
void run(const char* engine, int rows) {
        dh::db::OpenTables open(RELATE_NAZIVI, RELATE_SKPROMET, RELATE_ULKALKUL, RELATE_MKALKUL);
        open.MakeUsable();
        auto& c = dh::db::threadConnection(CON.get());
        c.begin(60000);
        c.execute("INSERT INTO NAZIVI (ANALITIKA, NAZIV1) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                  "FROM n WHERE i < 500) SELECT SUBSTR(CAST(100000 + i AS TEXT), 2, 5), 'Partner ' || CAST(i AS TEXT) "
                  "FROM n");
        c.execute("INSERT INTO SKPROMET (LASTUSER, SINTETIKA, ANALITIKA, NALOG, VRSTAVEZE, VEZA, DATUM, VALUTA, SIMBOL,"
                  " OPIS, DUGPOT, IZNOS, RECNO, DUGUJE, POTRAZUJE, SIFRAMAG, DEVIZNO, OBRKURS, DUGEUR, POTEUR, ZMAG,"
                  " ZARTIKAL, TM) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(rows) +
                  ") SELECT 0, '435', SUBSTR(CAST(100001 + (i / 4) % 500 AS TEXT), 2, 5), '1', 'F',"
                  " '0' || SUBSTR(CAST(100000 + i / 4 AS TEXT), 2, 5) || '001', 80000 + i % 365, 80030 + i % 365, 0,"
                  " 'opis', CASE WHEN i % 4 = 0 THEN 'P' ELSE 'D' END, 10, 'R' || CAST(i AS TEXT),"
                  " CASE WHEN i % 4 = 0 THEN 0 ELSE 10 END, CASE WHEN i % 4 = 0 THEN 25 ELSE 0 END,"
                  " '', 0, 0, 0, 0, '', '', '000000' FROM n");
        c.commit();
        if (dh::testing::engine() == dh::db::EngineKind::Postgres) c.executeScript("ANALYZE SKPROMET; ANALYZE NAZIVI");
        std::printf("engine %s, %d entries\n", engine, rows);

        const double layer = bestMs([] {
            dh::partnerbook::BalanceTables t(dh::partnerbook::WorkName("tmpsal_stanja", "tmpsal_s"),
                                             dh::partnerbook::WorkName("tmpsal_ostavke", "tmpsal_o"));
            dh::db::OpenTables work(RELATE_STANJA, RELATE_OSTAVKE);
            work.MakeUsable();
            dh::partnerbook::FillBalances(t, "435", 80000, 80400, nullptr);
        });
        const std::string period = " WHERE S.SINTETIKA = '435' AND S.DATUM >= 80000 AND S.DATUM <= 80400";
        const std::string queries[] = {
            "SELECT S.SINTETIKA, S.ANALITIKA, N.NAZIV1, SUM(S.DUGUJE), SUM(S.POTRAZUJE), SUM(S.DUGUJE - S.POTRAZUJE)"
            " FROM SKPROMET AS S JOIN NAZIVI AS N ON N.ANALITIKA = S.ANALITIKA" + period +
                " GROUP BY S.SINTETIKA, S.ANALITIKA, N.NAZIV1",
            "SELECT S.SINTETIKA, S.ANALITIKA, S.VRSTAVEZE, S.VEZA, MIN(S.DATUM), MAX(S.VALUTA), SUM(S.DUGUJE),"
            " SUM(S.POTRAZUJE) FROM SKPROMET AS S" + period + " GROUP BY S.SINTETIKA, S.ANALITIKA, S.VRSTAVEZE, S.VEZA"};
        long groups = 0;
        const double bare = bestMs([&] {
            groups = 0;
            for (const std::string& q : queries) {
                auto cur = c.query(q);
                while (cur->next()) ++groups;
            }
        });
        std::printf("balance list fill (7 steps, tables made and dropped): %8.2f ms\n", layer);
        std::printf("bare grouping statements (%ld groups read):        %8.2f ms\n", groups, bare);
        std::printf("ratio fill / bare:                                    %8.2f\n", layer / bare);
}

int main() {
    const int rows = 100000;
    dh::datalib::LoadedLibrary lib;
    CON = dh::testing::freshDatabase();
    const char* engine = dh::testing::engine() == dh::db::EngineKind::Postgres ? "postgres" : "sqlite";
    dh::rt::startThread([&] { run(engine, rows); }).join();
    dh::testing::cleanupTestDatabases();
    return 0;
}
