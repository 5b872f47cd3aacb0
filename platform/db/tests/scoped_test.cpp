// Scoped opens and transactions, and the statement helpers, on both engines:
// tables are closed on every way out of a scope, a transaction that is not
// committed leaves nothing behind, and a failure names its document and step.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <thread>

#include "platform/db/scoped.h"
#include "platform/db/tests/table_fixture.h"

using namespace dh::db;

namespace {

class ScopedTest : public TableTest {
protected:
    // Adds a town through the file manager.
    void addTown(const char* sifra) {
        TGR.clear();
        TGR.SIFRA = sifra;
        TGR.NAZIV = "Grad";
        ASSERT_EQ(ACCESS_TGRAD->Insert(), LevelOk);
    }
    // The table objects of another thread of the test, made and killed.
    static void startTablesHere() { tbltest::startTables(kTables); }
    static void stopTablesHere() { tbltest::stopTables(kTables); }
    // Towns stored, counted on the test's own connection.
    long long towns() {
        auto cur = conn->query("SELECT COUNT(*) FROM TGRAD");
        cur->next();
        return std::get<int64_t>(cur->value(0));
    }
};

TEST_F(ScopedTest, OpenTablesClosesEveryTableOnEveryWayOut) {
    enum class Exit { End, Return, Exception };
    for (Exit how : {Exit::End, Exit::Return, Exit::Exception}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto run = [&]() {
            OpenTables open(RELATE_TGRAD, ACCESS_TNUM);  // a relation manager and a file manager
            EXPECT_EQ(ACCESS_TGRAD->UseCount(), 1);
            EXPECT_EQ(ACCESS_TNUM->UseCount(), 1);
            if (how == Exit::Return) return;
            if (how == Exit::Exception) throw std::runtime_error("stop");
        };
        if (how == Exit::Exception)
            EXPECT_THROW(run(), std::runtime_error);
        else
            run();
        EXPECT_EQ(ACCESS_TGRAD->UseCount(), 0);
        EXPECT_EQ(ACCESS_TNUM->UseCount(), 0);
        EXPECT_FALSE(ACCESS_TGRAD->IsOpen());
    }
}

TEST_F(ScopedTest, MakeUsableCreatesAMissingTableForStatements) {
    OpenTables open(RELATE_TGRAD);
    ASSERT_EQ(open.MakeUsable(), LevelOk);
    EXPECT_TRUE(ACCESS_TGRAD->IsOpen());
    EXPECT_EQ(towns(), 0);
    EXPECT_EQ(SelectNumber(*ACCESS_TGRAD, "SELECT COUNT(*) FROM TGRAD"), 0);
}

TEST_F(ScopedTest, OpenFileInSoleUseIsRefusedWhileAnotherUserHasTheTable) {
    OpenTables open(RELATE_TGRAD);
    ASSERT_EQ(open.MakeUsable(), LevelOk);
    // Another connection of the same user holds the table open.
    std::thread other([&] {
        startTablesHere();
        {
            OpenTables mine(RELATE_TGRAD);
            ASSERT_EQ(mine.MakeUsable(), LevelOk);
            OpenFile sole(ACCESS_TGRAD, 0x12);
            EXPECT_FALSE(sole);
            EXPECT_EQ(sole.Error().code, dh::rt::errcode::AccessDenied);
            EXPECT_EQ(ACCESS_TGRAD->UseCount(), 1) << "a refused open is not counted";
        }
        stopTablesHere();
    });
    other.join();
}

TEST_F(ScopedTest, TransactionRollsBackUnlessCommitted) {
    OpenTables open(RELATE_TGRAD);
    ASSERT_EQ(open.MakeUsable(), LevelOk);
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit);
        {
            Transaction tx(1000, ACCESS_TGRAD);
            ASSERT_TRUE(tx) << tx.Failure();
            addTown(commit ? "2" : "1");
            if (commit) EXPECT_TRUE(tx.Commit());
        }
        EXPECT_EQ(towns(), commit ? 1 : 0);
    }
}

TEST_F(ScopedTest, ATransactionInsideAnotherUndoesOnlyItsOwnWork) {
    OpenTables open(RELATE_TGRAD);
    ASSERT_EQ(open.MakeUsable(), LevelOk);
    Transaction outer(1000, ACCESS_TGRAD);
    ASSERT_TRUE(outer) << outer.Failure();
    addTown("1");
    {
        Transaction inner(1000, ACCESS_TGRAD);
        ASSERT_TRUE(inner) << inner.Failure();
        addTown("2");
    }
    ASSERT_TRUE(outer.Commit()) << outer.Failure();
    EXPECT_EQ(towns(), 1);
    TGR.SIFRA = "1";
    EXPECT_EQ(ACCESS_TGRAD->TryFetch(TGR.PO_SIFRI), LevelOk);
}

TEST_F(ScopedTest, FailureRollsBackAndNamesDocumentAndStep) {
    OpenTables open(RELATE_TGRAD);
    ASSERT_EQ(open.MakeUsable(), LevelOk);
    Transaction tx({ACCESS_TGRAD.get()}, 1000, "FIN 000007");
    ASSERT_TRUE(tx) << tx.Failure();
    tx.Step(1, "TGRAD");
    addTown("1");
    tx.Step(2, "TGRAD");
    addTown("2");
    TGR.SIFRA = "1";
    ASSERT_NE(ACCESS_TGRAD->TryInsert(), LevelOk);  // a duplicate key
    const std::string text = tx.Fail(ACCESS_TGRAD->LastError());
    EXPECT_FALSE(tx);
    EXPECT_EQ(text.rfind("Transaction Error - FIN 000007: ", 0), 0u) << text;
    EXPECT_NE(text.find(" #02 TGRAD "), std::string::npos) << text;
    EXPECT_EQ(tx.Failure(), text);
    EXPECT_EQ(towns(), 0) << "nothing of the run stays";
}

TEST_F(ScopedTest, LockWaitRunsOutWhileAnotherTransactionHoldsTheTable) {
    OpenTables open(RELATE_TGRAD);
    ASSERT_EQ(open.MakeUsable(), LevelOk);
    Transaction holder(1000, ACCESS_TGRAD);
    ASSERT_TRUE(holder) << holder.Failure();
    addTown("1");
    std::thread other([&] {
        startTablesHere();
        {
            OpenTables mine(RELATE_TGRAD);
            ASSERT_EQ(mine.MakeUsable(), LevelOk);
            Transaction tx(100, ACCESS_TGRAD);
            EXPECT_FALSE(tx) << "the table is held by the other transaction";
            EXPECT_EQ(tx.Failure().rfind("Transaction Error - ", 0), 0u) << tx.Failure();
        }
        stopTablesHere();
    });
    other.join();
    EXPECT_TRUE(holder.Commit()) << holder.Failure();
    EXPECT_EQ(towns(), 1);
}

TEST_F(ScopedTest, ARefusedLockNamesItsTable) {
    OpenTables open(RELATE_TGRAD, RELATE_TDOK, RELATE_TSTAV);
    ASSERT_EQ(open.MakeUsable(), LevelOk);
    // Another user holds the last table (on the embedded engine the whole
    // file, so the first table's begin is refused).
    conn->begin(1000);
    conn->lockTable("TSTAV", 1000);
    {
        Transaction tx({ACCESS_TGRAD.get(), ACCESS_TDOK.get(), ACCESS_TSTAV.get()}, 200);
        EXPECT_FALSE(tx);
        EXPECT_EQ(tx.Failure().rfind("Transaction Error - ", 0), 0u) << tx.Failure();
        const bool wholeFile = conn->engine() == EngineKind::SQLite;
        EXPECT_EQ(tx.FailedTable(), wholeFile ? ACCESS_TGRAD.get() : ACCESS_TSTAV.get());
    }
    conn->rollback();
    // Once it is free all three are had and the run commits.
    Transaction tx({ACCESS_TGRAD.get(), ACCESS_TDOK.get(), ACCESS_TSTAV.get()}, 200);
    ASSERT_TRUE(tx) << tx.Failure();
    addTown("1");
    EXPECT_TRUE(tx.Commit()) << tx.Failure();
    EXPECT_EQ(towns(), 1);
}

TEST_F(ScopedTest, StatementHelpersRunOnTheTablesConnection) {
    OpenTables open(RELATE_TGRAD);
    ASSERT_EQ(open.MakeUsable(), LevelOk);
    addTown("1");
    addTown("2");
    EXPECT_EQ(SelectNumber(*ACCESS_TGRAD, "SELECT COUNT(*) FROM TGRAD WHERE SIFRA <> ?", {std::string("1")}), 1);
    EXPECT_EQ(Execute(*ACCESS_TGRAD, "UPDATE TGRAD SET BROJ = 5"), 2);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        SelectValue(*ACCESS_TGRAD, "SELECT SIFRA FROM TGRAD WHERE SIFRA = ?", {std::string("9")})));
    DbError error("", "");
    EXPECT_FALSE(TrySelectNumber(*ACCESS_TGRAD, "SELECT COUNT(*) FROM NO_SUCH_TABLE", {}, &error));
    EXPECT_TRUE(error.isMissingTable()) << error.code;
    const auto columns = StoredColumns(*ACCESS_TGRAD);
    ASSERT_EQ(columns.size(), 7u);
    std::string first = columns[0].name;
    for (char& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(first, "SIFRA");
}

}  // namespace
