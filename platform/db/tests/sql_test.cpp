// Portable SQL helpers that need no database: names, rounding, case folding,
// placeholders.
#include <gtest/gtest.h>

#include <regex>

#include "platform/db/postgres_engine.h"
#include "platform/db/sql.h"
#include "platform/rt/date.h"

using namespace dh::db;

TEST(SqlNames, TableNamesMapToOneIdentifierOnBothEngines) {
    struct Case {
        const char* name;
        const char* sql;
        bool local;
    } cases[] = {
        {"NALOZI", "NALOZI", false},
        {"NALOZI    ", "NALOZI", false},  // padded name global
        {"#zzz_tmpsal_skmp", "\"#zzz_tmpsal_skmp\"", true},
        {"#ZZZ_Kpr   ", "\"#zzz_kpr\"", true},
        {"dbo.INBOX", "INBOX", false},
        {"[dbo].INBOX", "INBOX", false},
        {"TMPY1234.TPS", "TMPY1234_TPS", false},
        {"zzz_tmpsql_812340452310017", "zzz_tmpsql_812340452310017", false},
        {"PLA_KARTON", "PLA_KARTON", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sqlTableName(c.name), c.sql) << c.name;
        EXPECT_EQ(isConnectionLocal(c.name), c.local) << c.name;
    }
    EXPECT_THROW(sqlTableName("    "), DbError);
    for (const Case& c : cases) EXPECT_EQ(sqlTableName(sqlTableName(c.name)), c.sql) << "twice: " << c.name;
    // The SQL form of a work table's name still tells the table is the
    // connection's own (a lock or an existence check gets that form).
    for (const Case& c : cases) EXPECT_EQ(isConnectionLocal(sqlTableName(c.name)), c.local) << "sql: " << c.name;
}

TEST(SqlNames, UniqueWorkTableNameHasDayClockAndRandomPart) {
    const int32_t before = dh::rt::today();
    const std::string plain = uniqueWorkTableName("tmpsql");
    ASSERT_TRUE(std::regex_match(plain, std::regex("zzz_tmpsql_[0-9]{15}"))) << plain;
    const int day = std::stoi(plain.substr(11, 5));
    EXPECT_TRUE(day == before || day == before + 1) << plain;
    const int random = std::stoi(plain.substr(23, 3));
    EXPECT_GE(random, 1);
    EXPECT_LE(random, 999);

    const std::string sep = uniqueWorkTableName("ainc_otp", true);
    EXPECT_TRUE(std::regex_match(sep, std::regex("zzz_ainc_otp_[0-9]{5}_[0-9]{7}_[0-9]{3}"))) << sep;
    EXPECT_LE(sep.size(), 40u);  // fits the name global
}

TEST(SqlNames, PreviousYearDatabaseReplacesTheTrailingYear) {
    EXPECT_EQ(previousYearDatabase("PREDUZECE_2021"), "PREDUZECE_2020");
    EXPECT_EQ(previousYearDatabase("A_B_2000  "), "A_B_1999");
    EXPECT_EQ(previousYearDatabase("x_0001"), "x_0000");
    for (const char* bad : {"PREDUZECE", "PREDUZECE2021", "P_21", "P_20a1", ""}) {
        try {
            previousYearDatabase(bad);
            ADD_FAILURE() << bad;
        } catch (const DbError& e) {
            EXPECT_EQ(e.code, "3D000");
        }
    }
}

TEST(SqlRound, HalfAwayFromZeroAfterFifteenDigits) {
    struct Case {
        double x;
        int places;
        double expected;
    } cases[] = {
        {2.5, 0, 3},         {-2.5, 0, -3},          {0.5, 0, 1},         {1.4999999, 0, 1},
        {2.675, 2, 2.68},    {-2.675, 2, -2.68},     {1.005, 2, 1.01},    {1000.004, 2, 1000.0},
        {0.125, 2, 0.13},    {12.345, 1, 12.3},      {1250, -2, 1300},    {-1249.9, -2, -1200},
        {999.995, 2, 1000},  {0.0004, 2, 0},         {123456.785, 2, 123456.79},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(roundHalfAway(c.x, c.places), c.expected) << c.x << " " << c.places;
}

TEST(SqlPlaceholders, QuestionMarksOutsideQuotesAndCommentsAreNumbered) {
    int n = 0;
    EXPECT_EQ(postgres::numberPlaceholders("SELECT ?, '?', \"a?\", ? -- ?\n, ? /* ? */", n),
              "SELECT $1, '?', \"a?\", $2 -- ?\n, $3 /* ? */");
    EXPECT_EQ(n, 3);
    EXPECT_EQ(postgres::numberPlaceholders("WHERE a = 'it''s ?' AND b = ?", n), "WHERE a = 'it''s ?' AND b = $1");
    EXPECT_EQ(n, 1);
}

TEST(SqlTypes, ColumnTypesPerEngine) {
    EXPECT_EQ(columnType(EngineKind::Postgres, ColumnKind::Text, 30, 0, true), "citext");
    EXPECT_EQ(columnType(EngineKind::SQLite, ColumnKind::Text, 30, 0, true), "TEXT COLLATE DHNOCASE");
    EXPECT_EQ(columnType(EngineKind::Postgres, ColumnKind::Decimal, 15, 2), "NUMERIC(15,2)");
    EXPECT_EQ(columnType(EngineKind::SQLite, ColumnKind::Decimal, 15, 2), "NUMERIC(15,2)");
    EXPECT_EQ(columnType(EngineKind::Postgres, ColumnKind::Integer, 8), "bigint");
    EXPECT_EQ(columnType(EngineKind::Postgres, ColumnKind::Integer, 4), "integer");
    EXPECT_EQ(columnType(EngineKind::Postgres, ColumnKind::Real), "double precision");
    EXPECT_EQ(columnType(EngineKind::Postgres, ColumnKind::Blob), "bytea");
}

TEST(OwnerStrings, ParseAndChooseTheEngine) {
    struct Case {
        const char* text;
        const char* server;
        const char* database;
        const char* user;
        const char* password;
        EngineKind engine;
    } cases[] = {
        {",PREDUZECE_2021,,", "", "PREDUZECE_2021", "", "", EngineKind::SQLite},
        {"(local),P_2021,ana,x", "(local)", "P_2021", "ana", "x", EngineKind::SQLite},
        {"SQLite,P_2021", "SQLite", "P_2021", "", "", EngineKind::SQLite},
        {"db.firma.rs:5433/erp , P_2021 , ana , pa,ss word    ", "db.firma.rs:5433/erp", "P_2021", "ana",
         " pa,ss word", EngineKind::Postgres},
        {"localhost,P_2021,ana,", "localhost", "P_2021", "ana", "", EngineKind::Postgres},
    };
    for (const Case& c : cases) {
        const OwnerString o = OwnerString::parse(c.text);
        EXPECT_EQ(o.server, c.server) << c.text;
        EXPECT_EQ(o.database, c.database) << c.text;
        EXPECT_EQ(o.user, c.user) << c.text;
        EXPECT_EQ(o.password, c.password) << c.text;
        EXPECT_EQ(o.engine(), c.engine) << c.text;
    }
}

TEST(DbErrors, ClassifyByCode) {
    EXPECT_TRUE(DbError("23000", "dup", "", "23505").isDuplicateKey());
    EXPECT_TRUE(DbError("23000", "dup", "", "2067").isDuplicateKey());
    EXPECT_FALSE(DbError("23000", "not null", "", "23502").isDuplicateKey());
    EXPECT_FALSE(DbError("23000", "not null", "", "1299").isDuplicateKey());
    EXPECT_TRUE(DbError("55P03", "lock").isLockTimeout());
    EXPECT_TRUE(DbError("HYT00", "busy").isLockTimeout());
    EXPECT_TRUE(DbError("42P01", "no table").isMissingTable());
    EXPECT_TRUE(DbError("42S02", "no table").isMissingTable());
    EXPECT_FALSE(DbError("42601", "syntax").isMissingTable());
}
