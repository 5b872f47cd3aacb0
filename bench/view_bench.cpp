// How long a list window waits for its first page, and a totals line for its
// sums, over a filtered view of 200,000 rows. Runs on the engine that
// DH_TEST_ENGINE chooses (sqlite, or postgres with DH_TEST_PG set as for the
// tests); run it once per engine. Prints milliseconds (best of five).
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/db/driver.h"
#include "platform/db/engine.h"
#include "platform/db/view.h"
#include "platform/testing/testdb.h"

namespace {

std::string g_owner;

struct BSTAVKE : dh::db::Table {
    dh::db::Long ID{this, "ID"};
    dh::db::FixedText SIFRA{this, "SIFRA", 5};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary, {&ID}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyDuplicates, {&SIFRA, &DATUM}};
    BSTAVKE() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d{.label = "BSTAVKE", .prefix = "BST", .name = "BSTAVKE",
                                         .owner = [] { return g_owner; }};
        return d;
    }
};

double bestMs(const std::function<void()>& f) {
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (ms < best) best = ms;
    }
    return best;
}

}  // namespace

int main() {
    const int rows = 200000;
    g_owner = dh::testing::freshDatabase();
    const char* engine = dh::testing::engine() == dh::db::EngineKind::Postgres ? "postgres" : "sqlite";
    BSTAVKE t;
    dh::db::makeSqlDriver(t)->create();
    auto& c = dh::db::threadConnection(g_owner);
    auto t0 = std::chrono::steady_clock::now();
    c.begin(60000);
    c.execute("INSERT INTO BSTAVKE WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
              std::to_string(rows) +
              ") SELECT i, CAST(i % 97 AS TEXT), 'Naziv ' || CAST((i * 7919) % 100003 AS TEXT), 80000 + i % 700, "
              "(i % 1000) * 1.25 FROM n");
    c.commit();
    if (dh::testing::engine() == dh::db::EngineKind::Postgres) c.executeScript("ANALYZE BSTAVKE");
    double fill = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("engine %s, %d rows (filled in %.0f ms)\n", engine, rows, fill);
    dh::db::View byName(t);
    byName.setOrder(t.PO_NAZIVU);
    byName.setFilter("BST:IZNOS > 100 AND BST:DATUM >= 80100");
    std::printf("first page of 30, by name, filtered:      %8.2f ms\n", bestMs([&] { byName.page(30); }));
    auto mid = byName.locate(std::string("Naziv 5"), 30);
    std::printf("locate + page of 30 in the middle:        %8.2f ms\n",
                bestMs([&] { byName.locate(std::string("Naziv 5"), 30); }));
    std::printf("next page of 30 from the middle:          %8.2f ms\n",
                bestMs([&] { byName.page(30, mid.back().position); }));
    std::printf("previous page of 30 from the middle:      %8.2f ms\n",
                bestMs([&] { byName.page(30, mid.front().position, false); }));
    std::printf("last page of 30:                          %8.2f ms\n",
                bestMs([&] { byName.page(30, {}, false); }));
    dh::db::ViewTotals tot;
    double ms = bestMs([&] { tot = byName.totals({&t.IZNOS}); });
    std::printf("count and sum over the filtered view:     %8.2f ms (%lld rows)\n", ms,
                static_cast<long long>(tot.count));

    dh::db::View ranged(t);
    ranged.setOrder(t.PO_SIFRI);
    ranged.addRange(t.SIFRA, std::string("42"));
    std::printf("first page of 30 of a range (one code):   %8.2f ms\n", bestMs([&] { ranged.page(30); }));
    std::printf("totals of the range:                      %8.2f ms\n",
                bestMs([&] { ranged.totals({&t.IZNOS}); }));

    dh::db::View rowByRow(t);
    rowByRow.setFilter("LEFT(BST:NAZIV, 7) = 'Naziv 1'");  // not for SQL: tested row by row
    std::printf("totals with a row-by-row filter:          %8.2f ms\n",
                bestMs([&] { rowByRow.totals({&t.IZNOS}); }));

    dh::db::closeThreadConnections();
    dh::testing::cleanupTestDatabases();
    return 0;
}
