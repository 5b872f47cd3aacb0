// The embedded engine: SQLite. A company-year database is one file
// <data folder>/<database>.sqlite (or the path the database names). Every
// connection gets the system's text rules (the DHNOCASE collation and
// Unicode-aware upper, lower and LIKE) and its SQL functions (charindex,
// newid, round half away from zero).
//
// Locks: SQLite locks the whole file for writing. A transaction (begin) takes
// that write lock at once (BEGIN IMMEDIATE), waiting at most its waitMs for
// other writers; readers are never blocked (write-ahead log).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/db/engine.h"

namespace dh::db::sqlite {

// The file of an owner string's database.
std::string databasePath(const OwnerString& owner);

std::unique_ptr<Connection> connect(const OwnerString& owner);
void createDatabase(const OwnerString& owner);
bool databaseExists(const OwnerString& owner);
void dropDatabase(const OwnerString& owner);
// The company-year databases among the files of a folder: the names of its
// files "<name>.sqlite" for which isCompanyYearName(name) holds, sorted.
// A missing folder has none.
std::vector<std::string> listDatabases(const std::string& folder);

}  // namespace dh::db::sqlite
