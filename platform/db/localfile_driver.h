// The local file drivers: the local keyed-file driver and the older local
// data-file driver, with its enciphered variant. Both keep a table's rows in
// one file of its own (the table's current name mapped by dh::rt::mapPath:
// "CHKVER", "MBASE.DAT", "ZAR\RANIJE.DAT"), with keyed reads, ordered reading
// in key order and uniqueness of unique keys as the SQL driver gives them.
//
// The file holds the rows as a small JSON document (columns named like the
// fields, so a file stays readable after a field is added). Every change is
// written to a temporary file that then replaces the old one, so a file is
// never left half written; changes from several threads or programs are
// serialised by an exclusive lock on the file's folder, and each change works
// on the file as it is at that moment. Reads see the file as it was at the
// last keyed read or set(); a change made by another thread or program is
// picked up by the next one.
//
// A table whose attribute bits hold 0x02 is enciphered under the password
// that is its owner (TableInfo::currentOwner()): AES-256-GCM with a key
// derived from the password by PBKDF2-HMAC-SHA256 and a random salt. Opening
// it with a wrong password fails with DbError kErrFilePassword; so does an
// enciphered table whose owner gives no password. Nothing is ever read from
// a file that does not authenticate. A header whose key-derivation count is
// out of bounds (a changed file) is refused at once with kErrFileAccess,
// before any key is derived.
//
// A missing file throws kErrFileMissing at open (the file manager then
// creates it); create() makes an empty file, replacing one of that name, with
// its folder.
//
// Open modes: the open takes the thread's "in use" mark of the file in the
// driver's open mode (open_registry.h; the marks live in the lock file
// ".datahall-opens" of the file's folder), so an open that another user's
// mark excludes, like a file that may not be read, is refused with DbError
// kErrAccessDenied. The command "Recover=n" (sendCommand, sent by the file
// manager before it tries a refused open once more) clears the temporary
// files of writers that stopped half-way, older than n seconds.
#pragma once
#include <memory>

#include "platform/db/driver.h"
#include "platform/db/textfile_driver.h"

namespace dh::db {

// The file cannot be opened with the password given (or none was given).
inline constexpr const char* kErrFilePassword = "28000";

// A local-file driver for one table of the running thread (both roles).
std::unique_ptr<Driver> makeLocalFileDriver(Table& table);

}  // namespace dh::db
