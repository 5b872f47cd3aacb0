// The storage engine interface: one interface, two engines (SQLite embedded,
// PostgreSQL server). Everything above this header is written once; what
// differs between the engines lives behind Connection and Dialect.
//
// A connection belongs to one thread. threadConnection() gives the running
// thread its own connection per owner string, so that a work table, the
// statements that fill it and the reads that follow all use one connection.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dh::db {

enum class EngineKind { SQLite, Postgres };

// An exact decimal travelling as text ("-123.45"): bound as NUMERIC.
struct Numeric {
    std::string text;
    bool operator==(const Numeric&) const = default;
};
using Blob = std::vector<unsigned char>;

// A value bound to a statement or read from a row. Text is UTF-8.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string, Numeric, Blob>;
using Params = std::vector<SqlValue>;

// An error of the engine: the engine's code (SQLSTATE on PostgreSQL, the
// extended result code on SQLite, mapped to SQLSTATE classes where one exists:
// "23000" for an integrity violation), its message and the statement.
struct DbError : std::runtime_error {
    DbError(std::string code, std::string message, std::string sql = {}, std::string engineCode = {});
    std::string code;     // "23000", "40P01", "55P03", "HYT00" (lock wait ran out) ...
    std::string message;  // the engine's own text
    std::string sql;      // the statement that failed, when there was one
    // The engine's own, finer code: the SQLSTATE on PostgreSQL ("23505" where
    // code says "23000"), the extended result code on SQLite ("2067").
    std::string engineCode;
    bool isDuplicateKey() const;
    bool isLockTimeout() const;
    bool isMissingTable() const;
};

// The original's owner string: "server,database,user,password".
// An empty server, "(local)" or "sqlite" selects the embedded engine, where
// database names a file (under the data folder unless it is a path). Any other
// server ("host", "host:port", "host:port/dbname") selects PostgreSQL, where
// database names the company-year schema.
struct OwnerString {
    std::string server, database, user, password;
    static OwnerString parse(std::string_view text);
    EngineKind engine() const;
};

struct ColumnInfo {
    std::string name;
    std::string type;  // the engine's own type name
};

class Cursor {
public:
    virtual ~Cursor() = default;
    // Advances to the next row; false when there is none.
    virtual bool next() = 0;
    virtual int columnCount() const = 0;
    virtual std::string columnName(int i) const = 0;
    // Column i (0-based) of the current row: NULL, integer, real, text,
    // numeric (PostgreSQL NUMERIC) or blob.
    virtual SqlValue value(int i) const = 0;
};

class Connection {
public:
    virtual ~Connection() = default;
    virtual EngineKind engine() const = 0;
    // The company-year database this connection works in (schema or file stem).
    virtual const std::string& database() const = 0;

    // Runs one statement with bound parameters (? placeholders on both
    // engines); returns the number of rows changed. Throws DbError.
    virtual int64_t execute(std::string_view sql, const Params& params = {}) = 0;
    // Runs a query; rows are read through the cursor one by one.
    virtual std::unique_ptr<Cursor> query(std::string_view sql, const Params& params = {}) = 0;
    // Runs several statements without parameters (scripts, DDL).
    virtual void executeScript(std::string_view sql) = 0;
    // The row id of the row this connection inserted last (SQLite's rowid);
    // 0 on an engine that has none (PostgreSQL: use RETURNING).
    virtual int64_t lastInsertRowId() { return 0; }

    // A transaction that waits at most waitMs for locks held by others; a lock
    // wait that runs out throws DbError with isLockTimeout(). Rollback undoes all.
    virtual void begin(int waitMs) = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
    // Exclusive lock on a table until the transaction ends (inside begin()).
    virtual void lockTable(std::string_view table, int waitMs) = 0;
    // Exclusive locks on several tables, taken in their order, in one
    // statement where the engine can; throws as lockTable does (which table
    // refused is not told). By default one lockTable after the other.
    virtual void lockTables(const std::vector<std::string>& tables, int waitMs) {
        for (const std::string& t : tables) lockTable(t, waitMs);
    }

    virtual bool tableExists(std::string_view table) = 0;
    virtual std::vector<ColumnInfo> columns(std::string_view table) = 0;
    virtual void dropTable(std::string_view table) = 0;

    // SQL name of a table of the previous business year ("<prev>.TABLE"); the
    // previous year's database is attached (SQLite) or its schema reached
    // (PostgreSQL) on first use.
    virtual std::string previousYear(std::string_view table) = 0;
};

// Refuses a text value holding a NUL character: DbError "22021". PostgreSQL
// cannot store one and SQLite would keep it, so both engines refuse it alike
// before they bind anything.
void refuseNulText(const Params& params, std::string_view sql);

// Opens a new connection for an owner string to an existing company-year
// database. Throws DbError when the engine refuses (its code and message
// kept; the password never appears) or when the database does not exist
// (code "3D000").
std::unique_ptr<Connection> connect(const OwnerString& owner);
// Creates the company-year database of an owner string when it is missing
// (SQLite: the file; PostgreSQL: the schema with the system's SQL functions)
// and leaves an existing one as it is.
void createDatabase(const OwnerString& owner);
bool databaseExists(const OwnerString& owner);
// Removes a company-year database with everything in it (tests, tools).
// A missing one is not an error.
void dropDatabase(const OwnerString& owner);
// The company-year databases that an owner string's login reaches, by name
// ("preduzece_2021"), sorted; a name is a company-year database when it
// ends in "_" and a four-digit year. SQLite: the files <name>.sqlite of the
// data folder; PostgreSQL: the schemas so named of the installation database,
// after the server has checked user and password. The owner's database part
// is not used. Throws DbError when the engine refuses the login.
std::vector<std::string> listDatabases(const OwnerString& owner);
// True when a name is a company-year database's: ASCII letters, digits and
// "_", ending in "_" and a four-digit year ("preduzece_2021").
bool isCompanyYearName(std::string_view name);

// The folder of the embedded engine's database files: the one set here, else
// the environment variable DH_DATA_DIR, else the folder "data" of the base
// folder in force (platform/rt/paths.h), so that a base folder given alone
// holds the databases too.
void setDataFolder(const std::string& folder);
std::string dataFolder();
// The running thread's connection for an owner string, opened on first use and
// closed when the thread ends. The data library's thread-end hook calls
// closeThreadConnections() after it has released the thread's table objects,
// so none of them outlives the connection it uses.
Connection& threadConnection(const std::string& ownerText);
// Closes the running thread's connections (called at thread end).
void closeThreadConnections();

}  // namespace dh::db
