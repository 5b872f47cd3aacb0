// The SQL driver against the raw engine APIs with statements prepared once
// (sqlite3 and libpq, no project code between), on the same table shape and
// the same rows, at several table sizes so that growth shows.
//
//   build-rel/bench/bench_driver_bench [rows ...]      (default 10000 100000 1000000)
//
// SQLite always; PostgreSQL too when DH_TEST_PG (and DH_TEST_PG_USER,
// DH_TEST_PG_PASSWORD) name a server, as for the tests. For each engine and
// size it prints the median of several rounds through the table layer and
// raw, and their ratio:
//   insert         per row, 10,000 rows a transaction (the fill of the table)
//   fetch by key   per row, random keys of the unique key
//   read by key    the whole table in the unique key's order
//   read by group  the whole table in the order of a key with duplicates
//   first page     the first 20 rows of a list in key order (a view page)
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/db/driver.h"
#include "platform/db/postgres_engine.h"
#include "platform/db/registry.h"
#include "platform/db/sql.h"
#include "platform/db/sqlite_engine.h"
#include "platform/db/view.h"
#include "platform/rt/text.h"
#include "platform/testing/testdb.h"

namespace {
std::string g_owner;
}

// The measured table: text key (case-insensitive), a grouping key with
// duplicates, and one field of each common kind.
struct BDRIVER : dh::db::Table {
    dh::db::FixedText KOD{this, "KOD", 10};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Long GRUPA{this, "GRUPA"};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::DecimalField SALDO{this, "SALDO", 8, 2};
    dh::db::Key PO_KODU{this, "PO_KODU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KOD}};
    dh::db::Key PO_GRUPI{this, "PO_GRUPI", dh::db::KeyDuplicates, {&GRUPA}};
    explicit BDRIVER(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d{.label = "BDRIVER", .prefix = "BDR", .name = "BDRIVER",
                                         .owner = [] { return g_owner; }};
        return d;
    }
    // The raw side's table: the same columns and indexes under another name.
    static const dh::db::TableInfo& rawDef() {
        static const dh::db::TableInfo d{.label = "BDRIVERRAW", .prefix = "BDX", .name = "BDRAW",
                                         .owner = [] { return g_owner; }};
        return d;
    }
};
DH_DECLARE_TABLE(BDRIVER, BDR)
DH_DEFINE_TABLE(BDRIVER, BDR, 0)

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kChunk = 10000;       // rows a transaction while filling
constexpr int kFetches = 2000;      // fetches a round
constexpr int kPages = 200;         // first pages a round
constexpr const char* kColumns = "KOD, NAZIV, GRUPA, DATUM, IZNOS, SALDO";

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Median seconds of `rounds` runs of f.
double medianOf(int rounds, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = Clock::now();
        f();
        t.push_back(since(t0));
    }
    return median(t);
}

std::string code(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "K%07d", i);
    return b;
}

// The values of row i.
struct RowData {
    std::string kod, naziv;
    int64_t grupa, datum;
    double iznos;
    std::string saldo;
};
RowData rowData(int i, int rows) {
    return {code(i), "Naziv " + std::to_string((static_cast<int64_t>(i) * 7919) % rows), i % 100, 80000 + i % 365,
            i * 1.25, std::to_string(i % 100000) + ".25"};
}

// What a raw read keeps of a row: every column in a variable of its type.
struct Read {
    std::string kod, naziv, saldo;
    int64_t grupa = 0, datum = 0;
    double iznos = 0;
};

// The raw engine API with statements prepared once.
class Raw {
public:
    virtual ~Raw() = default;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void insert(const RowData& r) = 0;
    virtual bool fetch(const std::string& kod, Read& out) = 0;
    virtual int64_t readAll(bool byGroup) = 0;
    virtual int firstPage() = 0;
};

class RawSqlite : public Raw {
public:
    explicit RawSqlite(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            die("open");
        // The case-insensitive columns' collation, as every connection has it.
        sqlite3_create_collation_v2(
            db_, "DHNOCASE", SQLITE_UTF8, nullptr,
            [](void*, int na, const void* a, int nb, const void* b) {
                return dh::rt::compareFolded(std::string_view(static_cast<const char*>(a), na),
                                             std::string_view(static_cast<const char*>(b), nb));
            },
            nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(db_, 30000);
        ins_ = prep(std::string("INSERT INTO BDRAW (") + kColumns + ") VALUES (?, ?, ?, ?, ?, ?)");
        fetch_ = prep(std::string("SELECT rowid, ") + kColumns + " FROM BDRAW WHERE KOD = ?");
        byKey_ = prep(std::string("SELECT rowid, ") + kColumns + " FROM BDRAW ORDER BY KOD, rowid");
        byGroup_ = prep(std::string("SELECT rowid, ") + kColumns + " FROM BDRAW ORDER BY GRUPA, rowid");
        page_ = prep(std::string("SELECT rowid, ") + kColumns + " FROM BDRAW ORDER BY KOD, rowid LIMIT 20");
    }
    ~RawSqlite() override {
        for (sqlite3_stmt* s : {ins_, fetch_, byKey_, byGroup_, page_}) sqlite3_finalize(s);
        sqlite3_close_v2(db_);
    }
    void begin() override { sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
    void commit() override { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }
    void insert(const RowData& r) override {
        sqlite3_bind_text(ins_, 1, r.kod.data(), static_cast<int>(r.kod.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins_, 2, r.naziv.data(), static_cast<int>(r.naziv.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(ins_, 3, r.grupa);
        sqlite3_bind_int64(ins_, 4, r.datum);
        sqlite3_bind_double(ins_, 5, r.iznos);
        sqlite3_bind_text(ins_, 6, r.saldo.data(), static_cast<int>(r.saldo.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(ins_) != SQLITE_DONE) die("insert");
        sqlite3_reset(ins_);
    }
    bool fetch(const std::string& kod, Read& out) override {
        sqlite3_bind_text(fetch_, 1, kod.data(), static_cast<int>(kod.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(fetch_) == SQLITE_ROW;
        if (found) load(fetch_, out);
        sqlite3_reset(fetch_);
        return found;
    }
    int64_t readAll(bool byGroup) override { return readRows(byGroup ? byGroup_ : byKey_); }
    int firstPage() override { return static_cast<int>(readRows(page_)); }

private:
    static int64_t readRows(sqlite3_stmt* s) {
        int64_t n = 0;
        Read r;
        while (sqlite3_step(s) == SQLITE_ROW) {
            load(s, r);
            ++n;
        }
        sqlite3_reset(s);
        return n;
    }
    static void load(sqlite3_stmt* s, Read& r) {
        (void)sqlite3_column_int64(s, 0);
        r.kod.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), sqlite3_column_bytes(s, 1));
        r.naziv.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)), sqlite3_column_bytes(s, 2));
        r.grupa = sqlite3_column_int64(s, 3);
        r.datum = sqlite3_column_int64(s, 4);
        r.iznos = sqlite3_column_double(s, 5);
        r.saldo.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 6)), sqlite3_column_bytes(s, 6));
    }
    sqlite3_stmt* prep(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) die(sql.c_str());
        return s;
    }
    [[noreturn]] void die(const char* what) {
        std::fprintf(stderr, "sqlite: %s: %s\n", what, sqlite3_errmsg(db_));
        std::exit(1);
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt *ins_, *fetch_, *byKey_, *byGroup_, *page_;
};

class RawPostgres : public Raw {
public:
    RawPostgres(const dh::db::OwnerString& o) {
        std::string server = o.server, host = server, port, dbname = "datahall";
        if (auto slash = server.find('/'); slash != std::string::npos) {
            dbname = server.substr(slash + 1);
            host = server.substr(0, slash);
        }
        if (auto colon = host.rfind(':'); colon != std::string::npos) {
            port = host.substr(colon + 1);
            host.resize(colon);
        }
        const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
        const char* values[] = {host.c_str(), port.c_str(), dbname.c_str(), o.user.c_str(), o.password.c_str(),
                                nullptr};
        c_ = PQconnectdbParams(keys, values, 0);
        if (PQstatus(c_) != CONNECTION_OK) die("connect");
        exec("SET search_path = \"" + dh::db::postgres::schemaName(o.database) + "\", dh_ext, pg_catalog");
        prep("ins", std::string("INSERT INTO BDRAW (") + kColumns + ") VALUES ($1, $2, $3, $4, $5, $6)", 6);
        prep("fetch", std::string("SELECT ctid::text AS id, ") + kColumns + " FROM BDRAW WHERE KOD = $1", 1);
        prep("bykey", std::string("SELECT ctid::text AS id, ") + kColumns + " FROM BDRAW ORDER BY KOD, ctid", 0);
        prep("bygroup", std::string("SELECT ctid::text AS id, ") + kColumns + " FROM BDRAW ORDER BY GRUPA, ctid", 0);
        prep("page", std::string("SELECT ctid::text AS id, ") + kColumns + " FROM BDRAW ORDER BY KOD, ctid LIMIT 20",
             0);
    }
    ~RawPostgres() override { PQfinish(c_); }
    void begin() override { exec("BEGIN"); }
    void commit() override { exec("COMMIT"); }
    void insert(const RowData& r) override {
        const std::string g = std::to_string(r.grupa), d = std::to_string(r.datum);
        char iz[40];
        std::snprintf(iz, sizeof iz, "%.17g", r.iznos);
        const char* v[] = {r.kod.c_str(), r.naziv.c_str(), g.c_str(), d.c_str(), iz, r.saldo.c_str()};
        PGresult* res = PQexecPrepared(c_, "ins", 6, v, nullptr, nullptr, 0);
        if (PQresultStatus(res) != PGRES_COMMAND_OK) die("insert");
        PQclear(res);
    }
    bool fetch(const std::string& kod, Read& out) override {
        const char* v[] = {kod.c_str()};
        PGresult* res = PQexecPrepared(c_, "fetch", 1, v, nullptr, nullptr, 0);
        const bool found = PQntuples(res) > 0;
        if (found) load(res, 0, out);
        PQclear(res);
        return found;
    }
    int64_t readAll(bool byGroup) override { return readRows(byGroup ? "bygroup" : "bykey"); }
    int firstPage() override { return static_cast<int>(readRows("page")); }

private:
    int64_t readRows(const char* name) {
        PGresult* res = PQexecPrepared(c_, name, 0, nullptr, nullptr, nullptr, 0);
        const int n = PQntuples(res);
        Read r;
        for (int i = 0; i < n; ++i) load(res, i, r);
        PQclear(res);
        return n;
    }
    static void load(PGresult* res, int i, Read& r) {
        (void)std::string(PQgetvalue(res, i, 0), PQgetlength(res, i, 0));
        r.kod.assign(PQgetvalue(res, i, 1), PQgetlength(res, i, 1));
        r.naziv.assign(PQgetvalue(res, i, 2), PQgetlength(res, i, 2));
        r.grupa = std::strtoll(PQgetvalue(res, i, 3), nullptr, 10);
        r.datum = std::strtoll(PQgetvalue(res, i, 4), nullptr, 10);
        r.iznos = std::strtod(PQgetvalue(res, i, 5), nullptr);
        r.saldo.assign(PQgetvalue(res, i, 6), PQgetlength(res, i, 6));
    }
    void exec(const std::string& sql) {
        PGresult* res = PQexec(c_, sql.c_str());
        if (PQresultStatus(res) != PGRES_COMMAND_OK) die(sql.c_str());
        PQclear(res);
    }
    void prep(const char* name, const std::string& sql, int n) {
        PGresult* res = PQprepare(c_, name, sql.c_str(), n, nullptr);
        if (PQresultStatus(res) != PGRES_COMMAND_OK) die(sql.c_str());
        PQclear(res);
    }
    [[noreturn]] void die(const char* what) {
        std::fprintf(stderr, "postgres: %s: %s\n", what, PQerrorMessage(c_));
        std::exit(1);
    }
    PGconn* c_ = nullptr;
};

void line(const char* engine, int rows, const char* what, const char* unit, double scale, double layer,
          double raw) {
    std::printf("%-8s %8d  %-14s layer %10.3f %-3s raw %10.3f %-3s ratio %5.2f\n", engine, rows, what,
                layer * scale, unit, raw * scale, unit, raw > 0 ? layer / raw : 0);
    std::fflush(stdout);
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "layer: %s: %s\n", what, ACCESS_BDRIVER->LastError().driverMessage.c_str());
    std::exit(1);
}

void runSize(const char* engine, int rows) {
    g_owner = dh::testing::freshDatabase();
    const auto* entry = dh::db::findTable("BDRIVER");
    entry->createObjects();
    entry->initRelations();
    {
        BDRIVER rawTable(BDRIVER::rawDef());
        dh::db::makeSqlDriver(rawTable)->create();
    }
    const dh::db::OwnerString owner = dh::db::OwnerString::parse(g_owner);
    std::unique_ptr<Raw> raw;
    if (owner.engine() == dh::db::EngineKind::SQLite)
        raw = std::make_unique<RawSqlite>(dh::db::sqlite::databasePath(owner));
    else
        raw = std::make_unique<RawPostgres>(owner);
    ACCESS_BDRIVER->Open();
    ACCESS_BDRIVER->Records();  // creates the table
    dh::db::Connection* c = ACCESS_BDRIVER->TransactionConnection();

    // Insert: the fill of both tables, a transaction per chunk of rows.
    std::vector<double> layerIns, rawIns;
    for (int start = 0; start < rows; start += kChunk) {
        const int end = std::min(rows, start + kChunk);
        auto t0 = Clock::now();
        c->begin(60000);
        for (int i = start; i < end; ++i) {
            const RowData r = rowData(i, rows);
            BDR.KOD = r.kod;
            BDR.NAZIV = r.naziv;
            BDR.GRUPA = static_cast<int32_t>(r.grupa);
            BDR.DATUM = static_cast<int32_t>(r.datum);
            BDR.IZNOS = r.iznos;
            BDR.SALDO = dh::rt::Decimal::parse(r.saldo);
            if (ACCESS_BDRIVER->TryInsert() != dh::db::LevelOk) fail("insert");
        }
        c->commit();
        layerIns.push_back(since(t0) / (end - start));
        t0 = Clock::now();
        raw->begin();
        for (int i = start; i < end; ++i) raw->insert(rowData(i, rows));
        raw->commit();
        rawIns.push_back(since(t0) / (end - start));
    }
    if (owner.engine() == dh::db::EngineKind::Postgres) c->execute("ANALYZE");
    line(engine, rows, "insert", "us", 1e6, median(layerIns), median(rawIns));

    // Fetch by key: the same random keys on both sides.
    std::mt19937 rng(7);
    std::vector<std::string> keys;
    for (int i = 0; i < kFetches; ++i) keys.push_back(code(static_cast<int>(rng() % static_cast<unsigned>(rows))));
    const double layerFetch = medianOf(5, [&] {
        for (const std::string& k : keys) {
            BDR.KOD = k;
            if (ACCESS_BDRIVER->TryFetch(BDR.PO_KODU) != dh::db::LevelOk) fail("fetch");
        }
    });
    Read r;
    const double rawFetch = medianOf(5, [&] {
        for (const std::string& k : keys)
            if (!raw->fetch(k, r)) std::exit(1);
    });
    line(engine, rows, "fetch by key", "us", 1e6 / kFetches, layerFetch, rawFetch);

    // The whole table in key order, and in the order of a key with duplicates.
    for (bool byGroup : {false, true}) {
        const int rounds = rows >= 1000000 ? 3 : 5;
        const double layer = medianOf(rounds, [&] {
            BDR.clear();
            ACCESS_BDRIVER->Set(byGroup ? BDR.PO_GRUPI : BDR.PO_KODU, false);
            int n = 0;
            while (ACCESS_BDRIVER->TryNext() == dh::db::LevelOk) ++n;
            if (n != rows) fail("read");
        });
        const double rawRead = medianOf(rounds, [&] {
            if (raw->readAll(byGroup) != rows) std::exit(1);
        });
        line(engine, rows, byGroup ? "read by group" : "read by key", "s", 1, layer, rawRead);
    }

    // The first page of a list in key order.
    dh::db::View view(BDR);
    view.setOrder(BDR.PO_KODU);
    const double layerPage = medianOf(5, [&] {
        for (int i = 0; i < kPages; ++i)
            if (view.page(20).size() != 20) fail("page");
    });
    const double rawPage = medianOf(5, [&] {
        for (int i = 0; i < kPages; ++i)
            if (raw->firstPage() != 20) std::exit(1);
    });
    line(engine, rows, "first page", "us", 1e6 / kPages, layerPage, rawPage);

    raw.reset();
    ACCESS_BDRIVER->Close();
    entry->killObjects();
    dh::db::closeThreadConnections();
    dh::testing::dropTestDatabase(g_owner);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {10000, 100000, 1000000};
    std::vector<std::string> engines = {"sqlite"};
    if (const char* pg = std::getenv("DH_TEST_PG"); pg && *pg) engines.push_back("postgres");
    else std::printf("postgres: skipped (DH_TEST_PG names no server)\n");
    std::printf("medians; insert and fetch per row, reads per whole table, first page per page\n");
    for (const std::string& e : engines) {
        setenv("DH_TEST_ENGINE", e.c_str(), 1);
        for (int rows : sizes) runSize(e.c_str(), rows);
    }
    dh::testing::cleanupTestDatabases();
    return 0;
}
