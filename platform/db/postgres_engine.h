// The server engine: PostgreSQL through libpq. One PostgreSQL database holds
// the installation; a company-year database is a schema of it, named after
// the database in lower case ("PREDUZECE_2021" -> preduzece_2021). The owner
// string's server is "host[:port][/dbname]" (dbname "datahall" when left
// out); user and password come from the owner string.
//
// A connection works with search_path = the company schema, the schema of
// the citext extension, pg_catalog, so that the system's own SQL functions
// (charindex, newid, round half away from zero), created in every company
// schema, take precedence. Case-insensitive text columns are citext; the
// database must have a UTF-8 character type that folds letters beyond ASCII
// (C.UTF-8 or a language locale); createDatabase() checks that.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/db/engine.h"

namespace dh::db::postgres {

std::unique_ptr<Connection> connect(const OwnerString& owner);
void createDatabase(const OwnerString& owner);
bool databaseExists(const OwnerString& owner);
void dropDatabase(const OwnerString& owner);

// The schemas of the installation database that are company-year databases
// (isCompanyYearName), sorted. Throws DbError when the server refuses the login.
std::vector<std::string> listDatabases(const OwnerString& owner);

// True when the owner string's user administers the installation: a
// superuser, a role that may create roles (the security administrator), or
// the owner of the installation database.
bool isAdministrator(const OwnerString& owner);

// Changes the password of the owner string's user: the server checks the old
// one (owner.password) by a new connection, and the new one is sent only as
// the server's salted verifier, made here, so that the password itself never
// reaches the server's statement log. Throws DbError.
void changePassword(const OwnerString& owner, const std::string& newPassword);

// The schema of a company-year database name.
std::string schemaName(const std::string& database);

// "?" placeholders outside quotes, quoted identifiers and comments become
// $1, $2 ...; returns the number of placeholders in `count`.
std::string numberPlaceholders(std::string_view sql, int& count);

}  // namespace dh::db::postgres
