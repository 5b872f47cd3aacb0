// The storage engines: the same tests run on SQLite and on PostgreSQL
// (DH_TEST_ENGINE), each on a fresh company-year database.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>

#include "platform/db/engine.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"
#include "platform/testing/testdb.h"

using namespace dh::db;
using dh::testing::DbTest;

namespace {

// All rows of a query, every value as the cursor gives it.
std::vector<std::vector<SqlValue>> rows(Connection& c, std::string_view sql, const Params& p = {}) {
    auto cur = c.query(sql, p);
    std::vector<std::vector<SqlValue>> out;
    while (cur->next()) {
        std::vector<SqlValue> r;
        for (int i = 0; i < cur->columnCount(); ++i) r.push_back(cur->value(i));
        out.push_back(std::move(r));
    }
    return out;
}

SqlValue one(Connection& c, std::string_view sql, const Params& p = {}) {
    auto r = rows(c, sql, p);
    if (r.size() != 1 || r[0].empty()) throw std::runtime_error("expected one value from " + std::string(sql));
    return r[0][0];
}

std::vector<std::string> texts(Connection& c, std::string_view sql, const Params& p = {}) {
    std::vector<std::string> out;
    for (auto& r : rows(c, sql, p)) out.push_back(std::get<std::string>(r[0]));
    return out;
}

double asDouble(const SqlValue& v) {
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* n = std::get_if<Numeric>(&v)) return std::stod(n->text);
    throw std::runtime_error("not a number");
}

// Creates a table of name/kind columns through the portable helpers.
void makeTable(Connection& c, std::string_view table, const std::vector<ColumnDef>& cols) {
    c.execute(createTableSql(c.engine(), table, cols));
}

const std::vector<ColumnDef> kMjesta = {
    {"SIFRA", ColumnKind::Integer, 4},
    {"NAZIV", ColumnKind::Text, 30, 0, true},
    {"OZNAKA", ColumnKind::Text, 10, 0, false},
};

}  // namespace

class Engine : public DbTest {};

TEST_F(Engine, ValuesRoundTripWithTheirTypes) {
    makeTable(*conn, "TIPOVI",
              {{"I", ColumnKind::Integer, 8},
               {"R", ColumnKind::Real},
               {"D", ColumnKind::Decimal, 15, 2},
               {"T", ColumnKind::Text, 40, 0, true},
               {"B", ColumnKind::Blob},
               {"N", ColumnKind::Text, 10}});
    Blob bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<unsigned char>(i));
    const Params row = {int64_t{4000000000LL}, 0.1, Numeric{"1234567890123.45"},
                        std::string("Šifra „Đurđevdan“ čćžšđ ČĆŽŠĐ"), bytes, std::monostate{}};
    EXPECT_EQ(conn->execute("INSERT INTO TIPOVI VALUES (?, ?, ?, ?, ?, ?)", row), 1);
    conn->execute("INSERT INTO TIPOVI VALUES (?, ?, ?, ?, ?, ?)",
                  {int64_t{-1}, -2.5, Numeric{"-0.01"}, std::string(""), Blob{}, std::string("x")});

    auto r = rows(*conn, "SELECT I, R, D, T, B, N FROM TIPOVI ORDER BY I DESC");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0][0], SqlValue(int64_t{4000000000LL}));
    EXPECT_EQ(r[0][1], SqlValue(0.1));
    EXPECT_EQ(r[0][2], SqlValue(Numeric{"1234567890123.45"}));
    EXPECT_EQ(r[0][3], row[3]);
    EXPECT_EQ(r[0][4], SqlValue(bytes));
    EXPECT_EQ(r[0][5], SqlValue(std::monostate{}));
    EXPECT_EQ(r[1][2], SqlValue(Numeric{"-0.01"}));
    EXPECT_EQ(r[1][3], SqlValue(std::string("")));  // empty text is not NULL
    EXPECT_EQ(r[1][4], SqlValue(Blob{}));           // empty blob is not NULL

    // Exact decimals: ten times 0.10 is exactly 1.
    conn->execute("CREATE TABLE IZNOSI (D NUMERIC(15,2))");
    for (int i = 0; i < 10; ++i) conn->execute("INSERT INTO IZNOSI VALUES (?)", {Numeric{"0.10"}});
    EXPECT_EQ(conn->execute("UPDATE IZNOSI SET D = D WHERE D = ?", {Numeric{"0.1"}}), 10);
    EXPECT_DOUBLE_EQ(asDouble(one(*conn, "SELECT SUM(D) FROM IZNOSI")), 1.0);
}

TEST_F(Engine, CaseInsensitiveUniqueKeyRefusesSerbianCaseVariants) {
    makeTable(*conn, "MJESTA", kMjesta);
    conn->execute(createIndexSql(conn->engine(), "MJESTA", "PO_NAZIVU", {{"NAZIV"}}, true));
    conn->execute("INSERT INTO MJESTA VALUES (1, ?, 'a')", {std::string("Čačak")});
    try {
        conn->execute("INSERT INTO MJESTA VALUES (2, ?, 'b')", {std::string("ČAČAK")});
        FAIL() << "duplicate accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code, "23000");
        EXPECT_TRUE(e.isDuplicateKey());
        EXPECT_FALSE(e.message.empty());
    }
    // č and c are different letters.
    conn->execute("INSERT INTO MJESTA VALUES (3, ?, 'c')", {std::string("Cacak")});
}

TEST_F(Engine, CaseInsensitiveTextComparesAndSortsAlikeOnBothEngines) {
    makeTable(*conn, "MJESTA", kMjesta);
    const char* names[] = {"Zrenjanin", "čačak", "Ćuprija", "Beograd", "_x", "Šabac", "Đakovo", "apatin", "ABC"};
    int64_t id = 0;
    for (const char* n : names) conn->execute("INSERT INTO MJESTA VALUES (?, ?, ?)", {++id, std::string(n), std::string(n)});

    EXPECT_EQ(texts(*conn, "SELECT NAZIV FROM MJESTA WHERE NAZIV = ?", {std::string("ČAČAK")}),
              std::vector<std::string>{"čačak"});
    EXPECT_EQ(texts(*conn, "SELECT NAZIV FROM MJESTA WHERE NAZIV LIKE ?", {std::string("šAB%")}),
              std::vector<std::string>{"Šabac"});
    EXPECT_EQ(texts(*conn, "SELECT NAZIV FROM MJESTA WHERE UPPER(NAZIV) = ?", {std::string("ĐAKOVO")}),
              std::vector<std::string>{"Đakovo"});
    EXPECT_EQ(texts(*conn, "SELECT LOWER(?)", {std::string("ČĆŽŠĐ")}), std::vector<std::string>{"čćžšđ"});
    // Order: lower-case code points.
    EXPECT_EQ(texts(*conn, "SELECT NAZIV FROM MJESTA ORDER BY NAZIV"),
              (std::vector<std::string>{"_x", "ABC", "apatin", "Beograd", "Zrenjanin", "Ćuprija", "čačak", "Đakovo",
                                        "Šabac"}));
    // A case-sensitive column stays exact.
    EXPECT_TRUE(texts(*conn, "SELECT OZNAKA FROM MJESTA WHERE OZNAKA = ?", {std::string("ČAČAK")}).empty());
}

TEST_F(Engine, TextIsStoredExactlyAsBoundSoTrimmedValuesCompareEqual) {
    // The table layer strips trailing blanks before it binds; the engine keeps
    // what it is given, so "AB" and "AB " differ on both engines alike.
    makeTable(*conn, "MJESTA", kMjesta);
    conn->execute("INSERT INTO MJESTA VALUES (1, ?, ?)", {std::string("AB"), std::string("AB")});
    EXPECT_EQ(texts(*conn, "SELECT OZNAKA FROM MJESTA WHERE NAZIV = ?", {std::string("ab")}).size(), 1u);
    EXPECT_TRUE(texts(*conn, "SELECT OZNAKA FROM MJESTA WHERE NAZIV = ?", {std::string("ab ")}).empty());
    EXPECT_EQ(one(*conn, "SELECT NAZIV || '|' FROM MJESTA"), SqlValue(std::string("AB|")));
}

TEST_F(Engine, RollbackUndoesTheWholeTransactionAndAFailedStatementOnlyItself) {
    makeTable(*conn, "MJESTA", kMjesta);
    conn->execute(createIndexSql(conn->engine(), "MJESTA", "PO_SIFRI", {{"SIFRA"}}, true));
    conn->execute("INSERT INTO MJESTA VALUES (1, 'a', 'a')");

    conn->begin(1000);
    EXPECT_TRUE(conn->inTransaction());
    conn->execute("INSERT INTO MJESTA VALUES (2, 'b', 'b')");
    EXPECT_THROW(conn->execute("INSERT INTO MJESTA VALUES (1, 'dup', 'dup')"), DbError);
    EXPECT_THROW(conn->execute("SELECT * FROM NEMA_TABELE"), DbError);
    // The transaction goes on after a failed statement.
    EXPECT_TRUE(conn->inTransaction());
    conn->execute("UPDATE MJESTA SET NAZIV = 'changed'");
    EXPECT_EQ(one(*conn, "SELECT COUNT(*) FROM MJESTA"), SqlValue(int64_t{2}));
    conn->rollback();
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(texts(*conn, "SELECT NAZIV FROM MJESTA"), std::vector<std::string>{"a"});

    conn->begin(1000);
    conn->execute("INSERT INTO MJESTA VALUES (3, 'c', 'c')");
    conn->commit();
    EXPECT_EQ(one(*conn, "SELECT COUNT(*) FROM MJESTA"), SqlValue(int64_t{2}));
    conn->begin(1000);
    EXPECT_THROW(conn->begin(10), DbError);  // no nesting
    conn->rollback();
}

// A caller's own savepoints inside a transaction outlive the statements
// that follow them (the relation manager frames its work that way when its
// caller has a transaction open).
TEST_F(Engine, CallersSavepointsSurviveLaterStatements) {
    makeTable(*conn, "MJESTA", kMjesta);
    conn->begin(1000);
    conn->execute("INSERT INTO MJESTA VALUES (1, 'a', 'a')");
    conn->execute("SAVEPOINT dh_caller");
    conn->execute("INSERT INTO MJESTA VALUES (2, 'b', 'b')");
    conn->execute("UPDATE MJESTA SET NAZIV = 'x' WHERE SIFRA = 2");
    conn->execute("ROLLBACK TO SAVEPOINT dh_caller");
    conn->execute("INSERT INTO MJESTA VALUES (3, 'c', 'c')");
    conn->execute("SAVEPOINT dh_caller");
    conn->execute("INSERT INTO MJESTA VALUES (4, 'd', 'd')");
    conn->execute("RELEASE SAVEPOINT dh_caller");
    conn->commit();
    EXPECT_EQ(texts(*conn, "SELECT NAZIV FROM MJESTA ORDER BY SIFRA"), (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(Engine, LockWaitRunsOutWithLockTimeout) {
    makeTable(*conn, "MJESTA", kMjesta);
    auto other = connect(OwnerString::parse(owner));
    conn->begin(1000);
    conn->lockTable("MJESTA", 1000);
    conn->execute("INSERT INTO MJESTA VALUES (1, 'a', 'a')");

    const auto start = std::chrono::steady_clock::now();
    try {
        other->begin(300);
        other->lockTable("MJESTA", 300);
        other->execute("INSERT INTO MJESTA VALUES (2, 'b', 'b')");
        FAIL() << "the second connection got the lock";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockTimeout()) << e.code << " " << e.message;
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    other->rollback();
    conn->commit();

    // Once the first has committed the second gets through.
    other->begin(300);
    other->lockTable("MJESTA", 300);
    other->execute("INSERT INTO MJESTA VALUES (2, 'b', 'b')");
    other->commit();
    EXPECT_EQ(one(*conn, "SELECT COUNT(*) FROM MJESTA"), SqlValue(int64_t{2}));
    EXPECT_THROW(conn->lockTable("MJESTA", 10), DbError);  // outside a transaction
}

TEST_F(Engine, LockTablesTakesEveryTableOrRefuses) {
    makeTable(*conn, "MJESTA", kMjesta);
    makeTable(*conn, "OPSTINE", kMjesta);
    auto other = connect(OwnerString::parse(owner));
    EXPECT_THROW(conn->lockTables({"MJESTA", "OPSTINE"}, 10), DbError);  // outside a transaction
    conn->begin(1000);
    EXPECT_THROW(conn->lockTables({"MJESTA", "NEMA_TABELE"}, 1000), DbError);  // a missing table
    conn->lockTables({"MJESTA", "OPSTINE"}, 1000);
    conn->execute("INSERT INTO OPSTINE VALUES (1, 'a', 'a')");  // the transaction goes on
    try {
        other->begin(300);
        other->lockTables({"OPSTINE"}, 300);
        other->execute("INSERT INTO OPSTINE VALUES (2, 'b', 'b')");
        FAIL() << "the second connection got the lock";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockTimeout()) << e.code << " " << e.message;
    }
    other->rollback();
    conn->commit();
    EXPECT_EQ(one(*conn, "SELECT COUNT(*) FROM OPSTINE"), SqlValue(int64_t{1}));
}

TEST_F(Engine, ConnectionLocalTablesAreSeenOnlyOnTheirConnection) {
    auto other = connect(OwnerString::parse(owner));
    const std::vector<ColumnDef> cols = {{"REC_ID", ColumnKind::Text, 20, 0, true}, {"R_LONG", ColumnKind::Integer, 4}};
    makeTable(*conn, "#zzz_tmpsql", cols);
    makeTable(*other, "#zzz_tmpsql", cols);  // its own table of the same name
    conn->execute(createIndexSql(conn->engine(), "#zzz_tmpsql", "PO_RECID", {{"REC_ID"}}, true));
    other->execute(createIndexSql(other->engine(), "#zzz_tmpsql", "PO_RECID", {{"REC_ID"}}, true));
    conn->execute("INSERT INTO " + sqlTableName("#zzz_tmpsql") + " VALUES ('X', 1)");
    other->execute("INSERT INTO " + sqlTableName("#zzz_tmpsql") + " VALUES ('x', 2)");
    EXPECT_EQ(one(*conn, "SELECT R_LONG FROM " + sqlTableName("#zzz_tmpsql") + " WHERE REC_ID = 'x'"),
              SqlValue(int64_t{1}));
    EXPECT_EQ(one(*other, "SELECT R_LONG FROM " + sqlTableName("#zzz_tmpsql")), SqlValue(int64_t{2}));
    EXPECT_TRUE(conn->tableExists("#zzz_tmpsql"));
    EXPECT_FALSE(conn->tableExists("zzz_tmpsql"));

    auto third = connect(OwnerString::parse(owner));
    EXPECT_FALSE(third->tableExists("#zzz_tmpsql"));
    try {
        third->query("SELECT * FROM " + sqlTableName("#zzz_tmpsql"))->next();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isMissingTable()) << e.code << " " << e.message;
    }
    conn->dropTable("#zzz_tmpsql");
    EXPECT_FALSE(conn->tableExists("#zzz_tmpsql"));
    EXPECT_TRUE(other->tableExists("#zzz_tmpsql"));
}

TEST_F(Engine, CatalogQueriesSeeTablesAndColumnsInOrder) {
    EXPECT_FALSE(conn->tableExists("MJESTA"));
    makeTable(*conn, "MJESTA", kMjesta);
    EXPECT_TRUE(conn->tableExists("MJESTA"));
    EXPECT_TRUE(conn->tableExists("mjesta  "));
    const auto cols = conn->columns("MJESTA");
    ASSERT_EQ(cols.size(), 3u);
    for (size_t i = 0; i < cols.size(); ++i) EXPECT_EQ(dh::rt::upper(cols[i].name), kMjesta[i].name);
    makeTable(*conn, "TMPY0042.TPS", kMjesta);
    EXPECT_TRUE(conn->tableExists("TMPY0042.TPS"));
    conn->dropTable("MJESTA");
    conn->dropTable("MJESTA");  // a missing table is no error
    EXPECT_FALSE(conn->tableExists("MJESTA"));
}

TEST_F(Engine, PreviousYearTablesAreReadByName) {
    const std::string prevOwner = dh::testing::otherYear(owner, 2023);
    {
        auto prev = connect(OwnerString::parse(prevOwner));
        makeTable(*prev, "GKPROMET", {{"KONTO", ColumnKind::Text, 10, 0, true}, {"DUGUJE", ColumnKind::Real}});
        prev->execute("INSERT INTO GKPROMET VALUES ('2020', 100.5), ('2020', 50), ('4330', 7)");
    }
    makeTable(*conn, "GKPROMET", {{"KONTO", ColumnKind::Text, 10, 0, true}, {"DUGUJE", ColumnKind::Real}});
    const std::string prevTable = conn->previousYear("GKPROMET");
    conn->begin(1000);
    conn->execute("INSERT INTO GKPROMET SELECT KONTO, SUM(DUGUJE) FROM " + prevTable + " GROUP BY KONTO");
    conn->commit();
    auto r = rows(*conn, "SELECT KONTO, DUGUJE FROM GKPROMET ORDER BY KONTO");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0][0], SqlValue(std::string("2020")));
    EXPECT_DOUBLE_EQ(asDouble(r[0][1]), 150.5);
    // A table the previous year lacks is a missing table.
    try {
        rows(*conn, "SELECT * FROM " + conn->previousYear("NALOZI"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isMissingTable()) << e.code << " " << e.message;
    }
}

TEST_F(Engine, MissingPreviousYearDatabaseFailsTheStatement) {
    const std::string name = conn->previousYear("GKPROMET");
    try {
        rows(*conn, "SELECT * FROM " + name);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isMissingTable() || e.code == "3F000") << e.code << " " << e.message;
    }
}

// ---- the SQL Server constructs in their portable form ----

TEST_F(Engine, MergeUpdatesMatchedRowsAndInsertsTheOthers) {
    makeTable(*conn, "DARTIKLI",
              {{"BARCODE", ColumnKind::Text, 20, 0, true},
               {"KOLICINA", ColumnKind::Real},
               {"PROIZVODJAC", ColumnKind::Text, 10, 0, true}});
    makeTable(*conn, "#zzz_xdart", {{"BARCODE", ColumnKind::Text, 20, 0, true}, {"KOLICINA", ColumnKind::Real}});
    conn->execute("INSERT INTO DARTIKLI VALUES ('111', 1, 'A'), ('222', 2, 'B')");
    conn->execute("INSERT INTO " + sqlTableName("#zzz_xdart") + " VALUES ('111', 10), ('333', 30)");
    const MergeSql m = mergeSql("DARTIKLI", sqlTableName("#zzz_xdart"), "T.BARCODE = S.BARCODE",
                                "KOLICINA = S.KOLICINA", "BARCODE, KOLICINA, PROIZVODJAC", "S.BARCODE, S.KOLICINA, ?");
    conn->begin(1000);
    EXPECT_EQ(conn->execute(m.update), 1);
    EXPECT_EQ(conn->execute(m.insert, {std::string("NOVI")}), 1);
    conn->commit();
    auto r = rows(*conn, "SELECT BARCODE, KOLICINA, PROIZVODJAC FROM DARTIKLI ORDER BY BARCODE");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_DOUBLE_EQ(asDouble(r[0][1]), 10);
    EXPECT_EQ(r[0][2], SqlValue(std::string("A")));
    EXPECT_DOUBLE_EQ(asDouble(r[1][1]), 2);
    EXPECT_EQ(r[2][0], SqlValue(std::string("333")));
    EXPECT_EQ(r[2][2], SqlValue(std::string("NOVI")));
}

TEST_F(Engine, UpdateFromJoinAndTopAndSelectInto) {
    makeTable(*conn, "ARTIKLI", {{"ARTIKAL", ColumnKind::Text, 10, 0, true}, {"CENA", ColumnKind::Real}});
    makeTable(*conn, "#zzz_tmprob_sta", {{"ARTIKAL", ColumnKind::Text, 10, 0, true}, {"CENA", ColumnKind::Real}});
    conn->execute("INSERT INTO ARTIKLI VALUES ('a1', 5), ('A2', 7)");
    conn->execute("INSERT INTO " + sqlTableName("#zzz_tmprob_sta") + " VALUES ('A1', 0), ('a2', 0), ('a3', 0)");
    // UPDATE AST SET CENA = ART.CENA FROM <wt> AS AST INNER JOIN ARTIKLI AS ART ON (...)
    EXPECT_EQ(conn->execute(updateFromSql("#zzz_tmprob_sta", "AST", "CENA = ART.CENA", "ARTIKLI AS ART",
                                          "AST.ARTIKAL = ART.ARTIKAL")),
              2);
    EXPECT_EQ(texts(*conn, "SELECT ARTIKAL FROM " + sqlTableName("#zzz_tmprob_sta") + " WHERE CENA = 7"),
              std::vector<std::string>{"a2"});
    // TOP 1 in a correlated subquery -> LIMIT 1
    EXPECT_EQ(one(*conn, "SELECT (SELECT A.CENA FROM ARTIKLI A WHERE A.CENA > W.CENA ORDER BY A.CENA DESC LIMIT 1) "
                         "FROM " + sqlTableName("#zzz_tmprob_sta") + " W WHERE W.ARTIKAL = 'a1'"),
              SqlValue(7.0));
    // SELECT ... INTO
    conn->execute(selectIntoSql("#zzz_copy", "SELECT ARTIKAL, CENA FROM ARTIKLI WHERE CENA > 5"));
    EXPECT_EQ(texts(*conn, "SELECT ARTIKAL FROM " + sqlTableName("#zzz_copy")), std::vector<std::string>{"A2"});
    conn->execute(selectIntoSql("zzz_copy_1", "SELECT ARTIKAL FROM ARTIKLI"));
    EXPECT_TRUE(conn->tableExists("zzz_copy_1"));
}

TEST_F(Engine, PortableFunctions) {
    // ISNULL(MAX(x)+1, 1) -> COALESCE
    makeTable(*conn, "NALOZI", {{"BROJ", ColumnKind::Integer, 4}, {"NAZIV", ColumnKind::Text, 30, 0, true}});
    EXPECT_EQ(one(*conn, "SELECT COALESCE(MAX(BROJ) + 1, 1) FROM NALOZI"), SqlValue(int64_t{1}));
    conn->execute("INSERT INTO NALOZI VALUES (41, 'Avans Čačak')");
    EXPECT_EQ(one(*conn, "SELECT COALESCE(MAX(BROJ) + 1, 1) FROM NALOZI"), SqlValue(int64_t{42}));
    // CHARINDEX(needle, haystack): 1-based characters, case-insensitive, 0 when absent
    EXPECT_EQ(one(*conn, "SELECT CHARINDEX('AVANS', NAZIV) FROM NALOZI"), SqlValue(int64_t{1}));
    EXPECT_EQ(one(*conn, "SELECT CHARINDEX(?, NAZIV) FROM NALOZI", {std::string("čač")}), SqlValue(int64_t{7}));
    EXPECT_EQ(one(*conn, "SELECT CHARINDEX('x', NAZIV) FROM NALOZI"), SqlValue(int64_t{0}));
    EXPECT_EQ(one(*conn, "SELECT COUNT(*) FROM NALOZI WHERE CHARINDEX('AVANS', NAZIV) = 0"), SqlValue(int64_t{0}));
    // SUBSTRING(x, start, count): characters, on both engines
    EXPECT_EQ(one(*conn, "SELECT SUBSTRING(NAZIV, ?, ?) FROM NALOZI", {int64_t{7}, int64_t{3}}),
              SqlValue(std::string("Čač")));
    // + on strings -> ||
    EXPECT_EQ(one(*conn, "SELECT 'FIN' || '/' || ? ", {std::string("PS")}), SqlValue(std::string("FIN/PS")));
    // NEWID()
    const auto a = std::get<std::string>(one(*conn, "SELECT NEWID()"));
    const auto b = std::get<std::string>(one(*conn, "SELECT NEWID()"));
    EXPECT_EQ(a.size(), 36u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, dh::rt::upper(a));
    // ROUND of doubles half away from zero, with and without places
    makeTable(*conn, "IZNOSI", {{"X", ColumnKind::Real}});
    struct Case {
        double x;
        int places;
        double expected;
    } cases[] = {{2.5, 0, 3}, {-2.5, 0, -3}, {2.675, 2, 2.68}, {1000.004, 2, 1000}, {-0.125, 2, -0.13}, {1250, -2, 1300}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(asDouble(one(*conn, "SELECT ROUND(?, ?)", {c.x, int64_t{c.places}})), c.expected) << c.x;
        conn->execute("DELETE FROM IZNOSI");
        conn->execute("INSERT INTO IZNOSI VALUES (?)", {c.x});
        EXPECT_DOUBLE_EQ(asDouble(one(*conn, "SELECT ROUND(X, " + std::to_string(c.places) + ") FROM IZNOSI")),
                         c.expected)
            << c.x;
    }
    EXPECT_DOUBLE_EQ(asDouble(one(*conn, "SELECT ROUND(X) FROM IZNOSI WHERE X = 1250")), 1250);
    EXPECT_DOUBLE_EQ(asDouble(one(*conn, "SELECT ROUND(SUM(X), 2) FROM IZNOSI")), 1250);
    // Division by zero: guarded with NULLIF it is NULL on both engines.
    EXPECT_EQ(one(*conn, "SELECT 10.0 / NULLIF(?, 0)", {int64_t{0}}), SqlValue(std::monostate{}));
    EXPECT_DOUBLE_EQ(asDouble(one(*conn, "SELECT 10.0 / NULLIF(?, 0)", {int64_t{4}})), 2.5);
}

// ---- statements and errors ----

TEST_F(Engine, PlaceholdersInsideQuotesStayText) {
    EXPECT_EQ(rows(*conn, "SELECT '?', ?", {std::string("a")})[0],
              (std::vector<SqlValue>{std::string("?"), std::string("a")}));
    try {
        conn->query("SELECT ?, ?", {int64_t{1}});
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.code, "07001");
    }
    EXPECT_THROW(conn->execute("SELECT 1; SELECT 2"), DbError);
    conn->executeScript("CREATE TABLE A1 (X INTEGER); INSERT INTO A1 VALUES (1); INSERT INTO A1 VALUES (2);");
    EXPECT_EQ(one(*conn, "SELECT SUM(X) FROM A1"), SqlValue(int64_t{3}));
}

TEST_F(Engine, BadSqlReportsTheEngineCodeMessageAndStatement) {
    try {
        conn->execute("SELEKT 1");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.code.substr(0, 2), "42") << e.code;
        EXPECT_NE(e.message.find("SELEKT"), std::string::npos) << e.message;
        EXPECT_EQ(e.sql, "SELEKT 1");
    }
    try {
        conn->query("SELECT * FROM NEMA_TABELE WHERE X = ?", {int64_t{1}})->next();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isMissingTable()) << e.code;
        EXPECT_NE(dh::rt::lower(e.message).find("nema_tabele"), std::string::npos) << e.message;
    }
}

TEST_F(Engine, MissingDatabaseIsRefusedAndCreateMakesIt) {
    OwnerString o = OwnerString::parse(owner);
    o.database = o.database.substr(0, o.database.size() - 5) + "_1999";
    EXPECT_FALSE(databaseExists(o));
    try {
        connect(o);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.code, "3D000");
    }
    createDatabase(o);
    createDatabase(o);  // an existing one stays
    EXPECT_TRUE(databaseExists(o));
    EXPECT_EQ(connect(o)->database(), o.database);
    dropDatabase(o);
    EXPECT_FALSE(databaseExists(o));
}

TEST_F(Engine, FailedServerConnectionKeepsThePasswordOut) {
    if (conn->engine() != EngineKind::Postgres) GTEST_SKIP() << "server engine only";
    try {
        connect(OwnerString::parse("127.0.0.1:1/nothing,P_2024,ana,Tajna-Lozinka-77"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.code, "08001");
        EXPECT_FALSE(e.message.empty());
        EXPECT_EQ(e.message.find("Tajna-Lozinka-77"), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find("Tajna-Lozinka-77"), std::string::npos);
    }
}

TEST_F(Engine, EachThreadHasItsOwnConnectionPerOwner) {
    Connection& a = threadConnection(owner);
    Connection& b = threadConnection(owner + "   ");  // padding of the global
    EXPECT_EQ(&a, &b);
    a.execute(createTableSql(a.engine(), "#zzz_mine", {{"X", ColumnKind::Integer, 4}}));
    Connection* inThread = nullptr;
    bool seesMine = true;
    std::thread t([&] {
        inThread = &threadConnection(owner);
        seesMine = inThread->tableExists("#zzz_mine");
    });
    t.join();
    EXPECT_NE(inThread, &a);
    EXPECT_FALSE(seesMine);
    EXPECT_TRUE(threadConnection(owner).tableExists("#zzz_mine"));
    closeThreadConnections();
    EXPECT_FALSE(threadConnection(owner).tableExists("#zzz_mine"));  // a new connection
}

TEST_F(Engine, WritersInSeveralThreadsWaitForEachOtherAndLoseNothing) {
    makeTable(*conn, "MJESTA", kMjesta);
    constexpr int kThreads = 4, kEach = 15;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            try {
                Connection& c = threadConnection(owner);
                for (int i = 0; i < kEach; ++i) {
                    c.begin(10000);
                    c.execute("INSERT INTO MJESTA VALUES (?, ?, 'x')",
                              {int64_t{t * 100 + i}, "n" + std::to_string(t * 100 + i)});
                    c.execute("UPDATE MJESTA SET OZNAKA = 'y' WHERE SIFRA = ?", {int64_t{t * 100 + i}});
                    c.commit();
                    c.execute("INSERT INTO MJESTA VALUES (?, 'auto', 'z')", {int64_t{-(t * 100 + i)}});
                }
            } catch (const DbError& e) {
                ++failures;
                ADD_FAILURE() << e.code << " " << e.message;
            }
            closeThreadConnections();
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(one(*conn, "SELECT COUNT(*) FROM MJESTA WHERE OZNAKA = 'y'"), SqlValue(int64_t{kThreads * kEach}));
    EXPECT_EQ(one(*conn, "SELECT COUNT(*) FROM MJESTA"), SqlValue(int64_t{2 * kThreads * kEach}));
}

// The embedded engine's data folder: the one set, else DH_DATA_DIR, else the
// folder "data" of the base folder, so that a base folder given alone
// (DH_BASE_DIR) holds the company databases as well as the settings.
TEST(DataFolder, FollowsTheBaseFolderUnlessGivenItself) {
    const std::string kept = dataFolder();
    auto env = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto keptData = env("DH_DATA_DIR"), keptBase = env("DH_BASE_DIR");
    setDataFolder("");
    ::unsetenv("DH_DATA_DIR");

    ::setenv("DH_BASE_DIR", "/tmp/dh_base_only", 1);
    EXPECT_EQ(dataFolder(), "/tmp/dh_base_only/data");
    ::setenv("DH_DATA_DIR", "/tmp/dh_data_too", 1);
    EXPECT_EQ(dataFolder(), "/tmp/dh_data_too");
    setDataFolder("/tmp/dh_data_set");
    EXPECT_EQ(dataFolder(), "/tmp/dh_data_set");

    setDataFolder(kept);
    for (const auto& [name, value] : {std::pair{"DH_DATA_DIR", keptData}, std::pair{"DH_BASE_DIR", keptBase}}) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
}
