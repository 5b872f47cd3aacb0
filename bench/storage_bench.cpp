// Storage rates through the table layer against the same work done with the
// raw engine API, on the engine chosen by DH_TEST_ENGINE (sqlite by default;
// postgres with DH_TEST_PG and DH_TEST_PG_USER as for the tests).
//
//   build/bench/bench_storage_bench [rows]
//
// Prints rows per second for insert, fetch by key and key-ordered reading,
// each through the layer and raw, and the ratio layer/raw.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/db/registry.h"
#include "platform/db/sql.h"
#include "platform/testing/testdb.h"

namespace {
std::string g_owner;
}

struct BENCHT : dh::db::Table {
    dh::db::FixedText KOD{this, "KOD", 10};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Key PO_KODU{this, "PO_KODU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KOD}};
    BENCHT() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d{.label = "BENCHT", .prefix = "BEN", .name = "BENCHT",
                                         .owner = [] { return g_owner; }};
        return d;
    }
};
DH_DECLARE_TABLE(BENCHT, BEN)
DH_DEFINE_TABLE(BENCHT, BEN, 0)

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

std::string code(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "K%07d", i);
    return b;
}

void report(const char* what, int rows, double layer, double raw) {
    std::printf("%-14s layer %10.0f rows/s   raw %10.0f rows/s   layer/raw time %.2f\n", what, rows / layer,
                rows / raw, layer / raw);
}

}  // namespace

int main(int argc, char** argv) {
    const int rows = argc > 1 ? std::atoi(argv[1]) : 20000;
    g_owner = dh::testing::freshDatabase();
    const auto* entry = dh::db::findTable("BENCHT");
    entry->createObjects();
    entry->initRelations();
    dh::db::Connection& c = dh::db::threadConnection(g_owner);
    std::printf("engine %s, %d rows\n", c.engine() == dh::db::EngineKind::SQLite ? "sqlite" : "postgres", rows);

    // The raw table: the same columns and key.
    const std::vector<dh::db::ColumnDef> cols = {{"KOD", dh::db::ColumnKind::Text, 10, 0, true},
                                                 {"NAZIV", dh::db::ColumnKind::Text, 31, 0, false},
                                                 {"DATUM", dh::db::ColumnKind::Integer, 4, 0, false},
                                                 {"IZNOS", dh::db::ColumnKind::Real, 0, 0, false}};
    c.execute(dh::db::createTableSql(c.engine(), "RAWT", cols));
    c.execute(dh::db::createIndexSql(c.engine(), "RAWT", "PO_KODU", {{"KOD", false}}, true));

    ACCESS_BENCHT->Open();
    ACCESS_BENCHT->Records();  // creates the table

    // Insert, each side in one transaction.
    auto t0 = Clock::now();
    c.begin(10000);
    for (int i = 0; i < rows; ++i) {
        BEN.KOD = code(i);
        BEN.NAZIV = "Naziv " + std::to_string(i);
        BEN.DATUM = 80000 + i % 365;
        BEN.IZNOS = i * 1.25;
        if (ACCESS_BENCHT->Insert() != dh::db::LevelOk) return 1;
    }
    c.commit();
    const double layerIns = seconds(t0);
    t0 = Clock::now();
    c.begin(10000);
    for (int i = 0; i < rows; ++i)
        c.execute("INSERT INTO RAWT (KOD, NAZIV, DATUM, IZNOS) VALUES (?, ?, ?, ?)",
                  {code(i), "Naziv " + std::to_string(i), int64_t{80000 + i % 365}, i * 1.25});
    c.commit();
    report("insert", rows, layerIns, seconds(t0));

    // Fetch by key, in a random order.
    std::mt19937 rng(7);
    std::vector<int> order(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) order[static_cast<size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    t0 = Clock::now();
    for (int i : order) {
        BEN.KOD = code(i);
        if (ACCESS_BENCHT->TryFetch(BEN.PO_KODU) != dh::db::LevelOk) return 1;
    }
    const double layerFetch = seconds(t0);
    t0 = Clock::now();
    for (int i : order) {
        auto cur = c.query("SELECT KOD, NAZIV, DATUM, IZNOS FROM RAWT WHERE KOD = ?", {code(i)});
        if (!cur->next()) return 1;
    }
    report("fetch by key", rows, layerFetch, seconds(t0));

    // The whole table in key order.
    t0 = Clock::now();
    BEN.clear();
    ACCESS_BENCHT->Set(BEN.PO_KODU, false);
    int n = 0;
    while (ACCESS_BENCHT->Next() == dh::db::LevelOk) ++n;
    const double layerRead = seconds(t0);
    if (n != rows) return 1;
    t0 = Clock::now();
    auto cur = c.query("SELECT KOD, NAZIV, DATUM, IZNOS FROM RAWT ORDER BY KOD");
    n = 0;
    while (cur->next()) {
        for (int i = 0; i < 4; ++i) (void)cur->value(i);
        ++n;
    }
    report("ordered read", rows, layerRead, seconds(t0));

    ACCESS_BENCHT->Close();
    entry->killObjects();
    dh::db::closeThreadConnections();
    dh::testing::dropTestDatabase(g_owner);
    return 0;
}
