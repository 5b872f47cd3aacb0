// Scoped opens and transactions, and the statement helpers. See scoped.h.
#include "platform/db/scoped.h"

#include <algorithm>
#include <cstdio>
#include <variant>

#include "platform/db/driver.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"

namespace dh::db {

// ---- OpenTables ----

void OpenTables::open(RelateRefBase& relate) {
    RelationManager* rm = relate.operator->();
    if (!rm) return;
    rm->Open();
    opened_.push_back({rm, rm->Me});
}

void OpenTables::open(AccessRefBase& access) {
    FileManager* fm = access.operator->();
    if (!fm) return;
    fm->Open();
    opened_.push_back({nullptr, fm});
}

OpenTables::~OpenTables() {
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) {
        if (it->rm) it->rm->Close();
        else it->fm->Close();
    }
}

int OpenTables::MakeUsable() {
    for (const Opened& o : opened_)
        if (int r = o.fm->MakeUsable()) return r;
    return LevelOk;
}

// ---- OpenFile ----

OpenFile::OpenFile(AccessRefBase& access, int openMode) : fm_(access.operator->()), result_(fm_->TryOpen(openMode)) {}

OpenFile::~OpenFile() {
    if (result_ == LevelOk) fm_->Close();
}

// ---- Transaction ----

Transaction::Transaction(std::vector<FileManager*> tables, int waitMs, std::string document)
    : document_(std::move(document)) {
    // Every table usable (and a missing one created) before the transaction
    // begins, so that no creation is undone by a rollback.
    for (FileManager* fm : tables) {
        if (fm->MakeUsable() != LevelOk) {
            failedTable_ = fm;
            engineMessage_ = fm->LastError().driverMessage;
            failure_ = text(fm->LastError().text, fm->LastError().driverMessage);
            return;
        }
    }
    try {
        // The tables each connection locks by name, in their order: locked
        // together once every connection has begun.
        struct Locks {
            Connection* conn;
            std::vector<FileManager*> tables;
            std::vector<std::string> names;
        };
        std::vector<Locks> locks;
        for (FileManager* fm : tables) {
            failedTable_ = fm;
            Connection* c = fm->TransactionConnection();
            if (!c) continue;  // a driver that cannot take part goes without
            const bool known = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.conn == c; });
            if (!known) {
                if (c->inTransaction()) {
                    c->execute("SAVEPOINT dh_scoped");
                    entries_.push_back({c, true});
                } else {
                    c->begin(waitMs);
                    entries_.push_back({c, false});
                }
            }
            const std::string name = fm->GetDriver()->lockName();
            if (name.empty()) {
                fm->GetDriver()->lock(waitMs);
                continue;
            }
            auto it = std::find_if(locks.begin(), locks.end(), [&](const Locks& l) { return l.conn == c; });
            if (it == locks.end()) it = locks.insert(locks.end(), Locks{c, {}, {}});
            it->tables.push_back(fm);
            it->names.push_back(name);
        }
        for (const Locks& l : locks) {
            failedTable_ = l.tables.front();
            try {
                l.conn->lockTables(l.names, waitMs);
            } catch (const DbError&) {
                // Which table refused: each is tried once more without
                // waiting; when all of them are had now, the transaction
                // goes on.
                for (size_t i = 0; i < l.tables.size(); ++i) {
                    failedTable_ = l.tables[i];
                    l.conn->lockTable(l.names[i], 1);
                }
            }
        }
        failedTable_ = nullptr;
        active_ = true;
    } catch (const DbError& e) {
        active_ = true;  // what was begun is rolled back
        Fail(e);
    }
}

Transaction::~Transaction() { Rollback(); }

void Transaction::Step(int number, std::string_view name) {
    step_ = number;
    stepName_ = std::string(name);
}

bool Transaction::Commit() {
    if (!active_) return committed_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        try {
            if (entries_[i].savepoint) entries_[i].conn->execute("RELEASE SAVEPOINT dh_scoped");
            else entries_[i].conn->commit();
        } catch (const DbError& e) {
            // What committed already stays; the rest is rolled back.
            entries_.erase(entries_.begin(), entries_.begin() + static_cast<long>(i));
            Fail(e);
            return false;
        }
    }
    active_ = false;
    committed_ = true;
    return true;
}

void Transaction::Rollback() {
    if (!active_) return;
    active_ = false;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // A rollback that fails leaves nothing to undo: the engine has ended
        // the transaction (or the connection) itself.
        try {
            if (it->savepoint) {
                it->conn->execute("ROLLBACK TO SAVEPOINT dh_scoped");
                it->conn->execute("RELEASE SAVEPOINT dh_scoped");
            } else if (it->conn->inTransaction()) {
                it->conn->rollback();
            }
        } catch (const DbError& e) {
            if (failure_.empty()) failure_ = text(e.message.empty() ? e.what() : e.message, {});
        }
    }
}

std::string Transaction::text(std::string_view errorText, std::string_view driverMessage) const {
    std::string s = "Transaction Error - ";
    if (!document_.empty()) s += document_ + ": ";
    s += rt::clip(errorText);
    if (step_ > 0) {
        char n[16];
        std::snprintf(n, sizeof n, " #%02d", step_);
        s += n;
        if (!stepName_.empty()) s += " " + stepName_;
    }
    const std::string driver = rt::clip(driverMessage);
    if (!driver.empty()) s += " " + driver;
    return s;
}

std::string Transaction::Fail(std::string_view errorText, std::string_view driverMessage) {
    Rollback();
    failure_ = text(errorText, driverMessage);
    engineMessage_ = std::string(driverMessage.empty() ? errorText : driverMessage);
    return failure_;
}

std::string Transaction::Fail(const FileError& e) { return Fail(e.text, e.driverMessage); }

std::string Transaction::Fail(const DbError& e) { return Fail(e.message.empty() ? e.what() : e.message); }

// ---- statement helpers ----

namespace {

Connection& connectionOf(FileManager& table) {
    Connection* c = table.GetDriver()->connection();
    if (!c) throw DbError("HY000", "table " + table.FileNameValue() + " has no SQL connection");
    return *c;
}

}  // namespace

SqlValue SelectValue(FileManager& table, std::string_view sql, const Params& params) {
    auto cur = connectionOf(table).query(sql, params);
    if (!cur->next() || cur->columnCount() < 1) return {};
    return cur->value(0);
}

double SelectNumber(FileManager& table, std::string_view sql, const Params& params) {
    const SqlValue v = SelectValue(table, sql, params);
    if (auto i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto n = std::get_if<Numeric>(&v)) return std::strtod(n->text.c_str(), nullptr);
    if (auto s = std::get_if<std::string>(&v)) return std::strtod(s->c_str(), nullptr);
    return 0;
}

std::optional<double> TrySelectNumber(FileManager& table, std::string_view sql, const Params& params,
                                      DbError* error) {
    try {
        return SelectNumber(table, sql, params);
    } catch (const DbError& e) {
        if (error) *error = e;
        return std::nullopt;
    }
}

std::vector<ColumnInfo> StoredColumns(FileManager& table) {
    Connection& c = connectionOf(table);
    const std::string name = table.Info().currentName();
    if (!c.tableExists(sqlTableName(name))) return {};
    return c.columns(sqlTableName(name));
}

EngineKind EngineOf(FileManager& table) { return connectionOf(table).engine(); }

int64_t Execute(FileManager& table, std::string_view sql, const Params& params) {
    return connectionOf(table).execute(sql, params);
}

std::string PreviousYearTable(FileManager& table, std::string_view name) {
    return connectionOf(table).previousYear(name);
}

}  // namespace dh::db
