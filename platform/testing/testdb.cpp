// Test databases on the engine the environment chooses.
#include "platform/testing/testdb.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <variant>

namespace dh::testing {

namespace {

std::mutex mutex;
std::set<std::string> made;  // owner strings still to remove
std::string tempFolder;      // SQLite: the process's temporary folder
std::atomic<int> counter{0};

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A prefix unique to this process among those sharing one server.
const std::string& processTag() {
    static const std::string tag = [] {
        std::random_device rd;
        const char* letters = "abcdefghijklmnopqrstuvwxyz";
        std::string t = "t" + std::to_string(::getpid());
        t += letters[rd() % 26];
        t += letters[rd() % 26];
        return t;
    }();
    return tag;
}

std::string sqliteFolder() {
    std::lock_guard lock(mutex);
    if (tempFolder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "dh-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        tempFolder = pattern;
        db::setDataFolder(tempFolder);
    }
    return tempFolder;
}

std::string ownerText(const db::OwnerString& o) {
    return o.server + "," + o.database + "," + o.user + "," + o.password;
}

std::string make(const std::string& base, int year) {
    db::OwnerString o;
    if (engine() == db::EngineKind::SQLite) {
        sqliteFolder();
        o.server = "sqlite";
    } else {
        o.server = env("DH_TEST_PG");
        if (o.server.empty()) throw std::runtime_error("DH_TEST_ENGINE=postgres needs DH_TEST_PG (host:port/dbname)");
        o.user = env("DH_TEST_PG_USER");
        o.password = env("DH_TEST_PG_PASSWORD");
    }
    o.database = base + "_" + std::to_string(year);
    db::dropDatabase(o);  // a left-over of an earlier run under the same name
    db::createDatabase(o);
    const std::string text = ownerText(o);
    std::lock_guard lock(mutex);
    made.insert(text);
    return text;
}

}  // namespace

db::EngineKind engine() {
    const std::string e = env("DH_TEST_ENGINE");
    if (e == "postgres" || e == "postgresql" || e == "pg") return db::EngineKind::Postgres;
    return db::EngineKind::SQLite;
}

std::string freshDatabase(int year) {
    return make(processTag() + "_" + std::to_string(++counter), year);
}

std::string otherYear(const std::string& owner, int year) {
    const db::OwnerString o = db::OwnerString::parse(owner);
    const std::string& d = o.database;
    return make(d.substr(0, d.size() - 5), year);
}

void dropTestDatabase(const std::string& owner) {
    db::dropDatabase(db::OwnerString::parse(owner));
    std::lock_guard lock(mutex);
    made.erase(owner);
}

void cleanupTestDatabases() {
    db::closeThreadConnections();
    std::set<std::string> left;
    std::string folder;
    {
        std::lock_guard lock(mutex);
        left.swap(made);
        folder.swap(tempFolder);
    }
    for (const std::string& o : left) {
        try {
            db::dropDatabase(db::OwnerString::parse(o));
        } catch (const std::exception&) {
        }
    }
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}

void DbTest::SetUp() {
    owner = freshDatabase();
    conn = db::connect(db::OwnerString::parse(owner));
}

void DbTest::TearDown() {
    conn.reset();
    db::closeThreadConnections();
    try {
        dropTestDatabase(owner);
    } catch (const std::exception&) {
    }
}

void DbTest::execSql(const std::string& sql, const db::Params& params) { conn->execute(sql, params); }

std::string DbTest::scalarSql(const std::string& sql, const db::Params& params) {
    auto cur = conn->query(sql, params);
    if (!cur->next()) return {};
    auto v = cur->value(0);
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* n = std::get_if<db::Numeric>(&v)) return n->text;
    return {};
}

double DbTest::numberSql(const std::string& sql, const db::Params& params) {
    const std::string s = scalarSql(sql, params);
    return s.empty() ? 0 : std::stod(s);
}

void DbTest::injectFailure(const std::string& table, const std::string& op) {
    if (engine() == db::EngineKind::SQLite) {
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

void DbTest::removeFailure() {
    if (engine() == db::EngineKind::SQLite)
        conn->executeScript("DROP TRIGGER dh_inject");
    else
        conn->executeScript("DROP TRIGGER dh_inject ON " + injected_);
    injected_.clear();
}

}  // namespace dh::testing
