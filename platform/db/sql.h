// Portable SQL: what one statement text needs so that it runs unchanged on
// both engines. Table names as the system writes them ("NALOZI", "#zzz_kpr",
// "dbo.INBOX", "TMPY1234.TPS") become identifiers both engines read alike;
// column types and CREATE statements come out in the engine's words; and the
// few SQL Server constructs that the business code needs and that neither
// engine speaks (MERGE, UPDATE ... FROM with an alias, SELECT ... INTO) are
// built here in a form both engines accept. docs/SQL.md lists every construct.
//
// Names of the tables and columns are never values from users: these helpers
// paste them into SQL text. Values always travel as bound parameters.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/engine.h"

namespace dh::db {

// ---- table names ----

// True for a work table that lives only on its connection ("#zzz_tmpsql",
// also in its SQL form "\"#zzz_tmpsql\"").
bool isConnectionLocal(std::string_view name);

// The identifier to write into SQL text for a table name of the system, the
// same on both engines:
//   "NALOZI"        -> NALOZI         (plain names stay as written)
//   "#zzz_Tmp"      -> "#zzz_tmp"     (connection-local: quoted, lower case)
//   "dbo.INBOX"     -> INBOX          (the owner prefix "dbo." is dropped)
//   "TMPY1234.TPS"  -> TMPY1234_TPS   (any other character becomes "_")
// Trailing blanks (of a fixed-width name global) are ignored; a name that is
// already an identifier of this mapping maps to itself. Throws DbError
// "42000" for an empty name.
std::string sqlTableName(std::string_view name);

// The name as the engine keeps it in its catalogue, without quotes (for
// catalogue lookups): "nalozi" style folding is left to the engine.
std::string storedTableName(std::string_view name);

// A permanent one-use work-table name: "zzz_" + purpose + "_" + today's day
// number (5 digits) + the clock (7 digits) + a random number 1..999
// (3 digits), e.g. "zzz_tmpsql_" followed by 15 digits. With `separated`
// the three numbers are joined by "_" as the numbering carriers use them
// ("zzz_ainc_otp_81234_4523100_017").
std::string uniqueWorkTableName(std::string_view purpose, bool separated = false);

// The name of the previous business year's database: the company-year name
// ends in "_" and four digits of the year ("PREDUZECE_2021"); the previous
// year's is the same base with the year less one ("PREDUZECE_2020"). Throws
// DbError "3D000" for a name without that ending.
std::string previousYearDatabase(std::string_view database);

// ---- identifiers ----

// "name" with embedded quotes doubled: a quoted identifier on both engines.
// Not for the system's table and column names: those are written unquoted
// (tables through sqlTableName), because PostgreSQL folds unquoted names to
// lower case and hand-written statements name them unquoted; a quoted
// "NAZIV" would not find the column naziv that CREATE TABLE ... (NAZIV ...)
// made.
std::string quoteIdent(std::string_view name);

// ---- column types and CREATE statements ----

enum class ColumnKind {
    Text,     // text; width in characters (kept by the table layer, not the engine)
    Integer,  // width in bytes: up to 4 -> integer (32 bits), 8 -> bigint
    Real,     // double
    Decimal,  // exact decimal: width = digits in all, places after the point
    Blob,     // bytes
};

// The column type in the engine's words:
//   Text:     PostgreSQL text / citext (nocase); SQLite TEXT / TEXT COLLATE DHNOCASE
//   Integer:  integer or bigint / INTEGER
//   Real:     double precision / REAL
//   Decimal:  NUMERIC(width,places) on both (SQLite keeps 15 significant digits)
//   Blob:     bytea / BLOB
// A case-insensitive text compares, sorts and stays unique without regard to
// case (Serbian letters included) in every statement on both engines.
std::string columnType(EngineKind engine, ColumnKind kind, int width = 0, int places = 0,
                       bool nocase = false);

struct ColumnDef {
    std::string name;
    ColumnKind kind = ColumnKind::Text;
    int width = 0;
    int places = 0;
    bool nocase = false;
};

// CREATE [TEMPORARY] TABLE for the columns in the given order; a
// connection-local name makes a temporary table.
std::string createTableSql(EngineKind engine, std::string_view table,
                           const std::vector<ColumnDef>& columns);

struct IndexColumn {
    std::string name;
    bool descending = false;
};

// CREATE [UNIQUE] INDEX named after the table and the key ("nalozi_po_dokum")
// over the columns in order. The case rule of the index is that of its text
// columns (columnType's nocase). `where` (optional) makes a partial index,
// e.g. for a key that leaves out rows whose components are all blank.
std::string createIndexSql(EngineKind engine, std::string_view table, std::string_view key,
                           const std::vector<IndexColumn>& columns, bool unique,
                           std::string_view where = {});

std::string dropTableSql(std::string_view table);

// ---- SQL Server constructs in a form both engines run ----

// MERGE target USING source ON match WHEN MATCHED THEN UPDATE SET ...
// WHEN NOT MATCHED THEN INSERT ...: two statements, to run in this order in
// one transaction. `match` is a condition over the aliases "T" (target) and
// "S" (source); `setList` assigns target columns ("KOLICINA = S.KOLICINA",
// column names unqualified); `insertColumns` and `insertValues` (over "S" and
// ? parameters) make the rows of unmatched source rows. Parameters of the
// update come first, then those of the insert.
struct MergeSql {
    std::string update;
    std::string insert;
};
MergeSql mergeSql(std::string_view target, std::string_view source, std::string_view match,
                  std::string_view setList, std::string_view insertColumns,
                  std::string_view insertValues);

// UPDATE alias SET ... FROM target AS alias JOIN other AS o ON cond WHERE w:
// "UPDATE target AS alias SET setList FROM fromList WHERE condition", where
// setList names target columns unqualified and fromList is the other tables
// (joined among themselves as needed), condition the join and filter.
std::string updateFromSql(std::string_view target, std::string_view alias,
                          std::string_view setList, std::string_view fromList,
                          std::string_view condition);

// SELECT ... INTO newtable FROM ...: "CREATE [TEMPORARY] TABLE newtable AS
// select". The table must not exist.
std::string selectIntoSql(std::string_view newTable, std::string_view select);

// ROUND of a double as SQL Server and both engines here do it: half away
// from zero at `places` decimals (negative: tens, hundreds ...), after taking
// the double to 15 significant digits, so 2.675 (stored as 2.67499999...)
// rounds to 2.68.
double roundHalfAway(double x, int places);

// A real as the decimal text it stands for: 15 significant digits, no
// exponent ("12.3", "0.00000001"): how a NUMERIC value that arrived as a
// double is read back exactly.
std::string decimalText(double d);

}  // namespace dh::db
