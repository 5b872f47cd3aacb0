// The percentage price change of the goods library (ObradaRCenov: its
// dialog, one transaction of two statements, the reminder) over 100,000
// articles of one warehouse (or the number given), next to the two bare
// UPDATE statements that do the same work in one transaction on a raw
// connection. Runs on the engine DH_TEST_ENGINE chooses (sqlite, or postgres
// with DH_TEST_PG set as for the tests); prints milliseconds (best of three)
// and the ratio procedure / bare statements.
//     bench_price_change_bench [articles]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/bench_timing.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/price_updates.h"
#include "platform/db/engine.h"
#include "platform/rt/threads.h"
#include "platform/testing/library_environment.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace {

using dh::bench::bestMs;

void inThread(const std::function<void()>& f) { dh::rt::startThread(f).join(); }

// Warehouse "001" with `articles` articles priced 100.00 / 120.00.
void seed(long articles) {
    inThread([&] {
        ACCESS_MAGACINI->TryOpen();
        ACCESS_ARTIKLI->TryOpen();  // created now, before the rows are inserted
        MAG.clear();
        MAG.SIFRA = "001";
        ACCESS_MAGACINI->Insert();
        auto& c = dh::db::threadConnection(CON.get());
        c.begin(60000);
        c.execute("INSERT INTO ARTIKLI (LASTUSER, SIFRAMAG, ARTIKAL, NAZIV, CENAMALO, CENAVELIKO, CENAEUR) "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(articles - 1) +
                  ") SELECT 0, '001', 'A' || CAST(i AS TEXT), 'Artikal ' || CAST(i AS TEXT), 120, 100, 1 FROM n");
        c.commit();
        c.execute("ANALYZE");
        ACCESS_ARTIKLI->Close();
        ACCESS_MAGACINI->Close();
    });
}

// The dialog answered with a change of 1 percent, rounded to two decimals.
void runChange() {
    dh::ui::ScriptedDriver driver;
    driver.onFailure([](const std::string& what) { std::fprintf(stderr, "unexpected: %s\n", what.c_str()); });
    dh::ui::Script s;
    s.window("ObradaRCenov", [](dh::ui::WindowView& w) { w.set("PROCNIV", "1.00").set("ZAOKRUZI", "Ne").press("&OK"); })
        .message("nivelaciju");
    driver.run(
        [] {
            ACCESS_MAGACINI->Open();
            MAG.SIFRA = "001";
            ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
            ObradaRCenov();
            ACCESS_MAGACINI->Close();
        },
        s);
}

}  // namespace

int main(int argc, char** argv) {
    const long articles = argc > 1 ? std::atol(argv[1]) : 100000;
    const char* engine = dh::testing::engine() == dh::db::EngineKind::Postgres ? "postgres" : "sqlite";
    dh::testing::LibraryEnvironment env("dh_pcb");
    env.SetUp();
    CON = dh::testing::freshDatabase(2024);
    seed(articles);

    const double proc = bestMs(runChange);
    double bare = 0;
    inThread([&] {
        auto& c = dh::db::threadConnection(CON.get());
        bare = bestMs([&] {
            c.begin(1000);
            c.execute("UPDATE ARTIKLI SET CENAVELIKO = CENAVELIKO * ?, CENAMALO = CENAMALO * ? "
                      "WHERE SIFRAMAG = ? AND ARTIKAL >= ? AND ARTIKAL <= ?",
                      {1.01, 1.01, std::string("001"), std::string(""), std::string("ZZZZZZZ")});
            c.execute("UPDATE ARTIKLI SET CENAVELIKO = ROUND(CENAVELIKO, 2), CENAMALO = ROUND(CENAMALO, 2) "
                      "WHERE SIFRAMAG = ? AND ARTIKAL >= ? AND ARTIKAL <= ?",
                      {std::string("001"), std::string(""), std::string("ZZZZZZZ")});
            c.commit();
        });
    });

    std::printf("%s, %ld articles (best of 3, ms)\n", engine, articles);
    std::printf("  percentage change   ObradaRCenov %9.1f   bare UPDATE x2 %9.1f   ratio %.2f\n", proc, bare,
                proc / bare);
    dh::testing::cleanupTestDatabases();
    env.TearDown();
    return 0;
}
