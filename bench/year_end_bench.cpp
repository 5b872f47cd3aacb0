// The year-end closing of the ledger cards (ZATVARANJEKARTICA) and the
// opening balances from the previous year's database (CREATE_PSFIN) over
// 1,000,000 postings, each next to the one bare set-based statement that does
// the same work on a raw connection: the closing rows grouped into ZATVKART,
// and the opening postings grouped from the previous year's GKPROMET. Runs on
// the engine DH_TEST_ENGINE chooses (sqlite, or postgres with DH_TEST_PG set
// as for the tests); prints milliseconds (best of three) and the ratio
// procedure / bare statement.
//     bench_year_end_bench [postings]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "platform/db/engine.h"
#include "platform/rt/paths.h"
#include "platform/rt/threads.h"
#include "platform/testing/library_environment.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace {

double bestMs(const std::function<void()>& prepare, const std::function<void()>& f) {
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        prepare();
        auto t0 = std::chrono::steady_clock::now();
        f();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (ms < best) best = ms;
    }
    return best;
}

void inThread(const std::function<void()>& f) { dh::rt::startThread(f).join(); }

// SQL for a number written with leading zeros in `digits` places (both
// engines: SUBSTR counted from the left).
std::string padded(const std::string& number, int digits) {
    const std::string s = "('00000' || CAST(" + number + " AS TEXT))";
    return "SUBSTR(" + s + ", LENGTH(" + s + ") - " + std::to_string(digits - 1) + ", " + std::to_string(digits) + ")";
}

// Runs a procedure under the scripted front end; any window or message it
// shows is reported.
void runProcedure(dh::ui::Procedure p) {
    dh::ui::ScriptedDriver driver;
    driver.onFailure([](const std::string& what) { std::fprintf(stderr, "unexpected: %s\n", what.c_str()); });
    dh::ui::Script s;
    driver.run(p, s);
}

// The previous year's chart and postings: 2,000 analytic accounts under 200
// synthetic accounts of every class, three cost centres, amounts in dinars
// and euro.
void seedPreviousYear(long postings) {
    inThread([&] {
        RELATE_GKPROMET->Open();
        RELATE_ZATVKART->Open();
        for (auto* fm : {ACCESS_GKPROMET.get(), ACCESS_ANALITIK.get(), ACCESS_SINTETIK.get(), ACCESS_ZATVKART.get()})
            fm->TryOpen();
        auto& c = dh::db::threadConnection(CON.get());
        c.begin(60000);
        c.execute("INSERT INTO SINTETIK (LASTUSER, SINTETIKA, NAZIV, MODEL) "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
                  "SELECT 0, " + padded("i * 5", 3) + ", 'Konto ' || CAST(i AS TEXT), 0 FROM n");
        c.execute("INSERT INTO ANALITIK (LASTUSER, SINTETIKA, ANALITIKA, NAZIV, AOP_BS, AOP_BU, AOP_OR, AOP_TG, "
                  "AOP_IPK, RB_PK1, AOP) "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
                  "SELECT 0, " + padded("(i % 200) * 5", 3) + ", " + padded("i / 200", 5) +
                  ", 'Analitika ' || CAST(i AS TEXT), "
                  "0, 0, 0, 0, 0, 0, 0 FROM n");
        c.execute("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, "
                  "MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(postings - 1) +
                  ") SELECT 0, SUBSTR(S, 1, 1), S, A, 'FIN', CAST(i / 20 AS TEXT), '00000' || CAST(i % 3 AS TEXT), "
                  "'', 81000 + i % 365, 1 + i % 12, 0, 'opis', "
                  "CASE WHEN i % 2 = 0 THEN (i % 1000) / 100.0 ELSE 0 END, "
                  "CASE WHEN i % 2 = 1 THEN (i % 700) / 100.0 ELSE 0 END, 'R' || CAST(i AS TEXT), "
                  "CASE WHEN i % 2 = 0 THEN (i % 1000) / 11700.0 ELSE 0 END, "
                  "CASE WHEN i % 2 = 1 THEN (i % 700) / 11700.0 ELSE 0 END, 0 "
                  "FROM (SELECT i, " + padded("(i % 200) * 5", 3) + " AS S, " + padded("(i / 200) % 10", 5) +
                  " AS A FROM n) AS X");
        c.commit();
        c.execute("ANALYZE");
        RELATE_ZATVKART->Close();
        RELATE_GKPROMET->Close();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const long postings = argc > 1 ? std::atol(argv[1]) : 1000000;
    const char* engine = dh::testing::engine() == dh::db::EngineKind::Postgres ? "postgres" : "sqlite";
    dh::testing::LibraryEnvironment env("dh_yeb");
    env.SetUp();
    const std::string current = dh::testing::freshDatabase(2024);
    const std::string previous = dh::testing::otherYear(current, 2023);
    // The closing writes its copy two folders above the year's working folder.
    dh::rt::setWorkingDir("c/MORVANTA/FIRMA/2023");

    CON = previous;
    RAD_GOD = 2023;
    DODATUMA = 81000 + 364;
    seedPreviousYear(postings);
    const int32_t closing = 81000 + 364;

    // The closing, and the one statement that builds the same rows.
    const double closeProc = bestMs([] {}, [] { runProcedure(ZATVARANJEKARTICA); });
    double closeBare = 0;
    inThread([&] {
        auto& c = dh::db::threadConnection(previous);
        closeBare = bestMs([&] { c.execute("DELETE FROM ZATVKART"); },
                           [&] {
                               c.execute("INSERT INTO ZATVKART (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, "
                                         "TM, SINTPOG, DATUM, MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO) "
                                         "SELECT 0, SUBSTR(SINTETIKA, 1, 1), SINTETIKA, ANALITIKA, 'FIN', 'ZAT999', "
                                         "'000000', '', " +
                                         std::to_string(closing) +
                                         ", 12, 66, '**ZATVARANJE**', 0 - SUM(DUGUJE), 0 - SUM(POTRAZUJE), '' "
                                         "FROM GKPROMET GROUP BY SINTETIKA, ANALITIKA");
                           });
    });

    // The opening balances of the next year, and the one statement that
    // writes the same postings.
    CON = current;
    RAD_GOD = 2024;
    inThread([] {
        RELATE_GKPROMET->Open();
        ACCESS_GKPROMET->TryOpen();
        RELATE_GKPROMET->Close();
    });
    const double openProc = bestMs([] {}, [] { runProcedure(CREATE_PSFIN); });
    long opened = 0;
    double openBare = 0;
    inThread([&] {
        auto& c = dh::db::threadConnection(current);
        const std::string prev = c.previousYear("GKPROMET");
        auto cur = c.query("SELECT COUNT(*) FROM GKPROMET WHERE LASTUSER = 101");
        if (cur->next()) opened = static_cast<long>(std::get<int64_t>(cur->value(0)));
        cur.reset();
        openBare = bestMs([&] { c.execute("DELETE FROM GKPROMET WHERE LASTUSER = 101"); },
                          [&] {
                              c.execute(
                                  "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, "
                                  "SINTPOG, DATUM, MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, "
                                  "IDPDV) SELECT 101, SUBSTR(S.SINTETIKA, 1, 1), S.SINTETIKA, S.ANALITIKA, 'FIN', "
                                  "'/PS', S.TM, '', 81365, 1, 99, 'Početno stanje', "
                                  "CASE WHEN S.D < 0 THEN 0 ELSE S.D END, CASE WHEN S.D < 0 THEN 0 - S.D ELSE 0 END, "
                                  "NEWID(), CASE WHEN S.E < 0 THEN 0 ELSE S.E END, "
                                  "CASE WHEN S.E < 0 THEN 0 - S.E ELSE 0 END, 0 "
                                  "FROM (SELECT SINTETIKA, ANALITIKA, TM, "
                                  "ROUND(SUM(DUGUJE), 2) - ROUND(SUM(POTRAZUJE), 2) AS D, "
                                  "ROUND(SUM(DUGEUR), 2) - ROUND(SUM(POTEUR), 2) AS E FROM " +
                                  prev +
                                  " WHERE KLASA NOT IN ('5', '6') GROUP BY SINTETIKA, ANALITIKA, TM) AS S "
                                  "WHERE S.D <> 0 OR S.E <> 0");
                          });
    });

    std::printf("%s, %ld postings (best of 3, ms)\n", engine, postings);
    std::printf("  year-end closing   ZATVARANJEKARTICA %9.1f   bare INSERT ... GROUP BY %9.1f   ratio %.2f\n",
                closeProc, closeBare, closeProc / closeBare);
    std::printf("  opening balances   CREATE_PSFIN      %9.1f   bare INSERT ... GROUP BY %9.1f   ratio %.2f"
                "   (%ld opening postings)\n",
                openProc, openBare, openProc / openBare, opened);
    dh::testing::cleanupTestDatabases();
    env.TearDown();
    return 0;
}
