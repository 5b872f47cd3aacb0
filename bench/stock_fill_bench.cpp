// The warehouse stock fill of the goods library (the standard fill of the
// period stock list: the grouped insert and the joined updates into a work
// table, under its progress window) over 1,000,000 movement lines of
// 10,000 articles (or the numbers given), next to one aggregate statement
// that computes the same rows into a table of the same layout. Runs on the
// engine DH_TEST_ENGINE chooses (sqlite, or postgres with DH_TEST_PG set as
// for the tests); prints milliseconds (best of three) and the ratio
// fill / one statement. DH_BENCH_STEPS=1 also times each step of the fill,
// DH_BENCH_PLAN=1 prints the engine's plan of the grouped sum, and
// DH_BENCH_INDEX="CREATE INDEX ..." adds an index before the timing.
//     bench_stock_fill_bench [lines] [articles]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/bench_timing.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/stock/stock_fill.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/threads.h"
#include "platform/testing/library_environment.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace {

constexpr int kFrom = 80000, kTo = 80364;

using dh::bench::bestMs;

void inThread(const std::function<void()>& f) { dh::rt::startThread(f).join(); }

std::string n(long v) { return std::to_string(v); }

// Warehouses 001 and 002 and the catalogue 099, `articles` articles in each
// (every tenth with a category, every hundredth an advance, every seventh
// shown in the web shop), and `lines` movement lines valued at the
// article's price: nine in ten in 001, over a year and a half of days so
// that a third of them fall outside the period.
void seed(long lines, long articles) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_MAGACINI, ACCESS_ARTIKLI, ACCESS_RMPROMET, ACCESS_KATARTIK);
        open.MakeUsable();
        auto& c = dh::db::threadConnection(CON.get());
        c.begin(600000);
        for (const char* m : {"001", "002", "099"}) c.execute("INSERT INTO MAGACINI (SIFRA, NAZIV) VALUES (?, 'M')", {std::string(m)});
        c.execute("INSERT INTO KATARTIK (SHKAT, KAT1, KAT2, KAT3) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1"
                  " FROM n WHERE i < 99) SELECT 'K' || CAST(i AS TEXT), 'Kat ' || CAST(i AS TEXT), 'Grupa', 'Podgrupa' FROM n");
        for (const char* m : {"001", "002", "099"})
            c.execute("INSERT INTO ARTIKLI (LASTUSER, SIFRAMAG, ARTIKAL, NAZIV, BARCODE, JEDMERE, TARIFA, CENAVELIKO,"
                      " CENAMALO, NABCENA, SHKAT, DECCENA, STATUS) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1"
                      " FROM n WHERE i < " + n(articles - 1) + ") SELECT 0, '" + m +
                      "', 'A' || CAST(i AS TEXT), CASE WHEN i % 100 = 7 THEN 'Primljeni AVANS ' ELSE 'Artikal ' END"
                      " || CAST(i AS TEXT), CAST(1000000 + i AS TEXT), 'kom', '020', 10 + i % 50, 12, 8,"
                      " CASE WHEN i % 10 = 0 THEN 'K' || CAST(i % 100 AS TEXT) ELSE '' END,"
                      " CASE WHEN i % 20 = 0 THEN 11 ELSE 0 END, CASE WHEN i % 7 = 0 THEN 1 ELSE 0 END FROM n");
        c.execute("INSERT INTO RMPROMET (LASTUSER, SIFRAMAG, ARTIKAL, VRSTAKNJIZ, NALOG, DATUM, DUGPOT, RECNO, KOMIT, ULAZ,"
                  " IZLAZ, DUGUJE, POTRAZUJE, SIMBOL, GRUPA) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1"
                  " FROM n WHERE i < " + n(lines - 1) + ") SELECT 0, CASE WHEN i % 10 = 9 THEN '002' ELSE '001' END,"
                  " 'A' || CAST((CAST(i AS BIGINT) * 7919) % " + n(articles) + " AS TEXT), 'K', CAST(i / 50 AS TEXT), " + n(kFrom - 100) +
                  " + i % 547, CASE WHEN i % 3 = 0 THEN 'P' ELSE 'D' END, CAST(i AS TEXT), CAST(10000 + i % 500 AS TEXT),"
                  " CASE WHEN i % 3 = 0 THEN 0 ELSE 5 END, CASE WHEN i % 3 = 0 THEN 4 ELSE 0 END,"
                  " CASE WHEN i % 3 = 0 THEN 0 ELSE 5 * (10 + ((CAST(i AS BIGINT) * 7919) % " + n(articles) + ") % 50) END,"
                  " CASE WHEN i % 3 = 0 THEN 4 * (10 + ((CAST(i AS BIGINT) * 7919) % " + n(articles) + ") % 50) ELSE 0 END,"
                  " 0, 0 FROM n");
        c.commit();
        // The server keeps its statistics itself (autovacuum); the embedded
        // engine runs without them, as the program leaves it.
        if (dh::testing::engine() == dh::db::EngineKind::Postgres) c.execute("ANALYZE");
    });
}

// The fill as the list runs it: work table named, created, opened, filled
// under the progress window, dropped.
void fillOnce() {
    dh::goodsrow::StockFill f;
    f.warehouse = "001";
    f.from = kFrom;
    f.to = kTo;
    dh::goodsrow::StockWorkTable table("StanjaROB", "tmprob_sta");
    table.Fill(f);
}

// The same rows from one statement: the sums of the period joined to the
// article's row, its catalogue row and its category, with the levelling and
// no-issue marks, '%' codes and "AVANS" names left out.
std::string oneStatement(const std::string& table) {
    return "INSERT INTO " + table + " (BARCODE,ARTIKAL,NAZIV,JEDMERE,TARIFA,CENAVELIKO,CENAMALO,ULAZ,IZLAZ,STANJER,DUGUJE,"
    "POTRAZUJE,SALDOR,DATUMZP,NIVEL,SIFRAMAG,KAT1,KAT2,KAT3,SHKAT,POREKLO,PROIZVODJAC,OPISART,STATUS,AKCIJA,HIT,NOVO,"
           "ARHIVA,PRIKAZI,NOVART) "
           "SELECT COALESCE(A.BARCODE,''),S.ARTIKAL,COALESCE(A.NAZIV,''),COALESCE(A.JEDMERE,''),COALESCE(A.TARIFA,''),"
    "COALESCE(A.CENAVELIKO,0),COALESCE(A.NABCENA,0),S.U,S.I,S.U-S.I,S.D,S.P,S.D-S.P,"
    "CASE WHEN ABS(ROUND(S.I,2))=0 AND A.DECCENA=11 THEN 1 ELSE 0 END,"
    "CASE WHEN ABS(ROUND((S.U-S.I)*COALESCE(A.CENAVELIKO,0)-(S.D-S.P),2))>=0.1 THEN 1 ELSE 0 END,"
    "S.SIFRAMAG,COALESCE(K.KAT1,''),COALESCE(K.KAT2,''),COALESCE(K.KAT3,''),COALESCE(A.SHKAT,''),"
    "COALESCE(A.POREKLO,''),COALESCE(A.PROIZVODJAC,''),COALESCE(A.OPISART,''),COALESCE(C.STATUS,0),"
    "COALESCE(C.AKCIJA,0),COALESCE(C.HIT,0),COALESCE(C.NOVO,0),COALESCE(C.ARHIVA,0),COALESCE(C.PRIKAZI,0),"
    "COALESCE(C.NOVART,0) "
    "FROM (SELECT R.SIFRAMAG,R.ARTIKAL,SUM(R.ULAZ) AS U,SUM(R.IZLAZ) AS I,SUM(R.DUGUJE) AS D,SUM(R.POTRAZUJE) AS P"
    " FROM RMPROMET AS R WHERE R.SIFRAMAG=? AND R.DATUM>=80000 AND R.DATUM<=80364 GROUP BY R.ARTIKAL,R.SIFRAMAG) AS S"
    " LEFT JOIN ARTIKLI AS A ON A.SIFRAMAG=S.SIFRAMAG AND A.ARTIKAL=S.ARTIKAL"
    " LEFT JOIN ARTIKLI AS C ON C.SIFRAMAG='099' AND C.ARTIKAL=S.ARTIKAL"
    " LEFT JOIN KATARTIK AS K ON K.SHKAT=A.SHKAT"
    " WHERE SUBSTR(S.ARTIKAL,1,1)<>'%' AND CHARINDEX('AVANS',COALESCE(A.NAZIV,''))=0";
}

}  // namespace

int main(int argc, char** argv) {
    const long lines = argc > 1 ? std::atol(argv[1]) : 1000000;
    const long articles = argc > 2 ? std::atol(argv[2]) : 10000;
    const char* engine = dh::testing::engine() == dh::db::EngineKind::Postgres ? "postgres" : "sqlite";
    dh::testing::LibraryEnvironment env("dh_sfb");
    env.SetUp();
    CON = dh::testing::freshDatabase(2024);
    auto t0 = std::chrono::steady_clock::now();
    seed(lines, articles);
    const double seedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

    if (const char* ix = std::getenv("DH_BENCH_INDEX"))
        inThread([&] {
            auto& c = dh::db::threadConnection(CON.get());
            c.execute(ix);
            if (dh::testing::engine() == dh::db::EngineKind::Postgres) c.execute("ANALYZE");
        });
    if (std::getenv("DH_BENCH_PLAN"))
        inThread([&] {
            auto& c = dh::db::threadConnection(CON.get());
            auto q = c.query(std::string(dh::testing::engine() == dh::db::EngineKind::Postgres ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") +
                             "SELECT R.ARTIKAL,SUM(R.ULAZ),SUM(R.IZLAZ),SUM(R.DUGUJE),SUM(R.POTRAZUJE) FROM RMPROMET AS R"
                             " WHERE R.SIFRAMAG='001' AND R.DATUM>=80000 AND R.DATUM<=80364 GROUP BY R.ARTIKAL,R.SIFRAMAG");
            while (q->next()) {
                std::string line;
                for (int i = 0; i < q->columnCount(); ++i) {
                    const auto v = q->value(i);
                    if (const auto* t = std::get_if<std::string>(&v)) line += *t + " ";
                    if (const auto* k = std::get_if<int64_t>(&v)) line += std::to_string(*k) + " ";
                }
                std::printf("  plan: %s\n", line.c_str());
            }
        });
    // Both in one window thread whose connection is open already.
    double fill = 0, bare = 0;
    dh::ui::ScriptedDriver driver;
    driver.onFailure([](const std::string& what) { std::fprintf(stderr, "unexpected: %s\n", what.c_str()); });
    dh::ui::Script s;
    driver.run(
        [&] {
            fillOnce();
            fill = bestMs(fillOnce);
            auto& c = dh::db::threadConnection(CON.get());
            bare = bestMs([&] {
                ASTANJA_DAT = "#zzz_bench_one";
                ACCESS_ASTANJA->CreateTable();
                c.execute(oneStatement(dh::db::sqlTableName(ASTANJA_DAT.clip())), {std::string("001")});
                ACCESS_ASTANJA->RemoveTable();
            });
        },
        s);

    if (std::getenv("DH_BENCH_STEPS")) inThread([&] {
        auto& c = dh::db::threadConnection(CON.get());
        ASTANJA_DAT = "#zzz_bench_steps";
        ACCESS_ASTANJA->CreateTable();
        dh::goodsrow::StockFill f;
        f.table = dh::db::sqlTableName(ASTANJA_DAT.clip());
        f.warehouse = "001";
        f.from = kFrom;
        f.to = kTo;
        for (const auto& st : dh::goodsrow::StockFillSteps(f)) {
            auto t = std::chrono::steady_clock::now();
            c.execute(st.sql, st.params);
            std::printf("  %-8s %9.1f ms\n", st.tag.c_str(),
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
        }
        ACCESS_ASTANJA->RemoveTable();
    });
    std::printf("%s, %ld movement lines, %ld articles (seeded in %.0f ms; best of 3, ms)\n", engine, lines, articles,
                seedMs);
    std::printf("  warehouse stock fill   StockWorkTable::Fill %9.1f   one aggregate statement %9.1f   ratio %.2f\n",
                fill, bare, fill / bare);
    dh::testing::cleanupTestDatabases();
    env.TearDown();
    return 0;
}
