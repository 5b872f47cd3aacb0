// Portable SQL helpers: table names, column types, CREATE statements and the
// SQL Server constructs rewritten for both engines.
#include "platform/db/sql.h"

#include "platform/rt/date.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <random>

namespace dh::db {

namespace {

std::string_view rtrim(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

bool isIdentChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Drops a leading "dbo." or "[dbo]." owner prefix.
std::string_view stripOwner(std::string_view s) {
    for (std::string_view p : {std::string_view("dbo."), std::string_view("[dbo].")}) {
        if (s.size() > p.size() && asciiLower(s.substr(0, p.size())) == p) return s.substr(p.size());
    }
    return s;
}

std::string pad(long long v, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, v);
    return buf;
}

}  // namespace

bool isConnectionLocal(std::string_view name) {
    name = rtrim(name);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (name.size() > 2 && name.front() == '"') name.remove_prefix(1);  // its SQL form "#zzz_x"
    return !name.empty() && name.front() == '#';
}

std::string storedTableName(std::string_view name) {
    name = rtrim(name);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (name.empty()) throw DbError("42000", "empty table name");
    std::string unquoted;
    if (name.size() > 2 && name.front() == '"' && name.back() == '"') {
        // Already an identifier made here ("#zzz_x"): take its text.
        for (size_t i = 1; i + 1 < name.size(); ++i) {
            unquoted += name[i];
            if (name[i] == '"' && name[i + 1] == '"') ++i;
        }
        name = unquoted;
    }
    if (name.front() == '#') return asciiLower(name);
    name = stripOwner(name);
    if (name.size() > 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    std::string out;
    out.reserve(name.size());
    for (char c : name) out += isIdentChar(c) ? c : '_';
    if (out.empty()) throw DbError("42000", "empty table name");
    if (out[0] >= '0' && out[0] <= '9') out.insert(out.begin(), '_');
    return out;
}

std::string sqlTableName(std::string_view name) {
    std::string stored = storedTableName(name);
    if (stored.front() == '#') return quoteIdent(stored);
    return stored;
}

std::string previousYearDatabase(std::string_view database) {
    database = rtrim(database);
    const size_t n = database.size();
    bool ok = n > 5 && database[n - 5] == '_';
    for (size_t i = n - 4; ok && i < n; ++i) ok = database[i] >= '0' && database[i] <= '9';
    if (!ok)
        throw DbError("3D000", "the database name \"" + std::string(database) +
                                   "\" does not end in an underscore and a four-digit year");
    const int year = std::stoi(std::string(database.substr(n - 4)));
    return std::string(database.substr(0, n - 4)) + pad(year - 1, 4);
}

std::string quoteIdent(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string uniqueWorkTableName(std::string_view purpose, bool separated) {
    thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<int> dist(1, 999);
    const std::string sep = separated ? "_" : "";
    return "zzz_" + std::string(rtrim(purpose)) + "_" + pad(rt::today(), 5) + sep + pad(rt::clock(), 7) +
           sep + pad(dist(rng), 3);
}

std::string columnType(EngineKind engine, ColumnKind kind, int width, int places, bool nocase) {
    const bool pg = engine == EngineKind::Postgres;
    switch (kind) {
    case ColumnKind::Text:
        if (pg) return nocase ? "citext" : "text";
        return nocase ? "TEXT COLLATE DHNOCASE" : "TEXT";
    case ColumnKind::Integer:
        if (pg) return width > 4 ? "bigint" : "integer";
        return "INTEGER";
    case ColumnKind::Real:
        return pg ? "double precision" : "REAL";
    case ColumnKind::Decimal: {
        const int p = width > 0 ? width : 31;
        const int s = places < 0 ? 0 : (places > p ? p : places);
        return "NUMERIC(" + std::to_string(p) + "," + std::to_string(s) + ")";
    }
    case ColumnKind::Blob:
        return pg ? "bytea" : "BLOB";
    }
    return "TEXT";
}

std::string createTableSql(EngineKind engine, std::string_view table, const std::vector<ColumnDef>& columns) {
    std::string sql = isConnectionLocal(table) ? "CREATE TEMPORARY TABLE " : "CREATE TABLE ";
    sql += sqlTableName(table);
    sql += " (";
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) sql += ", ";
        const ColumnDef& c = columns[i];
        sql += c.name;
        sql += ' ';
        sql += columnType(engine, c.kind, c.width, c.places, c.nocase);
    }
    sql += ")";
    return sql;
}

std::string createIndexSql(EngineKind engine, std::string_view table, std::string_view key,
                           const std::vector<IndexColumn>& columns, bool unique, std::string_view where) {
    std::string stored = storedTableName(table);
    if (!stored.empty() && stored.front() == '#') stored.erase(0, 1);
    std::string index = asciiLower(stored) + "_" + asciiLower(key);
    for (char& c : index)
        if (!isIdentChar(c)) c = '_';
    if (isConnectionLocal(table)) index.insert(index.begin(), '#');
    std::string sql = unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    sql += quoteIdent(index);
    sql += " ON ";
    sql += sqlTableName(table);
    sql += " (";
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) sql += ", ";
        sql += columns[i].name;
        if (columns[i].descending) sql += " DESC";
    }
    sql += ")";
    if (!where.empty()) {
        sql += " WHERE ";
        sql += where;
    }
    (void)engine;
    return sql;
}

std::string dropTableSql(std::string_view table) {
    return "DROP TABLE IF EXISTS " + sqlTableName(table);
}

MergeSql mergeSql(std::string_view target, std::string_view source, std::string_view match,
                  std::string_view setList, std::string_view insertColumns, std::string_view insertValues) {
    const std::string t = sqlTableName(target);
    MergeSql m;
    m.update = "UPDATE " + t + " AS T SET " + std::string(setList) + " FROM " + std::string(source) +
               " AS S WHERE " + std::string(match);
    m.insert = "INSERT INTO " + t + " (" + std::string(insertColumns) + ") SELECT " + std::string(insertValues) +
               " FROM " + std::string(source) + " AS S WHERE NOT EXISTS (SELECT 1 FROM " + t + " AS T WHERE " +
               std::string(match) + ")";
    return m;
}

std::string updateFromSql(std::string_view target, std::string_view alias, std::string_view setList,
                          std::string_view fromList, std::string_view condition) {
    std::string sql = "UPDATE " + sqlTableName(target) + " AS " + std::string(alias) + " SET " +
                      std::string(setList) + " FROM " + std::string(fromList);
    if (!condition.empty()) sql += " WHERE " + std::string(condition);
    return sql;
}

std::string selectIntoSql(std::string_view newTable, std::string_view select) {
    return std::string(isConnectionLocal(newTable) ? "CREATE TEMPORARY TABLE " : "CREATE TABLE ") +
           sqlTableName(newTable) + " AS " + std::string(select);
}

double roundHalfAway(double x, int places) {
    if (!std::isfinite(x) || x == 0) return x;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));  // d.dddddddddddddde+XX: 15 digits
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    const int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
    // value = 0.digits * 10^(exp10+1); keep the digits down to 10^-places.
    const int keep = exp10 + 1 + places;
    if (keep >= 15) return std::strtod(buf, nullptr) * (x < 0 ? -1 : 1);
    if (keep < 0) return x < 0 ? -0.0 : 0.0;
    std::string kept = digits.substr(0, keep);
    int e = exp10 + 1;
    if (digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            ++e;
        }
    }
    if (kept.empty()) return x < 0 ? -0.0 : 0.0;
    const std::string text = "0." + kept + "e" + std::to_string(e);
    const double r = std::strtod(text.c_str(), nullptr);
    return x < 0 ? -r : r;
}


std::string decimalText(double d) {
    // std::to_chars writes what printf's "%.15g" and "%.8f" write, without
    // the cost of printf (this runs for every decimal value read).
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    if (s.find('e') != std::string::npos) {
        r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 8);
        s.assign(buf, r.ptr);
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

}  // namespace dh::db
