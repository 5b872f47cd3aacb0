// Test databases: every test that touches storage gets a fresh, empty
// company-year database on the engine the environment chooses:
//   DH_TEST_ENGINE   sqlite (default) or postgres
//   DH_TEST_PG       PostgreSQL server as "host:port/dbname" (postgres only)
//   DH_TEST_PG_USER, DH_TEST_PG_PASSWORD   its login
// SQLite databases are files in a temporary folder of the test process (the
// data folder is set to it); PostgreSQL databases are schemas with names
// unique to the process, so that many test processes share one server.
// Databases made here are removed when the test ends (DbTest) or when the
// process ends.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/engine.h"

namespace dh::testing {

// The engine of this test run.
db::EngineKind engine();

// A new, empty company-year database; returns its owner string
// ("server,database,user,password"). The database name ends in "_" and the
// year, as a company-year name does (e.g. "t12345a7_3_2024").
std::string freshDatabase(int year = 2024);

// The owner string of the same company's database of another year, created
// empty if missing (for previous-year reads).
std::string otherYear(const std::string& owner, int year);

// Removes a database made by freshDatabase() or otherYear().
void dropTestDatabase(const std::string& owner);

// Removes every database this process made (called by the test main).
void cleanupTestDatabases();

// A test with a fresh database and a connection to it.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the test's connection.
    void execSql(const std::string& sql, const db::Params& params = {});
    // The first value of a query as text ("" when no row or NULL), and as a
    // number (0 then).
    std::string scalarSql(const std::string& sql, const db::Params& params = {});
    double numberSql(const std::string& sql, const db::Params& params = {});
    // Makes every `op` ("INSERT", "UPDATE", "DELETE") on `table` fail in the
    // database (a trigger) until removeFailure(): a failure injected into a
    // run's step.
    void injectFailure(const std::string& table, const std::string& op);
    void removeFailure();

    std::string owner;                     // owner string of the fresh database
    std::unique_ptr<db::Connection> conn;  // a connection of the test's thread

private:
    std::string injected_;
};

}  // namespace dh::testing
