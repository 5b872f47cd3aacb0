// Scoped opens and transactions: what every procedure uses instead of
// hand-written Open/Close pairs and begin/commit/rollback calls, so that no
// early return or exception leaves a table open or a transaction hanging.
//
//     void FINNalozi() {
//         dh::db::OpenTables open(RELATE_NALOZI, RELATE_ZKPDV);  // closed on every exit
//         ...
//     }
//
//     dh::db::Transaction tx(1000, ACCESS_NALOZI, ACCESS_GKPROMET);  // 1 s lock wait
//     if (!tx) return Refuse(tx.Failure());
//     tx.Step(1, "NALOZI");
//     if (ACCESS_NALOZI->Sql(...) != 0) return Refuse(tx.Fail(ACCESS_NALOZI->LastError()));
//     if (!tx.Commit()) return Refuse(tx.Failure());   // otherwise rolled back at scope end
//
// The caller must hold: the running thread owns every manager named (RELATE
// and ACCESS references are per thread); the objects live on its stack.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/engine.h"
#include "platform/db/file_manager.h"
#include "platform/db/relation_manager.h"

namespace dh::db {

// Opens tables for the running thread when made, and closes them, last
// opened first, when it goes out of scope: through their relation managers
// (RELATE_<LABEL>, which open the related tables too) or, for a table used
// on its own, through its file manager (ACCESS_<LABEL>).
class OpenTables {
public:
    template <class... Relate>
    explicit OpenTables(Relate&... relate) {
        (open(relate), ...);
    }
    ~OpenTables();
    OpenTables(const OpenTables&) = delete;
    OpenTables& operator=(const OpenTables&) = delete;

    // Makes every table usable now: opened physically (created when
    // missing), so that statements sent as SQL text find them. Returns 0, or
    // the level of the first table that failed (its message shown).
    int MakeUsable();

private:
    void open(RelateRefBase& relate);
    void open(AccessRefBase& access);
    struct Opened {
        RelationManager* rm;
        FileManager* fm;
    };
    std::vector<Opened> opened_;
};

// One table opened through its file manager (ACCESS_<LABEL>) in an open mode
// of its own for the life of the object (FileManager::TryOpen(mode)): 0x12
// takes it for the thread's sole use. Tells at once whether the open
// succeeded; only a successful open is closed at scope end.
class OpenFile {
public:
    OpenFile(AccessRefBase& access, int openMode);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return result_ == LevelOk; }
    int Result() const { return result_; }
    // Why the open failed (FileError code 5: another user holds the table).
    const FileError& Error() const { return fm_->LastError(); }

private:
    FileManager* fm_;
    int result_;
};

// One transaction over the tables a run writes, with the lock wait its
// procedure asks for (postings 1000 ms, the relation managers 2000 ms).
// Every table is made usable before the transaction begins, so that a
// missing table is created outside it; then each distinct connection begins
// (a savepoint where that connection is inside a transaction already) and
// the tables are locked for writing, those of one connection in one
// statement (a refusal is then traced to its table, FailedTable()). The
// transaction rolls back when the object goes out of scope unless Commit()
// succeeded.
//
// A failure names the document (given at construction, e.g. "FIN 000123")
// and the step the run was at (Step()): the text is "Transaction Error - ",
// the document and ": " when there is one, then the error text, " #" and the
// step as two digits, the step's name when it has one, and the driver's
// message. Fail() rolls back and gives that text for the caller to show.
class Transaction {
public:
    Transaction(std::vector<FileManager*> tables, int waitMs, std::string document = {});
    template <class... Access>
    Transaction(int waitMs, Access&... access) : Transaction(std::vector<FileManager*>{access.operator->()...}, waitMs) {}
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // True while the transaction is open (begun and neither committed nor
    // rolled back).
    explicit operator bool() const { return active_; }
    bool Committed() const { return committed_; }

    // The document the failure text names.
    void SetDocument(std::string document) { document_ = std::move(document); }
    // The step the run is at: its number and, optionally, what it does.
    void Step(int number, std::string_view name = {});
    int CurrentStep() const { return step_; }

    // Commits; false when the commit failed (everything rolled back,
    // Failure() tells why).
    bool Commit();
    // Rolls back (nothing happens when already ended).
    void Rollback();

    // Rolls back and returns the failure text for an error of a table
    // operation or statement, for an engine error, or for a text of the
    // caller's own.
    std::string Fail(const FileError& e);
    std::string Fail(const DbError& e);
    std::string Fail(std::string_view errorText, std::string_view driverMessage = {});
    // The failure text of the last failure (of begin, commit or Fail).
    const std::string& Failure() const { return failure_; }
    // The engine's own message of that failure, and the table whose begin or
    // lock failed (nullptr when none did).
    const std::string& EngineMessage() const { return engineMessage_; }
    FileManager* FailedTable() const { return failedTable_; }

private:
    struct Entry {
        Connection* conn;
        bool savepoint;
    };
    std::string text(std::string_view errorText, std::string_view driverMessage) const;
    std::vector<Entry> entries_;
    std::string document_;
    std::string stepName_;
    std::string failure_;
    std::string engineMessage_;
    FileManager* failedTable_ = nullptr;
    int step_ = 0;
    bool active_ = false;
    bool committed_ = false;
};

// ---- statement helpers: SQL on a table's connection ----

// Statements sent as SQL text run on a table's connection, inside any
// transaction open on it; the caller holds the tables they name open (and
// usable, see OpenTables::MakeUsable).
//
// Runs a query and returns the first column of its first row, NULL when it
// gives no row. Throws DbError when the statement fails.
SqlValue SelectValue(FileManager& table, std::string_view sql, const Params& params = {});
// The same read as a number (integer, real or exact decimal; 0 for NULL).
double SelectNumber(FileManager& table, std::string_view sql, const Params& params = {});
// The same for a read whose failure the caller passes over: no value when
// the statement fails (the engine's error in *error when given).
std::optional<double> TrySelectNumber(FileManager& table, std::string_view sql, const Params& params = {},
                                      DbError* error = nullptr);

// The columns the stored table has now (names as the engine keeps them;
// none when it does not exist), for upgrades that add columns to tables an
// older version made. Opens nothing.
std::vector<ColumnInfo> StoredColumns(FileManager& table);
// The engine of a table's connection (for column types in upgrades).
EngineKind EngineOf(FileManager& table);
// Runs a statement without result rows; returns the rows changed. Throws
// DbError.
int64_t Execute(FileManager& table, std::string_view sql, const Params& params = {});
// The name to write in a statement for a table of the previous business
// year's database, reached on a table's connection (docs/SQL.md, "Previous
// business year"). Call it before the transaction begins: the embedded engine
// attaches the previous year's file on the first call and cannot attach
// inside a transaction. A missing database or table fails the statement that
// reads it, not this call.
std::string PreviousYearTable(FileManager& table, std::string_view name);

}  // namespace dh::db
