// The server engine on libpq.
#include "platform/db/postgres_engine.h"

#include <cctype>
#include <libpq-fe.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/db/sql.h"

namespace dh::db::postgres {

namespace {

// Statements outside a transaction wait this long for locks.
constexpr int kDefaultWaitMs = 30000;
// How many prepared statements a connection keeps; past it they are dropped
// and prepared anew as they are used.
constexpr size_t kPreparedCacheSize = 256;
// Bumped whenever the functions created in each company schema change.
constexpr const char* kFunctionsMarker = "dh_functions_v1";

// OIDs of the built-in types the cursor converts.
enum : Oid {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26,
    kFloat4 = 700, kFloat8 = 701, kNumeric = 1700,
};

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string trimMessage(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// Removes every occurrence of the password from a message.
std::string scrub(std::string msg, const std::string& password) {
    if (password.empty()) return msg;
    for (size_t p; (p = msg.find(password)) != std::string::npos;) msg.replace(p, password.size(), "***");
    return msg;
}

std::string stateCode(const std::string& sqlstate) {
    if (sqlstate.size() == 5 && sqlstate.compare(0, 2, "23") == 0) return "23000";
    return sqlstate;
}

[[noreturn]] void failResult(PGconn* conn, PGresult* res, std::string_view sql) {
    std::string state, msg;
    if (res) {
        const char* s = PQresultErrorField(res, PG_DIAG_SQLSTATE);
        state = s ? s : "";
        const char* m = PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY);
        msg = m ? m : trimMessage(PQresultErrorMessage(res));
        PQclear(res);
    }
    if (msg.empty()) msg = trimMessage(PQerrorMessage(conn));
    if (state.empty()) state = PQstatus(conn) == CONNECTION_OK ? "HY000" : "08006";
    throw DbError(stateCode(state), msg, std::string(sql), state);
}

// Owns a PGresult.
struct Result {
    PGresult* r = nullptr;
    explicit Result(PGresult* p = nullptr) : r(p) {}
    Result(Result&& o) noexcept : r(o.r) { o.r = nullptr; }
    ~Result() { PQclear(r); }
};

// Runs plain SQL text (no parameters); throws DbError on failure.
Result run(PGconn* conn, const std::string& sql) {
    PGresult* res = PQexec(conn, sql.c_str());
    const ExecStatusType st = PQresultStatus(res);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) failResult(conn, res, sql);
    return Result(res);
}

void noNotices(void*, const char*) {}

struct Server {
    std::string host, port, dbname = "datahall";
};

Server parseServer(const std::string& server) {
    Server s;
    std::string rest = server;
    if (const size_t slash = rest.find('/'); slash != std::string::npos) {
        if (slash + 1 < rest.size()) s.dbname = rest.substr(slash + 1);
        rest.resize(slash);
    }
    if (const size_t colon = rest.rfind(':'); colon != std::string::npos) {
        s.port = rest.substr(colon + 1);
        rest.resize(colon);
    }
    s.host = rest;
    return s;
}

// Opens a libpq connection to the installation's database (no schema set).
PGconn* openServer(const OwnerString& owner) {
    const Server s = parseServer(owner.server);
    std::vector<const char*> keys, values;
    auto add = [&](const char* k, const std::string& v) {
        if (!v.empty()) {
            keys.push_back(k);
            values.push_back(v.c_str());
        }
    };
    add("host", s.host);
    add("port", s.port);
    add("dbname", s.dbname);
    add("user", owner.user);
    add("password", owner.password);
    const std::string encoding = "UTF8", app = "datahall", timeout = "10";
    add("client_encoding", encoding);
    add("application_name", app);
    add("connect_timeout", timeout);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 0);
    if (!conn) throw DbError("08001", "out of memory while connecting");
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string msg = scrub(trimMessage(PQerrorMessage(conn)), owner.password);
        PQfinish(conn);
        throw DbError("08001", msg);
    }
    PQsetNoticeProcessor(conn, noNotices, nullptr);
    return conn;
}

// Closes a connection unless released.
struct ConnGuard {
    PGconn* c;
    ~ConnGuard() {
        if (c) PQfinish(c);
    }
    PGconn* release() {
        PGconn* r = c;
        c = nullptr;
        return r;
    }
};

std::string literal(PGconn* conn, const std::string& s) {
    char* q = PQescapeLiteral(conn, s.c_str(), s.size());
    if (!q) throw DbError("22021", trimMessage(PQerrorMessage(conn)));
    std::string out = q;
    PQfreemem(q);
    return out;
}

// The schema holding the citext extension, or "" when it is not installed.
std::string citextSchema(PGconn* conn) {
    Result r = run(conn, "SELECT n.nspname FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace "
                         "WHERE e.extname = 'citext'");
    return PQntuples(r.r) ? PQgetvalue(r.r, 0, 0) : "";
}

// What the company schema needs: the schema, the citext extension and the
// system's SQL functions. Runs under an advisory lock so that many first
// connections at once do it once.
void setUpSchema(PGconn* conn, const std::string& schema) {
    run(conn, "BEGIN");
    try {
        run(conn, "SELECT pg_advisory_xact_lock(4242000001)");
        {
            Result r = run(conn, "SELECT pg_catalog.lower('ČĆŠŽĐ') = 'čćšžđ'");
            if (std::strcmp(PQgetvalue(r.r, 0, 0), "t") != 0)
                throw DbError("22021", "this PostgreSQL database does not fold Serbian letters to lower case; "
                                       "create it with a UTF-8 locale such as C.UTF-8");
        }
        if (citextSchema(conn).empty()) {
            run(conn, "CREATE SCHEMA IF NOT EXISTS dh_ext");
            run(conn, "CREATE EXTENSION IF NOT EXISTS citext SCHEMA dh_ext");
        }
        const std::string s = quoteIdent(schema);
        run(conn, "CREATE SCHEMA IF NOT EXISTS " + s);
        run(conn,
            "CREATE OR REPLACE FUNCTION " + s +
                ".charindex(needle text, hay text) RETURNS integer LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                "$$ SELECT CASE WHEN needle = '' THEN 0 "
                "ELSE pg_catalog.strpos(pg_catalog.lower(hay), pg_catalog.lower(needle)) END $$");
        run(conn, "CREATE OR REPLACE FUNCTION " + s +
                      ".newid() RETURNS text LANGUAGE sql VOLATILE PARALLEL SAFE AS "
                      "$$ SELECT pg_catalog.upper(pg_catalog.gen_random_uuid()::text) $$");
        run(conn, "CREATE OR REPLACE FUNCTION " + s +
                      ".round(x double precision, places integer) RETURNS double precision "
                      "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                      "$$ SELECT pg_catalog.round(x::numeric, places)::double precision $$");
        run(conn, "CREATE OR REPLACE FUNCTION " + s +
                      ".round(x double precision) RETURNS double precision "
                      "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS "
                      "$$ SELECT pg_catalog.round(x::numeric)::double precision $$");
        run(conn, "CREATE OR REPLACE FUNCTION " + s + "." + kFunctionsMarker +
                      "() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT 1 $$");
        run(conn, "COMMIT");
    } catch (...) {
        PQclear(PQexec(conn, "ROLLBACK"));
        throw;
    }
}

// 0: schema missing; 1: present without the current functions; 2: ready.
int schemaState(PGconn* conn, const std::string& schema) {
    Result r = run(conn, "SELECT (SELECT count(*) FROM pg_namespace WHERE nspname = " + literal(conn, schema) +
                             "), (SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                             "WHERE n.nspname = " +
                             literal(conn, schema) + " AND p.proname = '" + kFunctionsMarker + "')");
    if (std::strcmp(PQgetvalue(r.r, 0, 0), "0") == 0) return 0;
    return std::strcmp(PQgetvalue(r.r, 0, 1), "0") == 0 ? 1 : 2;
}

// ---- parameters ----

struct Bound {
    std::vector<std::string> text;
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
};

void bind(const Params& params, Bound& b, std::string_view sql) {
    refuseNulText(params, sql);
    const size_t n = params.size();
    b.text.resize(n);
    b.types.assign(n, 0);
    b.values.assign(n, nullptr);
    b.lengths.assign(n, 0);
    b.formats.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const SqlValue& v = params[i];
        if (std::holds_alternative<std::monostate>(v)) continue;
        if (auto* x = std::get_if<int64_t>(&v)) {
            // The narrowest type, so that functions taking integer accept it.
            b.types[i] = (*x >= INT32_MIN && *x <= INT32_MAX) ? kInt4 : kInt8;
            b.text[i] = std::to_string(*x);
        } else if (auto* d = std::get_if<double>(&v)) {
            b.types[i] = kFloat8;
            char buf[40];
            if (std::isnan(*d)) std::snprintf(buf, sizeof buf, "NaN");
            else if (std::isinf(*d)) std::snprintf(buf, sizeof buf, *d > 0 ? "Infinity" : "-Infinity");
            else std::snprintf(buf, sizeof buf, "%.17g", *d);
            b.text[i] = buf;
        } else if (auto* s = std::get_if<std::string>(&v)) {
            b.text[i] = *s;  // type left to the server: text or citext by context
        } else if (auto* nm = std::get_if<Numeric>(&v)) {
            b.types[i] = kNumeric;
            b.text[i] = nm->text;
        } else if (auto* bl = std::get_if<Blob>(&v)) {
            b.types[i] = kBytea;
            b.text[i].assign(bl->begin(), bl->end());
            b.formats[i] = 1;
            b.lengths[i] = static_cast<int>(bl->size());
        }
        b.values[i] = b.text[i].c_str();
        if (!b.formats[i]) b.lengths[i] = static_cast<int>(b.text[i].size());
    }
}

// ---- cursor ----

class PgCursor : public Cursor {
public:
    explicit PgCursor(Result res) : res_(std::move(res)), rows_(PQntuples(res_.r)) {}
    bool next() override {
        if (row_ + 1 >= rows_) {
            row_ = rows_;
            return false;
        }
        ++row_;
        return true;
    }
    int columnCount() const override { return PQnfields(res_.r); }
    std::string columnName(int i) const override { return PQfname(res_.r, i); }
    SqlValue value(int i) const override {
        if (row_ < 0 || row_ >= rows_) throw DbError("24000", "no current row");
        if (PQgetisnull(res_.r, row_, i)) return std::monostate{};
        const char* v = PQgetvalue(res_.r, row_, i);
        switch (PQftype(res_.r, i)) {
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid: return static_cast<int64_t>(std::strtoll(v, nullptr, 10));
        case kBool: return static_cast<int64_t>(v[0] == 't' ? 1 : 0);
        case kFloat4:
        case kFloat8: return std::strtod(v, nullptr);
        case kNumeric: return Numeric{v};
        case kBytea: {
            size_t len = 0;
            unsigned char* p = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v), &len);
            if (!p) throw DbError("HY001", "out of memory reading bytea");
            Blob b(p, p + len);
            PQfreemem(p);
            return b;
        }
        default: return std::string(v, PQgetlength(res_.r, row_, i));
        }
    }

private:
    Result res_;
    int rows_;
    int row_ = -1;
};

// ---- connection ----

class PgConnection : public Connection {
public:
    PgConnection(PGconn* conn, std::string database, std::string schema)
        : conn_(conn), database_(std::move(database)), schema_(std::move(schema)) {}
    ~PgConnection() override { PQfinish(conn_); }

    EngineKind engine() const override { return EngineKind::Postgres; }
    const std::string& database() const override { return database_; }

    int64_t execute(std::string_view sql, const Params& params) override {
        Result r = runParams(sql, params);
        const char* n = PQcmdTuples(r.r);
        return (n && *n) ? std::strtoll(n, nullptr, 10) : 0;
    }

    std::unique_ptr<Cursor> query(std::string_view sql, const Params& params) override {
        return std::make_unique<PgCursor>(runParams(sql, params));
    }

    void executeScript(std::string_view sql) override {
        const std::string text(sql);
        guarded(text, [&] { return PQexec(conn_, text.c_str()); });
        forgetPrepared();
    }

    void begin(int waitMs) override {
        if (inTransaction()) throw DbError("25001", "a transaction is already open on this connection");
        run(conn_, "BEGIN");
        waitMs_ = waitMs;
        savepointOpen_ = false;
        try {
            setLockTimeout(waitMs);
        } catch (...) {
            rollback();
            throw;
        }
    }

    void commit() override {
        if (!inTransaction()) throw DbError("25000", "no transaction is open");
        Result r = run(conn_, "COMMIT");
        if (std::strcmp(PQcmdStatus(r.r), "ROLLBACK") == 0)
            throw DbError("40000", "the transaction had failed and was rolled back", "COMMIT");
    }

    void rollback() override {
        if (PQtransactionStatus(conn_) != PQTRANS_IDLE) PQclear(PQexec(conn_, "ROLLBACK"));
    }

    bool inTransaction() const override {
        const PGTransactionStatusType s = PQtransactionStatus(conn_);
        return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
    }

    void lockTable(std::string_view table, int waitMs) override { lockTables({std::string(table)}, waitMs); }

    // One LOCK TABLE statement for all; the lock wait is set around it only
    // when it is not the transaction's own.
    void lockTables(const std::vector<std::string>& tables, int waitMs) override {
        if (!inTransaction()) throw DbError("25000", "a table lock needs an open transaction");
        if (tables.empty()) return;
        std::string sql = "LOCK TABLE ";
        for (size_t i = 0; i < tables.size(); ++i) sql += (i ? ", " : "") + sqlTableName(tables[i]);
        sql += " IN EXCLUSIVE MODE";
        const bool ownWait = waitMs != waitMs_;
        if (ownWait) setLockTimeout(waitMs);
        try {
            guarded(sql, [&] { return PQexec(conn_, sql.c_str()); });
        } catch (...) {
            if (ownWait) setLockTimeout(waitMs_);
            throw;
        }
        if (ownWait) setLockTimeout(waitMs_);
    }

    bool tableExists(std::string_view table) override {
        auto c = query("SELECT 1 FROM pg_class c WHERE c.oid = pg_catalog.to_regclass(?) "
                       "AND (c.relnamespace = pg_catalog.pg_my_temp_schema() OR c.relnamespace = "
                       "(SELECT oid FROM pg_namespace WHERE nspname = ?))",
                       {sqlTableName(table), schema_});
        return c->next();
    }

    std::vector<ColumnInfo> columns(std::string_view table) override {
        auto c = query("SELECT a.attname::text, pg_catalog.format_type(a.atttypid, a.atttypmod) "
                       "FROM pg_attribute a WHERE a.attrelid = pg_catalog.to_regclass(?) "
                       "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
                       {sqlTableName(table)});
        std::vector<ColumnInfo> out;
        while (c->next()) out.push_back({std::get<std::string>(c->value(0)), std::get<std::string>(c->value(1))});
        return out;
    }

    void dropTable(std::string_view table) override {
        execute(dropTableSql(table), {});
        forgetPrepared();
    }

    std::string previousYear(std::string_view table) override {
        return quoteIdent(schemaName(previousYearDatabase(database_))) + "." + sqlTableName(table);
    }

private:
    static bool isSavepointCommand(std::string_view sql) {
        size_t i = 0;
        while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
        std::string word;
        while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])))
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i++])));
        return word == "SAVEPOINT" || word == "RELEASE" || word == "ROLLBACK";
    }

    void setLockTimeout(int waitMs) {
        const int ms = waitMs <= 0 ? 1 : waitMs;  // 0 would mean "wait for ever"
        run(conn_, "SET LOCAL lock_timeout = " + std::to_string(ms));
    }

    // Runs one call; inside a transaction under a savepoint, so that a failed
    // statement undoes only itself and the transaction stays usable (as on
    // the embedded engine). The savepoint of the previous statement is
    // released in the same round trip that sets the next one.
    //
    // A caller's own savepoint command (SAVEPOINT, RELEASE, ROLLBACK TO) runs
    // outside that per-statement savepoint: set inside it, the caller's
    // savepoint would vanish when the next statement releases it.
    template <class F>
    Result guarded(std::string_view sql, F call) {
        const bool inTx = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
        if (inTx && isSavepointCommand(sql)) {
            if (savepointOpen_) run(conn_, "RELEASE SAVEPOINT dh_statement");
            savepointOpen_ = false;
            PGresult* res = call();
            const ExecStatusType st = PQresultStatus(res);
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) failResult(conn_, res, sql);
            return Result(res);
        }
        if (inTx) {
            run(conn_, savepointOpen_ ? "RELEASE SAVEPOINT dh_statement; SAVEPOINT dh_statement"
                                      : "SAVEPOINT dh_statement");
            savepointOpen_ = true;
        }
        PGresult* res = call();
        const ExecStatusType st = PQresultStatus(res);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) {
            if (inTx) PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT dh_statement"));
            failResult(conn_, res, sql);
        }
        return Result(res);
    }

    // Runs one statement sent by `send` (an asynchronous libpq call) and
    // returns its result. Inside a transaction it runs under the
    // per-statement savepoint as guarded() does, but the savepoint commands
    // travel in one pipeline with the statement: one round trip, not two.
    template <class F>
    Result guardedSend(std::string_view sql, F send) {
        const bool inTx = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
        if (!inTx) {
            if (!send()) failResult(conn_, nullptr, sql);
            PGresult* res = nullptr;
            while (PGresult* next = PQgetResult(conn_)) {
                PQclear(res);
                res = next;
            }
            const ExecStatusType st = PQresultStatus(res);
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) failResult(conn_, res, sql);
            return Result(res);
        }
        if (!PQenterPipelineMode(conn_)) failResult(conn_, nullptr, sql);
        int sent = 0;
        bool ok = true;
        auto command = [&](const char* text) {
            ok = ok && PQsendQueryParams(conn_, text, 0, nullptr, nullptr, nullptr, nullptr, 0);
            ++sent;
        };
        if (savepointOpen_) command("RELEASE SAVEPOINT dh_statement");
        command("SAVEPOINT dh_statement");
        ok = ok && send();
        ++sent;
        ok = ok && PQpipelineSync(conn_);
        // The results of the commands, then the statement's, then the sync.
        PGresult* failed = nullptr;
        PGresult* result = nullptr;
        for (int i = 0; ok && i < sent; ++i) {
            PGresult* res = PQgetResult(conn_);
            while (PGresult* extra = PQgetResult(conn_)) PQclear(extra);
            const ExecStatusType st = PQresultStatus(res);
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) {
                if (!failed && st != PGRES_PIPELINE_ABORTED) failed = res;
                else PQclear(res);
            } else if (i + 1 == sent) {
                result = res;
            } else {
                PQclear(res);
            }
        }
        if (ok)
            while (PGresult* res = PQgetResult(conn_)) {
                const bool sync = PQresultStatus(res) == PGRES_PIPELINE_SYNC;
                PQclear(res);
                if (sync) break;
            }
        PQexitPipelineMode(conn_);
        savepointOpen_ = true;
        if (!ok || failed || !result) {
            PQclear(result);
            if (PQtransactionStatus(conn_) == PQTRANS_INERROR)
                PQclear(PQexec(conn_, "ROLLBACK TO SAVEPOINT dh_statement"));
            failResult(conn_, failed, sql);
        }
        return Result(result);
    }

    // The statement with its placeholders numbered ($1, $2 ...); refused
    // when their number is not the number of values given.
    static std::string numberedText(std::string_view sql, size_t values) {
        int count = 0;
        std::string text = numberPlaceholders(sql, count);
        if (count != static_cast<int>(values))
            throw DbError("07001",
                          "the statement has " + std::to_string(count) + " parameters, " + std::to_string(values) +
                              " values were given",
                          std::string(sql));
        return text;
    }

    // Runs a statement as a prepared statement of the connection: prepared
    // (placeholders numbered, parsed) on its first call with these parameter
    // types, then only executed.
    Result runParams(std::string_view sql, const Params& params, bool retried = false) {
        Bound b;
        bind(params, b, sql);
        if (!isPlannable(sql)) {
            const int count = static_cast<int>(params.size());
            const std::string text = numberedText(sql, params.size());
            Result r = guarded(sql, [&] {
                return PQexecParams(conn_, text.c_str(), count, b.types.data(), b.values.data(), b.lengths.data(),
                                    b.formats.data(), 0);
            });
            if (changesSchema(sql)) forgetPrepared();
            return r;
        }
        std::string key(sql);
        key += '\0';
        key.append(reinterpret_cast<const char*>(b.types.data()), b.types.size() * sizeof(Oid));
        auto it = prepared_.find(key);
        if (it == prepared_.end()) {
            const int count = static_cast<int>(params.size());
            const std::string text = numberedText(sql, params.size());
            if (prepared_.size() >= kPreparedCacheSize) forgetPrepared();
            const std::string name = "dh_s" + std::to_string(++preparedNumber_);
            guardedSend(sql, [&] { return PQsendPrepare(conn_, name.c_str(), text.c_str(), count, b.types.data()); });
            it = prepared_.emplace(std::move(key), name).first;
        }
        const std::string& name = it->second;
        try {
            Result r = guardedSend(sql, [&] {
                return PQsendQueryPrepared(conn_, name.c_str(), static_cast<int>(params.size()), b.values.data(),
                                           b.lengths.data(), b.formats.data(), 0);
            });
            if (changesSchema(sql)) forgetPrepared();
            return r;
        } catch (const DbError& e) {
            // A kept statement that the server no longer has, or whose result
            // columns a change of the table altered, is prepared anew; once
            // more at once when no transaction needs the failure reported.
            if (e.engineCode != "0A000" && e.engineCode != "26000") throw;
            forgetPrepared();
            if (retried || inTransaction()) throw;
            return runParams(sql, params, true);
        }
    }

    // The first word of a statement, upper case.
    static std::string firstWord(std::string_view sql) {
        size_t i = 0;
        while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
        std::string word;
        while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])) && word.size() < 8)
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i++])));
        return word;
    }

    // Whether a statement is worth keeping prepared: queries and row
    // changes (not commands, table definitions and savepoints).
    static bool isPlannable(std::string_view sql) {
        const std::string w = firstWord(sql);
        return w == "SELECT" || w == "INSERT" || w == "UPDATE" || w == "DELETE" || w == "WITH";
    }

    // Whether a statement drops or alters a table, after which the kept
    // statements are prepared anew.
    static bool changesSchema(std::string_view sql) {
        const std::string w = firstWord(sql);
        return w == "DROP" || w == "ALTER";
    }

    // Forgets the kept statements (and drops them on the server when the
    // connection can still run a command).
    void forgetPrepared() {
        if (prepared_.empty()) return;
        prepared_.clear();
        if (PQtransactionStatus(conn_) != PQTRANS_INERROR) PQclear(PQexec(conn_, "DEALLOCATE ALL"));
    }

    PGconn* conn_;
    std::string database_;
    std::string schema_;
    int waitMs_ = kDefaultWaitMs;
    bool savepointOpen_ = false;
    // Statements prepared on this connection: by text and parameter types.
    std::unordered_map<std::string, std::string> prepared_;
    int64_t preparedNumber_ = 0;
};

void useSchema(PGconn* conn, const std::string& schema) {
    std::string path = quoteIdent(schema);
    const std::string ext = citextSchema(conn);
    if (!ext.empty() && ext != schema) path += ", " + quoteIdent(ext);
    path += ", pg_catalog";
    run(conn, "SET search_path = " + path);
    run(conn, "SET lock_timeout = " + std::to_string(kDefaultWaitMs));
}

}  // namespace

std::string schemaName(const std::string& database) {
    std::string d = database;
    while (!d.empty() && d.back() == ' ') d.pop_back();
    return lowerAscii(d);
}

std::string numberPlaceholders(std::string_view sql, int& count) {
    std::string out;
    out.reserve(sql.size() + 16);
    count = 0;
    size_t i = 0;
    const size_t n = sql.size();
    while (i < n) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const size_t start = i++;
            while (i < n) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out.append(sql.substr(start, i - start));
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const size_t start = i;
            while (i < n && sql[i] != '\n') ++i;
            out.append(sql.substr(start, i - start));
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const size_t end = sql.find("*/", i + 2);
            const size_t stop = end == std::string_view::npos ? n : end + 2;
            out.append(sql.substr(i, stop - i));
            i = stop;
        } else if (c == '?') {
            out += '$';
            out += std::to_string(++count);
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::unique_ptr<Connection> connect(const OwnerString& owner) {
    if (owner.database.empty()) throw DbError("3D000", "no database named in the owner string");
    const std::string schema = schemaName(owner.database);
    ConnGuard g{openServer(owner)};
    const int state = schemaState(g.c, schema);
    if (state == 0) throw DbError("3D000", "database \"" + owner.database + "\" does not exist");
    if (state == 1) setUpSchema(g.c, schema);
    useSchema(g.c, schema);
    return std::make_unique<PgConnection>(g.release(), owner.database, schema);
}

void createDatabase(const OwnerString& owner) {
    if (owner.database.empty()) throw DbError("3D000", "no database named in the owner string");
    const std::string schema = schemaName(owner.database);
    ConnGuard g{openServer(owner)};
    if (schemaState(g.c, schema) != 2) setUpSchema(g.c, schema);
}

bool databaseExists(const OwnerString& owner) {
    ConnGuard g{openServer(owner)};
    return schemaState(g.c, schemaName(owner.database)) != 0;
}

void dropDatabase(const OwnerString& owner) {
    ConnGuard g{openServer(owner)};
    run(g.c, "DROP SCHEMA IF EXISTS " + quoteIdent(schemaName(owner.database)) + " CASCADE");
}

std::vector<std::string> listDatabases(const OwnerString& owner) {
    ConnGuard g{openServer(owner)};
    Result r = run(g.c, "SELECT nspname FROM pg_namespace WHERE nspname ~ '^[a-z0-9_]+_[0-9]{4}$' ORDER BY nspname");
    std::vector<std::string> names;
    for (int i = 0; i < PQntuples(r.r); ++i) {
        std::string n = PQgetvalue(r.r, i, 0);
        if (isCompanyYearName(n)) names.push_back(std::move(n));
    }
    return names;
}

bool isAdministrator(const OwnerString& owner) {
    ConnGuard g{openServer(owner)};
    Result r = run(g.c,
                   "SELECT (r.rolsuper OR r.rolcreaterole OR d.datdba = r.oid)::int FROM pg_roles r, "
                   "pg_database d WHERE r.rolname = current_user AND d.datname = current_database()");
    return PQntuples(r.r) == 1 && std::strcmp(PQgetvalue(r.r, 0, 0), "1") == 0;
}

void changePassword(const OwnerString& owner, const std::string& newPassword) {
    if (newPassword.empty()) throw DbError("22023", "Unesite novu lozinku.");
    ConnGuard g{openServer(owner)};  // the server checks the old password here
    char* verifier = PQencryptPasswordConn(g.c, newPassword.c_str(), owner.user.c_str(), nullptr);
    if (!verifier) throw DbError("HY000", trimMessage(PQerrorMessage(g.c)));
    std::string sql;
    try {
        sql = "ALTER ROLE CURRENT_USER PASSWORD " + literal(g.c, verifier);
    } catch (...) {
        PQfreemem(verifier);
        throw;
    }
    PQfreemem(verifier);
    PGresult* res = PQexec(g.c, sql.c_str());
    if (PQresultStatus(res) != PGRES_COMMAND_OK) {
        // The statement carries the verifier: the error keeps only the server's words.
        const char* state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
        const char* msg = PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY);
        DbError e(stateCode(state ? state : "HY000"), msg ? msg : trimMessage(PQerrorMessage(g.c)), {},
                  state ? state : "");
        PQclear(res);
        throw e;
    }
    PQclear(res);
}

}  // namespace dh::db::postgres
