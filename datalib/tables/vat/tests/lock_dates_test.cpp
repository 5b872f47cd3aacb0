// The lock-date settings tables ZPDV and ZKPDV on both engines: a new row is
// numbered by the file manager, and the loaders put the date of row 1 (or
// 1 January of the business year) into the process-wide globals.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "datalib/tables/vat/tests/vat_fixture.h"
#include "platform/db/registry.h"
#include "platform/rt/date.h"

using namespace dh::db;

namespace {

// One of the two tables with its loader and global.
struct LockTable {
    const char* label;
    AccessRefBase& access;
    Table& row;
    std::function<int32_t()> load;
    dh::datalib::LongGlobal& global;
    Field& rb() const { return *row.field("RB"); }
    Field& datum() const { return *row.field("DATUM"); }
};

std::vector<LockTable> lockTables() {
    return {
        {"ZPDV", ACCESS_ZPDV, ZPD, dh::vat::LoadVatLockDate, ZDATUM},
        {"ZKPDV", ACCESS_ZKPDV, ZKP, dh::vat::LoadVoucherLockDate, ZKDATUM},
    };
}

class LockDateTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        RAD_GOD = 2024;
    }
    // Creates the table (first open) and stores rows (RB, DATUM) as given,
    // without the file manager's numbering.
    void store(const LockTable& t, const std::vector<std::pair<int, int>>& rows) {
        ASSERT_EQ(t.access->TryOpen(), LevelOk);
        t.access->Close();
        for (const auto& [rb, datum] : rows)
            conn->execute(std::string("INSERT INTO ") + t.label + " (RB, DATUM) VALUES (?, ?)",
                          {int64_t{rb}, int64_t{datum}});
    }
    const int32_t newYear = dh::rt::date(1, 1, 2024);
    const int32_t locked = dh::rt::date(4, 30, 2024);
};

}  // namespace

TEST_F(LockDateTest, NewRowIsNumberedOneAboveTheHighest) {
    for (const LockTable& t : lockTables()) {
        SCOPED_TRACE(t.label);
        ASSERT_EQ(t.access->Open(), LevelOk);
        t.row.clear();
        t.rb().setDouble(7);  // whatever the buffer holds
        t.datum().setDouble(locked);
        ASSERT_EQ(t.access->Insert(), LevelOk);
        EXPECT_EQ(t.rb().toDouble(), 1) << "first row of an empty table";
        ASSERT_EQ(t.access->Insert(), LevelOk) << "the buffer's RB 1 is taken: numbered again, no duplicate";
        EXPECT_EQ(t.rb().toDouble(), 2);
        conn->execute(std::string("INSERT INTO ") + t.label + " (RB, DATUM) VALUES (9, 0)");
        t.rb().setDouble(0);
        ASSERT_EQ(t.access->Insert(), LevelOk);
        EXPECT_EQ(t.rb().toDouble(), 10);
        t.access->Close();
        EXPECT_EQ(scalar(std::string("SELECT COUNT(*) FROM ") + t.label + " WHERE RB IN (1, 2, 9, 10)"), 4);
        EXPECT_EQ(scalar(std::string("SELECT DATUM FROM ") + t.label + " WHERE RB = 1"), locked);
        EXPECT_TRUE(shown().empty());
    }
}

TEST_F(LockDateTest, LoadTakesRowOneElseFirstOfJanuary) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> rows;
        bool createTable;
        int32_t expected;
    };
    const int32_t other = dh::rt::date(6, 15, 2024);
    const Case cases[] = {
        {"table missing on the server", {}, false, newYear},
        {"empty table", {}, true, newYear},
        {"only a row 2", {{2, other}}, true, newYear},
        {"row 1 among others", {{2, other}, {1, locked}, {3, other}}, true, locked},
        {"row 1 without a date", {{1, 0}}, true, 0},
    };
    for (const Case& c : cases) {
        for (const LockTable& t : lockTables()) {
            SCOPED_TRACE(std::string(c.what) + " / " + t.label);
            conn->execute(std::string("DROP TABLE IF EXISTS ") + t.label);
            if (c.createTable) store(t, c.rows);
            t.global = 12345;
            EXPECT_EQ(t.load(), c.expected);
            EXPECT_EQ(t.global.get(), c.expected);
            EXPECT_EQ(t.access->UseCount(), 0) << "the loader closes what it opened";
            EXPECT_TRUE(shown().empty()) << "a missing row is not reported";
        }
    }
}

TEST_F(LockDateTest, LoadWithoutBusinessYearLocksNothing) {
    RAD_GOD = 0;
    for (const LockTable& t : lockTables()) {
        SCOPED_TRACE(t.label);
        t.global = 12345;
        EXPECT_EQ(t.load(), 0);
        EXPECT_EQ(t.global.get(), 0);
    }
}

TEST_F(LockDateTest, ListThatKeepsTheTableOpenSeesAChangedRowAtItsNextLoad) {
    for (const LockTable& t : lockTables()) {
        SCOPED_TRACE(t.label);
        store(t, {{1, locked}});
        ASSERT_EQ(t.access->Open(), LevelOk);  // the list's window opened it
        EXPECT_EQ(t.load(), locked);
        const int32_t later = dh::rt::date(7, 1, 2024);
        conn->execute(std::string("UPDATE ") + t.label + " SET DATUM = ? WHERE RB = 1", {int64_t{later}});
        EXPECT_EQ(t.load(), later) << "the next timer event";
        EXPECT_EQ(t.access->UseCount(), 1) << "the list's open stays";
        EXPECT_TRUE(t.access->IsOpen());
        t.access->Close();
    }
}

TEST_F(LockDateTest, LoadInOneThreadReachesEveryThread) {
    store(lockTables()[0], {{1, locked}});
    store(lockTables()[1], {{1, locked + 1}});
    const std::string company = CON.get();
    std::thread list([] {
        createAllThreadObjects();
        dh::vat::LoadVatLockDate();
        dh::vat::LoadVoucherLockDate();
        killAllThreadObjects();
        closeThreadConnections();
    });
    list.join();
    EXPECT_EQ(ZDATUM.get(), locked);
    EXPECT_EQ(ZKDATUM.get(), locked + 1);
    EXPECT_EQ(CON.get(), company);
}
