// The storage-driver interface: what a file manager needs of the store that
// holds one table's rows. One driver object serves one table in one thread
// (it belongs to that thread's file manager) and reads and writes that
// thread's record buffer of the table.
//
// Drivers: the SQL driver (both engines through engine.h; also serves the
// ODBC role), and, written on this interface, the text-file driver, the local
// keyed-file stand-in and the older local data-file driver with its
// enciphered variant. A driver is chosen by the definition's DriverKind
// through registerDriver()/makeDriver().
//
// Rules every driver keeps:
// - The name of the stored table or file is read from the definition at every
//   exists/create/open/remove (TableInfo::currentName()), because a name
//   global may change between two opens.
// - Reads fill the whole record buffer (fields in record order and large
//   objects) and make the row read the current row; a read that finds nothing
//   leaves the buffer as it was and returns false.
// - Text is written without trailing blanks (Field::toSql()); text read back
//   goes through Field::fromSql(), which cuts and pads to the width.
// - Failures throw DbError with the engine's or the driver's code and text.
//   The file manager turns them into levels and messages.
#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/engine.h"
#include "platform/db/table.h"

namespace dh::db {

// The identity of a stored row, read with the row: what update and delete of
// the current row, and re-reading a remembered row, go by. SQL: the engine's
// row id (SQLite rowid, PostgreSQL ctid); files: a record number. Monostate
// when there is no current row.
using RowId = SqlValue;

// DbError codes the drivers use for their own conditions.
inline constexpr const char* kErrNoCurrentRow = "DH001";  // update/delete without a current row
inline constexpr const char* kErrRowChanged = "DH002";    // the current row was changed or removed by another station
inline constexpr const char* kErrNotSupported = "DH003";  // the driver does not do this
// The open was refused for access: another user holds the table or file in a
// conflicting open mode (open_registry.h), or the file may not be read.
inline constexpr const char* kErrAccessDenied = "DH004";

class Driver {
public:
    explicit Driver(Table& table) : table_(table) {}
    virtual ~Driver() = default;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Table& table() const { return table_; }

    // ---- the stored table or file ----
    // Does the table exist under its current name?
    virtual bool exists() = 0;
    // Creates it empty from the definition (SQL: one column per field in
    // record order, named like the field without prefix, then large objects;
    // the keys as indexes). Throws DbError when it cannot (also when it exists).
    virtual void create() = 0;
    // Drops the table or deletes the file; a missing one is not an error.
    virtual void remove() = 0;
    // Physical open. A missing table throws DbError with isMissingTable();
    // one that another user holds in a conflicting open mode throws DbError
    // kErrAccessDenied (drivers that keep open marks: open_registry.h).
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // ---- open mode and commands ----
    // The open mode of the physical open (the runtime's open-mode byte, see
    // open_registry.h; 0x42 until set). Set before open(), it applies to
    // that open; set on an open table, a driver that keeps open marks changes
    // its mark to the new mode, or throws DbError kErrAccessDenied and keeps
    // the mark it had (and its mode) when another user's open conflicts.
    virtual void setOpenMode(int mode);
    int openMode() const { return openMode_; }
    // A command for the driver (the runtime's SEND), such as "Recover=10" for
    // the local file drivers. Returns the driver's answer; a command the
    // driver does not know is ignored (empty answer).
    virtual std::string sendCommand(std::string_view command);

    // ---- reading ----
    // Reads the row whose key components equal the buffer's key fields
    // (case-insensitively for a no-case key). False when there is none.
    virtual bool fetch(const Key& key) = 0;
    // Prepares ordered reading. key == nullptr: storage order. fromBuffer:
    // start at the buffer's values of the key's fields (the first next()
    // reads the first row >= them in key order, the first previous() the
    // last row <= them); otherwise next() starts at the first row and
    // previous() at the last.
    virtual void set(const Key* key, bool fromBuffer) = 0;
    // The next / previous row of the ordered reading into the buffer. False
    // at the end. After a pass-through statement, next() reads its result
    // rows by column position instead (see passThrough).
    virtual bool next() = 0;
    virtual bool previous() = 0;
    // The current row's identity (monostate when none).
    virtual RowId current() const = 0;
    // Reads a row again by its identity into the buffer and makes it current.
    // False when it no longer exists.
    virtual bool reget(const RowId& id) = 0;
    // The reading state (order, position, current row), kept by the file
    // manager's SaveFile and given back by RestoreFile.
    virtual std::any saveState() const = 0;
    virtual void restoreState(const std::any& state) = 0;

    // ---- writing ----
    // Adds the buffer as a new row, which becomes current. A duplicate of a
    // unique key throws DbError with isDuplicateKey().
    virtual void insert() = 0;
    // Writes the buffer over the current row (kErrNoCurrentRow without one,
    // kErrRowChanged when another station changed or removed it since this
    // driver read or wrote it). The row stays current.
    virtual void update() = 0;
    // Deletes the current row; there is no current row afterwards.
    virtual void erase() = 0;
    // Number of rows; empties the table.
    virtual int64_t records() = 0;
    virtual void empty() = 0;

    // ---- SQL ----
    // Runs a statement on the table's connection (inside any transaction open
    // on it). Result rows, if any, are then read by next(), each row's
    // columns landing in the record's fields by position; set() ends that.
    // Drivers without SQL throw DbError kErrNotSupported.
    virtual void passThrough(std::string_view sql, const Params& params);
    // The connection whose transaction covers this table's writes; nullptr
    // when the driver cannot take part in a transaction.
    virtual Connection* connection() { return nullptr; }
    // Exclusive lock of the table until the transaction on connection() ends.
    virtual void lock(int waitMs);
    // The name connection()->lockTable() takes for lock(), so that the locks
    // of many tables can go in one statement; empty when lock() does
    // something else.
    virtual std::string lockName() { return {}; }

private:
    Table& table_;
    int openMode_ = 0x42;
};

using DriverFactory = std::unique_ptr<Driver> (*)(Table& table);

// Makes the driver for a table by its definition's DriverKind. Throws DbError
// kErrNotSupported when no driver is registered for the kind.
std::unique_ptr<Driver> makeDriver(Table& table);
// Registers (or replaces) the factory of a kind. The SQL driver is registered
// for Sql and Odbc from the start; the runtime registers the file drivers.
void registerDriver(DriverKind kind, DriverFactory factory);

// The SQL driver, on the running thread's connection for the table's owner
// (threadConnection(info.currentOwner())).
std::unique_ptr<Driver> makeSqlDriver(Table& table);

}  // namespace dh::db
