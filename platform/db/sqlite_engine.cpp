// The embedded engine on the SQLite C API.
#include "platform/db/sqlite_engine.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <set>
#include <unordered_map>

#include "platform/db/sql.h"
#include "platform/rt/text.h"

namespace dh::db::sqlite {

namespace fs = std::filesystem;

namespace {

// Statements outside a transaction wait this long for another writer.
constexpr int kDefaultWaitMs = 30000;

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The SQLSTATE-like code of an SQLite error.
std::string stateOf(int extended, std::string_view msg) {
    switch (extended & 0xFF) {
    case SQLITE_CONSTRAINT: return "23000";
    case SQLITE_BUSY: return "HYT00";
    case SQLITE_LOCKED: return "55006";
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB: return "08001";
    case SQLITE_READONLY: return "25006";
    case SQLITE_FULL: return "53100";
    case SQLITE_IOERR: return "58030";
    case SQLITE_TOOBIG: return "22001";
    case SQLITE_RANGE: return "07009";
    case SQLITE_MISMATCH: return "22018";
    case SQLITE_INTERRUPT: return "57014";
    case SQLITE_ERROR:
        if (startsWith(msg, "no such table")) return "42S02";
        if (startsWith(msg, "no such column")) return "42S22";
        if (startsWith(msg, "no such function")) return "42883";
        if (startsWith(msg, "table ") && msg.find("already exists") != std::string_view::npos) return "42S01";
        if (startsWith(msg, "index ") && msg.find("already exists") != std::string_view::npos) return "42S11";
        if (msg.find("syntax error") != std::string_view::npos || startsWith(msg, "near ") ||
            startsWith(msg, "incomplete input"))
            return "42000";
        if (startsWith(msg, "unknown database")) return "3F000";
        return "HY000";
    default: return "HY000";
    }
}

[[noreturn]] void fail(sqlite3* db, int rc, std::string_view sql) {
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw DbError(stateOf(ext, msg), msg, std::string(sql), std::to_string(ext));
}

// ---- the system's SQL functions and collation ----

int collateNoCase(void*, int na, const void* a, int nb, const void* b) {
    return rt::compareFolded(std::string_view(static_cast<const char*>(a), na),
                             std::string_view(static_cast<const char*>(b), nb));
}

std::string_view textArg(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, sqlite3_value_bytes(v)) : std::string_view();
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

void fnLower(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const std::string r = rt::lower(textArg(argv[0]));
    sqlite3_result_text(ctx, r.data(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

void fnUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const std::string r = rt::upper(textArg(argv[0]));
    sqlite3_result_text(ctx, r.data(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

// UTF-8 text as code points (invalid bytes kept as themselves).
std::u32string codePoints(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (n <= 0 || i + n >= s.size()) {
            out += b;
            ++i;
            continue;
        }
        char32_t c = b & (0x3F >> n);
        for (int k = 1; k <= n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += c;
        i += n + 1;
    }
    return out;
}

// LIKE over code points: % any run, _ one character, `esc` makes the next
// pattern character literal. Both sides are already folded to lower case.
bool likeMatch(const std::u32string& p, const std::u32string& s, char32_t esc) {
    // Tokens: 0 = literal, 1 = '_', 2 = '%'.
    std::vector<std::pair<int, char32_t>> t;
    for (size_t i = 0; i < p.size(); ++i) {
        if (esc && p[i] == esc && i + 1 < p.size()) t.push_back({0, p[++i]});
        else if (p[i] == U'%') t.push_back({2, 0});
        else if (p[i] == U'_') t.push_back({1, 0});
        else t.push_back({0, p[i]});
    }
    size_t ti = 0, si = 0, starT = std::u32string::npos, starS = 0;
    while (si < s.size()) {
        if (ti < t.size() && t[ti].first == 2) {
            starT = ti++;
            starS = si;
        } else if (ti < t.size() && (t[ti].first == 1 || t[ti].second == s[si])) {
            ++ti;
            ++si;
        } else if (starT != std::u32string::npos) {
            ti = starT + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (ti < t.size() && t[ti].first == 2) ++ti;
    return ti == t.size();
}

void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    char32_t esc = 0;
    if (argc == 3) {
        const std::u32string e = codePoints(textArg(argv[2]));
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        esc = e[0];
    }
    const std::u32string pattern = codePoints(rt::lower(textArg(argv[0])));
    const std::u32string text = codePoints(rt::lower(textArg(argv[1])));
    sqlite3_result_int(ctx, likeMatch(pattern, text, esc) ? 1 : 0);
}

// charindex(needle, haystack): 1-based character position, 0 when absent or
// when the needle is empty; case-insensitive.
void fnCharindex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const std::u32string needle = codePoints(rt::lower(textArg(argv[0])));
    const std::u32string hay = codePoints(rt::lower(textArg(argv[1])));
    if (needle.empty()) return sqlite3_result_int(ctx, 0);
    const size_t pos = hay.find(needle);
    sqlite3_result_int64(ctx, pos == std::u32string::npos ? 0 : static_cast<sqlite3_int64>(pos) + 1);
}

void fnNewid(sqlite3_context* ctx, int, sqlite3_value**) {
    unsigned char b[16];
    sqlite3_randomness(sizeof b, b);
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    char out[37];
    std::snprintf(out, sizeof out, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    sqlite3_result_text(ctx, out, 36, SQLITE_TRANSIENT);
}

void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const int places = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    sqlite3_result_double(ctx, roundHalfAway(sqlite3_value_double(argv[0]), places));
}

void registerFunctions(sqlite3* db) {
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_collation_v2(db, "DHNOCASE", SQLITE_UTF8, nullptr, collateNoCase, nullptr);
    sqlite3_create_function_v2(db, "lower", 1, det, nullptr, fnLower, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "upper", 1, det, nullptr, fnUpper, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "like", 2, det, nullptr, fnLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "like", 3, det, nullptr, fnLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "charindex", 2, det, nullptr, fnCharindex, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "round", 1, det, nullptr, fnRound, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "round", 2, det, nullptr, fnRound, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "newid", 0, SQLITE_UTF8, nullptr, fnNewid, nullptr, nullptr, nullptr);
}

// ---- statements and cursors ----

// Whether a column is declared NUMERIC or DECIMAL (read as exact decimal text).
std::vector<bool> numericColumns(sqlite3_stmt* st) {
    const int n = sqlite3_column_count(st);
    std::vector<bool> numeric(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char* t = sqlite3_column_decltype(st, i);
        numeric[static_cast<size_t>(i)] =
            t && (startsWith(lowerAscii(t), "numeric") || startsWith(lowerAscii(t), "decimal"));
    }
    return numeric;
}

// A prepared statement that the connection keeps for the next call of the
// same text. Busy while a call uses it; reset when the call is done.
struct CachedStmt {
    sqlite3_stmt* p = nullptr;
    bool busy = false;
    std::vector<bool> numeric;  // numericColumns(), found once
    ~CachedStmt() { sqlite3_finalize(p); }
};

// Hashing that finds a cached statement by the text of a call without
// copying the text.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using StmtCache = std::unordered_map<std::string, std::unique_ptr<CachedStmt>, TextHash, std::equal_to<>>;

// How many statements a connection keeps; past it the idle ones are dropped.
constexpr size_t kStmtCacheSize = 128;

// The statement one call runs: a cached one, reset and handed back when the
// call ends, or (when the cached one is in use by an open cursor) one of its
// own, finalized at the end.
struct Stmt {
    sqlite3_stmt* p = nullptr;
    CachedStmt* cached = nullptr;
    std::string_view sql;   // the text (the cache's copy, or own)
    std::string ownSql;     // the text of a statement not in the cache
    std::vector<bool> ownNumeric;
    Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() {
        if (cached) {
            sqlite3_reset(p);
            cached->busy = false;
        } else {
            sqlite3_finalize(p);
        }
    }
    const std::vector<bool>& numeric() {
        std::vector<bool>& n = cached ? cached->numeric : ownNumeric;
        if (n.size() != static_cast<size_t>(sqlite3_column_count(p))) n = numericColumns(p);
        return n;
    }
};

bool onlyBlanks(const char* tail) {
    if (!tail) return true;
    for (; *tail; ++tail) {
        const char c = *tail;
        if (c == '-' && tail[1] == '-') {
            while (*tail && *tail != '\n') ++tail;
            if (!*tail) return true;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';') return false;
    }
    return true;
}

// Compiles one statement; refuses a text holding more than one.
sqlite3_stmt* compile(sqlite3* db, std::string_view sql) {
    const char* tail = nullptr;
    sqlite3_stmt* p = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &p, &tail);
    if (rc != SQLITE_OK) fail(db, rc, sql);
    if (!p) throw DbError("42000", "empty statement", std::string(sql));
    if (tail && tail < sql.data() + sql.size() &&
        !onlyBlanks(std::string(tail, sql.data() + sql.size() - tail).c_str())) {
        sqlite3_finalize(p);
        throw DbError("42000", "more than one statement in one call", std::string(sql));
    }
    return p;
}

// Takes the statement for a text (from the cache when it is there and idle,
// else compiled and, when new, kept) and binds the parameters.
void prepare(sqlite3* db, StmtCache& cache, std::string_view sql, const Params& params, Stmt& st) {
    refuseNulText(params, sql);
    auto it = cache.find(sql);
    if (it != cache.end() && !it->second->busy) {
        st.p = it->second->p;
        st.cached = it->second.get();
        st.sql = it->first;
        st.cached->busy = true;
    } else {
        st.p = compile(db, sql);
        if (it == cache.end()) {
            if (cache.size() >= kStmtCacheSize) std::erase_if(cache, [](const auto& e) { return !e.second->busy; });
            auto entry = std::make_unique<CachedStmt>();
            entry->p = st.p;
            entry->busy = true;
            st.cached = entry.get();
            st.sql = cache.emplace(std::string(sql), std::move(entry)).first->first;
        } else {
            st.ownSql = std::string(sql);
            st.sql = st.ownSql;
        }
    }
    const int n = sqlite3_bind_parameter_count(st.p);
    if (n != static_cast<int>(params.size()))
        throw DbError("07001",
                      "the statement has " + std::to_string(n) + " parameters, " + std::to_string(params.size()) +
                          " values were given",
                      std::string(sql));
    int rc = SQLITE_OK;
    for (int i = 0; i < n; ++i) {
        const SqlValue& v = params[i];
        const int k = i + 1;
        if (std::holds_alternative<std::monostate>(v)) rc = sqlite3_bind_null(st.p, k);
        else if (auto* x = std::get_if<int64_t>(&v)) rc = sqlite3_bind_int64(st.p, k, *x);
        else if (auto* d = std::get_if<double>(&v)) rc = sqlite3_bind_double(st.p, k, *d);
        else if (auto* s = std::get_if<std::string>(&v))
            rc = sqlite3_bind_text64(st.p, k, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        else if (auto* nm = std::get_if<Numeric>(&v))
            rc = sqlite3_bind_text64(st.p, k, nm->text.data(), nm->text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        else if (auto* b = std::get_if<Blob>(&v))
            rc = b->empty() ? sqlite3_bind_zeroblob(st.p, k, 0)
                            : sqlite3_bind_blob64(st.p, k, b->data(), b->size(), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) fail(db, rc, sql);
    }
}

// A number read from a NUMERIC column, as exact decimal text.
Numeric numericText(sqlite3_stmt* st, int i) {
    if (sqlite3_column_type(st, i) == SQLITE_INTEGER) return Numeric{std::to_string(sqlite3_column_int64(st, i))};
    return Numeric{decimalText(sqlite3_column_double(st, i))};
}

class SqliteCursor : public Cursor {
public:
    SqliteCursor(sqlite3* db, std::unique_ptr<Stmt> st) : db_(db), st_(std::move(st)), numeric_(&st_->numeric()) {}
    bool next() override {
        if (done_) return false;
        const int rc = sqlite3_step(st_->p);
        if (rc == SQLITE_ROW) return true;
        done_ = true;
        if (rc == SQLITE_DONE) return false;
        fail(db_, rc, st_->sql);
    }
    int columnCount() const override { return sqlite3_column_count(st_->p); }
    std::string columnName(int i) const override {
        const char* n = sqlite3_column_name(st_->p, i);
        return n ? n : "";
    }
    SqlValue value(int i) const override {
        sqlite3_stmt* st = st_->p;
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL: return std::monostate{};
        case SQLITE_INTEGER:
            if ((*numeric_)[static_cast<size_t>(i)]) return numericText(st, i);
            return static_cast<int64_t>(sqlite3_column_int64(st, i));
        case SQLITE_FLOAT:
            if ((*numeric_)[static_cast<size_t>(i)]) return numericText(st, i);
            return sqlite3_column_double(st, i);
        case SQLITE_BLOB: {
            const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(st, i));
            return Blob(p, p + sqlite3_column_bytes(st, i));
        }
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            return std::string(p, sqlite3_column_bytes(st, i));
        }
        }
    }

private:
    sqlite3* db_;
    std::unique_ptr<Stmt> st_;
    const std::vector<bool>* numeric_;
    bool done_ = false;
};

// ---- the connection ----

std::string stemOf(const std::string& database) {
    fs::path p(database);
    std::string s = p.filename().string();
    if (s.size() > 7 && s.substr(s.size() - 7) == ".sqlite") s.resize(s.size() - 7);
    return s;
}

std::string pathFor(const std::string& database) {
    if (database.find('/') != std::string::npos) {
        if (database.size() > 7 && database.substr(database.size() - 7) == ".sqlite") return database;
        return database + ".sqlite";
    }
    return (fs::path(dataFolder()) / (database + ".sqlite")).string();
}

void runPlain(sqlite3* db, const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) fail(db, rc, sql);
}

class SqliteConnection : public Connection {
public:
    SqliteConnection(sqlite3* db, std::string path, std::string database)
        : db_(db), path_(std::move(path)), database_(std::move(database)) {}
    ~SqliteConnection() override {
        stmts_.clear();
        sqlite3_close_v2(db_);
    }

    EngineKind engine() const override { return EngineKind::SQLite; }
    const std::string& database() const override { return database_; }

    int64_t execute(std::string_view sql, const Params& params) override {
        Stmt st;
        prepare(db_, stmts_, sql, params, st);
        int rc;
        while ((rc = sqlite3_step(st.p)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) fail(db_, rc, sql);
        return sqlite3_changes64(db_);
    }

    int64_t lastInsertRowId() override { return sqlite3_last_insert_rowid(db_); }

    std::unique_ptr<Cursor> query(std::string_view sql, const Params& params) override {
        auto st = std::make_unique<Stmt>();
        prepare(db_, stmts_, sql, params, *st);
        return std::make_unique<SqliteCursor>(db_, std::move(st));
    }

    void executeScript(std::string_view sql) override {
        const std::string text(sql);
        char* err = nullptr;
        dropIdleStatements();
        const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err);
        sqlite3_free(err);
        if (rc != SQLITE_OK) fail(db_, rc, sql);
    }

    void begin(int waitMs) override {
        if (inTransaction()) throw DbError("25001", "a transaction is already open on this connection");
        sqlite3_busy_timeout(db_, waitMs < 0 ? 0 : waitMs);
        const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_busy_timeout(db_, kDefaultWaitMs);
            fail(db_, rc, "BEGIN IMMEDIATE");
        }
    }

    void commit() override {
        if (!inTransaction()) throw DbError("25000", "no transaction is open (it was rolled back)");
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(db_, rc, "COMMIT");
        sqlite3_busy_timeout(db_, kDefaultWaitMs);
    }

    void rollback() override {
        if (inTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(db_, kDefaultWaitMs);
    }

    bool inTransaction() const override { return sqlite3_get_autocommit(db_) == 0; }

    void lockTable(std::string_view table, int) override {
        // BEGIN IMMEDIATE holds the write lock of the whole file already.
        if (!inTransaction()) throw DbError("25000", "a table lock needs an open transaction");
        if (!tableExists(table)) throw DbError("42S02", "no such table: " + std::string(table));
    }

    void lockTables(const std::vector<std::string>& tables, int waitMs) override {
        // The write lock is held already: one look at the catalog for all
        // tables; a table missing from it is found by lockTable.
        if (!inTransaction()) throw DbError("25000", "a table lock needs an open transaction");
        std::set<std::string> names;
        for (const std::string& t : tables) {
            if (isConnectionLocal(t)) return Connection::lockTables(tables, waitMs);
            names.insert(lowerAscii(storedTableName(t)));
        }
        std::string sql = "SELECT COUNT(DISTINCT LOWER(name)) FROM sqlite_master WHERE type = 'table' AND "
                          "LOWER(name) IN (";
        Params params;
        for (const std::string& n : names) {
            sql += params.empty() ? "?" : ", ?";
            params.push_back(n);
        }
        auto c = query(sql + ")", params);
        const SqlValue found = c->next() ? c->value(0) : SqlValue{};
        c.reset();
        if (found != SqlValue{static_cast<int64_t>(names.size())}) Connection::lockTables(tables, waitMs);
    }

    bool tableExists(std::string_view table) override {
        const bool local = isConnectionLocal(table);
        auto c = query(local ? "SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name = ? COLLATE NOCASE"
                             : "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                       {storedTableName(table)});
        return c->next();
    }

    std::vector<ColumnInfo> columns(std::string_view table) override {
        auto c = query("SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid",
                       {storedTableName(table), std::string(isConnectionLocal(table) ? "temp" : "main")});
        std::vector<ColumnInfo> out;
        while (c->next()) out.push_back({std::get<std::string>(c->value(0)), std::get<std::string>(c->value(1))});
        return out;
    }

    void dropTable(std::string_view table) override {
        dropIdleStatements();
        execute(dropTableSql(table), {});
    }

    std::string previousYear(std::string_view table) override {
        const std::string prev = previousYearDatabase(database_);
        const std::string alias = lowerAscii(prev);
        if (!attached_.count(alias) && !inTransaction()) {
            const std::string file = (fs::path(path_).parent_path() / (prev + ".sqlite")).string();
            if (fs::exists(file)) {
                execute("ATTACH DATABASE ? AS " + quoteIdent(alias), {file});
                attached_.insert(alias);
            }
        }
        return quoteIdent(alias) + "." + sqlTableName(table);
    }

private:
    // Drops the kept statements that no open cursor uses (before a table is
    // dropped or a script changes the schema).
    void dropIdleStatements() {
        std::erase_if(stmts_, [](const auto& e) { return !e.second->busy; });
    }

    sqlite3* db_;
    StmtCache stmts_;
    std::string path_;
    std::string database_;
    std::set<std::string> attached_;
};

sqlite3* open(const std::string& path, bool create) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const int ext = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        throw DbError("08001", msg + " (" + path + ")", {}, std::to_string(ext));
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

}  // namespace

std::string databasePath(const OwnerString& owner) { return pathFor(owner.database); }

std::unique_ptr<Connection> connect(const OwnerString& owner) {
    if (owner.database.empty()) throw DbError("3D000", "no database named in the owner string");
    const std::string path = pathFor(owner.database);
    if (!fs::exists(path)) throw DbError("3D000", "database \"" + owner.database + "\" does not exist (" + path + ")");
    sqlite3* db = open(path, false);
    try {
        sqlite3_busy_timeout(db, kDefaultWaitMs);
        registerFunctions(db);
        runPlain(db, "PRAGMA synchronous = NORMAL");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return std::make_unique<SqliteConnection>(db, path, stemOf(owner.database));
}

void createDatabase(const OwnerString& owner) {
    if (owner.database.empty()) throw DbError("3D000", "no database named in the owner string");
    const std::string path = pathFor(owner.database);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    sqlite3* db = open(path, true);
    try {
        sqlite3_busy_timeout(db, kDefaultWaitMs);
        runPlain(db, "PRAGMA journal_mode = WAL");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    sqlite3_close_v2(db);
}

bool databaseExists(const OwnerString& owner) { return fs::exists(pathFor(owner.database)); }

void dropDatabase(const OwnerString& owner) {
    const std::string path = pathFor(owner.database);
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal", "-opens"}) fs::remove(path + suffix, ec);
}

std::vector<std::string> listDatabases(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".sqlite" || !it->is_regular_file(ec)) continue;
        const std::string stem = p.stem().string();
        if (isCompanyYearName(stem)) names.push_back(stem);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace dh::db::sqlite
