// SQLite and PostgreSQL spellings of the expression language's SQL: the
// embedded engine's own collation DHNOCASE and functions, the server's
// citext, regular expressions and date arithmetic.
#include "platform/db/expr_dialect.h"

#include <string>

namespace dh::db {

namespace {

class SqliteDialect final : public rt::SqlDialect {
public:
    std::string textParameter() const override { return "?"; }
    std::string compareText(std::string_view op, bool noCase) const override {
        return "(@1 " + std::string(op) + " @2 COLLATE " + (noCase ? "DHNOCASE)" : "BINARY)");
    }
    std::string padded(size_t width) const override {
        const std::string w = std::to_string(width);
        return "(@1 || substr('" + std::string(width, ' ') + "', 1, " + w + " - length(@1)))";
    }
    // No regular expressions: the sign is cut off, then only digits and one
    // point may remain, with at least one digit.
    std::string isNumericText() const override {
        const std::string u =
            "(CASE WHEN substr(trim(@1), 1, 1) IN ('+', '-') THEN substr(trim(@1), 2) ELSE trim(@1) END)";
        return u + " NOT GLOB '*[^0-9.]*' AND " + u + " GLOB '*[0-9]*' AND " + u + " NOT GLOB '*.*.*'";
    }
    std::string numberOfText() const override { return "CAST(trim(@1) AS REAL)"; }
    std::string position() const override { return "instr(@2, @1)"; }
    std::string wholeNumber() const override { return "CAST(@1 AS INTEGER)"; }
    std::string quotient() const override { return "(CAST(@1 AS REAL) / NULLIF(@2, 0))"; }
    std::string remainder() const override { return "(CAST(@1 AS INTEGER) % NULLIF(CAST(@2 AS INTEGER), 0))"; }
    // Day numbers count from 28 December 1800 (Julian day 2378857.5 at 0).
    std::string datePart(std::string_view part) const override {
        const char* fmt = part == "YEAR" ? "%Y" : part == "MONTH" ? "%m" : "%d";
        return "CAST(strftime('" + std::string(fmt) + "', @1 + 2378857.5) AS INTEGER)";
    }
};

class PostgresDialect final : public rt::SqlDialect {
public:
    std::string textParameter() const override { return "CAST(? AS TEXT)"; }
    std::string compareText(std::string_view op, bool noCase) const override {
        if (noCase) return "(CAST(@1 AS CITEXT) " + std::string(op) + " CAST(@2 AS CITEXT))";
        return "(CAST(@1 AS TEXT) " + std::string(op) + " CAST(@2 AS TEXT) COLLATE \"C\")";
    }
    std::string padded(size_t width) const override { return "rpad(@1, " + std::to_string(width) + ")"; }
    std::string isNumericText() const override {
        return "CAST(@1 AS TEXT) ~ '^ *[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+) *$'";
    }
    std::string numberOfText() const override { return "CAST(trim(CAST(@1 AS TEXT)) AS NUMERIC)"; }
    std::string position() const override { return "strpos(CAST(@2 AS TEXT), CAST(@1 AS TEXT))"; }
    std::string wholeNumber() const override { return "CAST(trunc(@1) AS BIGINT)"; }
    std::string quotient() const override { return "(CAST(@1 AS DOUBLE PRECISION) / NULLIF(@2, 0))"; }
    std::string remainder() const override {
        return "(CAST(trunc(@1) AS BIGINT) % NULLIF(CAST(trunc(@2) AS BIGINT), 0))";
    }
    std::string datePart(std::string_view part) const override {
        return "CAST(EXTRACT(" + std::string(part) + " FROM DATE '1800-12-28' + CAST(@1 AS INTEGER)) AS INTEGER)";
    }
};

}  // namespace

const rt::SqlDialect& exprDialect(EngineKind engine) {
    static const SqliteDialect sqlite;
    static const PostgresDialect postgres;
    if (engine == EngineKind::Postgres) return postgres;
    return sqlite;
}

}  // namespace dh::db
