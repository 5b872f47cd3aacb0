// The SQL driver under several connections and over many rows, on both
// engines: concurrent changes of one row, tables created by several threads
// at once, text values the engines cannot keep, and ordered reads that must
// give every row exactly once.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <algorithm>
#include <barrier>
#include <mutex>
#include <set>
#include <thread>

#include "platform/db/sql.h"
#include "platform/db/tests/table_fixture.h"
#include "platform/rt/text.h"

using namespace dh::db;

// Lines numbered within groups, read with the numbers running downwards:
// a key whose parts run different ways.
struct TDESC : Table {
    Short GRUPA{this, "GRUPA"};
    Long RB{this, "RB"};
    FixedText OZNAKA{this, "OZNAKA", 8};
    Key PO_GRUPI{this, "PO_GRUPI", KeyDuplicates, {&GRUPA, Descending(&RB)}};
    TDESC() : Table(def()) {}
    static const TableInfo& def() {
        static const TableInfo d{.label = "TDESC", .prefix = "TDE", .name = "TDESC",
                                 .owner = [] { return tbltest::g_owner; }};
        return d;
    }
};
DH_DECLARE_TABLE(TDESC, TDE)
DH_DEFINE_TABLE(TDESC, TDE, 0)

namespace {

// Runs `work(i)` in `n` threads, each with its own objects of TGRAD and its
// own connection, and waits for them.
template <class F>
void inThreads(int n, F work) {
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i)
        threads.emplace_back([&work, i] {
            tbltest::startTables({"TGRAD"});
            work(i);
            tbltest::stopTables({"TGRAD"});
            closeThreadConnections();
        });
    for (auto& t : threads) t.join();
}

// Adds n rows to the open TGRAD in one transaction, row i's fields set by
// fill(i) over a cleared buffer.
template <class F>
void insertRows(int n, F fill) {
    Connection* c = ACCESS_TGRAD->TransactionConnection();
    c->begin(5000);
    for (int i = 0; i < n; ++i) {
        TGR.clear();
        fill(i);
        ASSERT_EQ(ACCESS_TGRAD->Insert(), LevelOk);
    }
    c->commit();
}

}  // namespace

// Four connections each read one row, add 1 to an amount and write it back,
// 100 times each, reading again whenever their write is refused because
// another connection changed the row since they read it. No change is lost:
// the amount ends at 400, on SQLite as on PostgreSQL.
TEST_F(TableTest, ConcurrentChangesOfOneRowAreRefusedNeverLost) {
    ACCESS_TGRAD->Open();
    TGR.SIFRA = "N1";
    TGR.SALDO = dh::rt::Decimal::parse("0");
    ASSERT_EQ(ACCESS_TGRAD->Insert(), LevelOk);
    ACCESS_TGRAD->Close();

    constexpr int kThreads = 4, kChanges = 100;
    std::barrier sync(kThreads);
    std::atomic<int> refused{0}, failed{0};
    inThreads(kThreads, [&](int) {
        ACCESS_TGRAD->Open();
        sync.arrive_and_wait();
        for (int done = 0; done < kChanges && failed == 0;) {
            TGR.SIFRA = "N1";
            if (ACCESS_TGRAD->TryFetch(TGR.PO_SIFRI) != LevelOk) {
                ++failed;
                break;
            }
            TGR.SALDO = TGR.SALDO.value() + dh::rt::Decimal::parse("1");
            if (ACCESS_TGRAD->TryUpdate() == LevelOk) {
                ++done;
            } else if (ACCESS_TGRAD->LastError().code == 7) {
                ++refused;
            } else {
                ADD_FAILURE() << ACCESS_TGRAD->LastError().driverMessage;
                ++failed;
            }
        }
        ACCESS_TGRAD->Close();
    });
    ASSERT_EQ(failed, 0);
    ACCESS_TGRAD->Open();
    TGR.SIFRA = "N1";
    ASSERT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
    EXPECT_EQ(TGR.SALDO.value().toString(2), std::to_string(kThreads * kChanges) + ".00")
        << refused << " writes were refused";
    ACCESS_TGRAD->Close();
}

// Several threads use a table that does not exist yet at the same moment:
// one creates it, the others find it created meanwhile and open it, and
// every thread's first row lands. Repeated, since the race is narrow.
TEST_F(TableTest, TableCreatedMeanwhileByAnotherConnectionIsOpenedAndNoRowIsLost) {
    constexpr int kRounds = 12, kThreads = 8;
    for (int round = 0; round < kRounds; ++round) {
        if (conn->tableExists("TGRAD")) conn->dropTable("TGRAD");
        std::barrier sync(kThreads);
        std::atomic<int> failed{0};
        std::string why;
        std::mutex whyMutex;
        inThreads(kThreads, [&](int i) {
            ACCESS_TGRAD->Open();
            TGR.SIFRA = "T" + std::to_string(i);
            sync.arrive_and_wait();
            if (ACCESS_TGRAD->TryInsert() != LevelOk) {
                ++failed;
                std::lock_guard lock(whyMutex);
                why = ACCESS_TGRAD->LastError().driverMessage;
            }
            ACCESS_TGRAD->Close();
        });
        EXPECT_EQ(failed, 0) << "round " << round << ": " << why;
        auto cur = conn->query("SELECT COUNT(*) FROM TGRAD");
        ASSERT_TRUE(cur->next());
        ASSERT_EQ(std::get<int64_t>(cur->value(0)), kThreads) << "round " << round;
    }
    EXPECT_TRUE(shown().empty());
}

// A text holding a NUL character is refused with one clear error on both
// engines (PostgreSQL cannot store it, SQLite would keep it), by a statement
// and by the table layer alike, and nothing is written.
TEST_F(TableTest, TextWithNulCharacterIsRefusedOnBothEngines) {
    const std::string withNul("ab\0cd", 5);
    conn->execute("CREATE TABLE tnul (X TEXT)");
    try {
        conn->execute("INSERT INTO tnul (X) VALUES (?)", {withNul});
        ADD_FAILURE() << "stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code, "22021");
        EXPECT_NE(e.message.find("NUL"), std::string::npos) << e.message;
    }
    EXPECT_THROW(conn->query("SELECT X FROM tnul WHERE X = ?", {withNul}), DbError);
    auto cur = conn->query("SELECT COUNT(*) FROM tnul");
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(std::get<int64_t>(cur->value(0)), 0);

    ACCESS_TGRAD->Open();
    TGR.SIFRA = "Z";
    TGR.NAZIV = withNul;
    EXPECT_EQ(ACCESS_TGRAD->TryInsert(), LevelFailed);
    EXPECT_EQ(ACCESS_TGRAD->LastError().driverCode, "22021");
    EXPECT_EQ(ACCESS_TGRAD->Records(), 0);
    ACCESS_TGRAD->Close();
}

// Every order of a table with many duplicate key values, read forwards and
// backwards across many batches, gives each row exactly once and in order;
// so does a reading that starts from a key value in the buffer.
TEST_F(TableTest, EveryOrderReadsEachRowExactlyOnce) {
    constexpr int kRows = 1500;
    ACCESS_TGRAD->Open();
    insertRows(kRows, [](int i) {
        TGR.SIFRA = std::to_string(100000 + i);
        TGR.VRSTA = i % 7;
        TGR.NAZIV = "naziv " + std::to_string(i % 13);
    });

    struct Order {
        const char* name;
        Key* key;
    };
    const Order orders[] = {{"storage", nullptr}, {"PO_SIFRI", &TGR.PO_SIFRI}, {"PO_VRSTI", &TGR.PO_VRSTI},
                            {"PO_NAZIVU", &TGR.PO_NAZIVU}};
    for (const Order& o : orders)
        for (bool forward : {true, false}) {
            if (o.key) ACCESS_TGRAD->Set(*o.key, false);
            else ACCESS_TGRAD->SetStorageOrder();
            std::vector<std::string> got;
            std::vector<std::string> keys;
            while ((forward ? ACCESS_TGRAD->Next() : ACCESS_TGRAD->Previous()) == LevelOk) {
                got.push_back(TGR.SIFRA.clipped());
                if (o.key == &TGR.PO_VRSTI) keys.push_back(std::to_string(100 + TGR.VRSTA));
                if (o.key == &TGR.PO_NAZIVU) keys.push_back(TGR.NAZIV.clipped());
                if (o.key == &TGR.PO_SIFRI) keys.push_back(TGR.SIFRA.clipped());
            }
            const std::set<std::string> distinct(got.begin(), got.end());
            EXPECT_EQ(got.size(), static_cast<size_t>(kRows)) << o.name << (forward ? " forwards" : " backwards");
            EXPECT_EQ(distinct.size(), static_cast<size_t>(kRows)) << o.name << (forward ? " forwards" : " backwards");
            if (!forward) std::reverse(keys.begin(), keys.end());
            EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << o.name;
        }

    // From a value in the buffer: the rows at or after it, each once.
    TGR.clear();
    TGR.VRSTA = 3;
    ACCESS_TGRAD->Set(TGR.PO_VRSTI);
    std::set<std::string> fromThree;
    int count = 0;
    while (ACCESS_TGRAD->Next() == LevelOk) {
        ++count;
        fromThree.insert(TGR.SIFRA.clipped());
        EXPECT_GE(TGR.VRSTA, 3);
    }
    int expected = 0;
    for (int i = 0; i < kRows; ++i) expected += (i % 7) >= 3;
    EXPECT_EQ(count, expected);
    EXPECT_EQ(fromThree.size(), static_cast<size_t>(expected));
    ACCESS_TGRAD->Close();
}

// A key whose parts run different ways (group up, number down), with
// duplicates, read forwards and backwards across many batches: every row
// once, in the key's order.
TEST_F(TableTest, KeyWithPartsRunningDifferentWaysReadsEachRowOnce) {
    constexpr int kRows = 900;
    tbltest::startTables({"TDESC"});
    ACCESS_TDESC->Open();
    Connection* c = ACCESS_TDESC->TransactionConnection();
    c->begin(5000);
    for (int i = 0; i < kRows; ++i) {
        TDE.GRUPA = i % 5;
        TDE.RB = i % 37;
        TDE.OZNAKA = std::to_string(i);
        ASSERT_EQ(ACCESS_TDESC->Insert(), LevelOk);
    }
    c->commit();
    for (bool forward : {true, false}) {
        ACCESS_TDESC->Set(TDE.PO_GRUPI, false);
        std::set<std::string> seen;
        std::vector<std::pair<int, int>> keys;
        while ((forward ? ACCESS_TDESC->Next() : ACCESS_TDESC->Previous()) == LevelOk) {
            seen.insert(TDE.OZNAKA.clipped());
            keys.emplace_back(TDE.GRUPA, -TDE.RB);
        }
        EXPECT_EQ(keys.size(), static_cast<size_t>(kRows)) << (forward ? "forwards" : "backwards");
        EXPECT_EQ(seen.size(), static_cast<size_t>(kRows)) << (forward ? "forwards" : "backwards");
        if (!forward) std::reverse(keys.begin(), keys.end());
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << (forward ? "forwards" : "backwards");
    }
    ACCESS_TDESC->Close();
    tbltest::stopTables({"TDESC"});
}

// A unique key that ignores case, its values differing in case from row to
// row, read forwards and backwards across many batches and from a value in
// the buffer: every row once, in the key's order without regard to case.
TEST_F(TableTest, UniqueNoCaseKeyReadsEachRowOnceInFoldedOrder) {
    constexpr int kRows = 600;
    ACCESS_TGRAD->Open();
    insertRows(kRows, [](int i) {
        const char letter = static_cast<char>((i % 2 ? 'a' : 'A') + i % 5);
        TGR.SIFRA = std::string(1, letter) + std::to_string(1000 + i / 5);
    });
    auto folded = [](const std::string& a, const std::string& b) { return dh::rt::compareNoCase(a, b) < 0; };
    for (bool forward : {true, false}) {
        ACCESS_TGRAD->Set(TGR.PO_SIFRI, false);
        std::vector<std::string> got;
        while ((forward ? ACCESS_TGRAD->Next() : ACCESS_TGRAD->Previous()) == LevelOk)
            got.push_back(TGR.SIFRA.clipped());
        EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), static_cast<size_t>(kRows));
        if (!forward) std::reverse(got.begin(), got.end());
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end(), folded)) << (forward ? "forwards" : "backwards");
    }
    // From "c" in the buffer: the rows whose code starts with c, d or e in either case.
    TGR.clear();
    TGR.SIFRA = "c";
    ACCESS_TGRAD->Set(TGR.PO_SIFRI);
    int count = 0;
    while (ACCESS_TGRAD->Next() == LevelOk) {
        ++count;
        EXPECT_GE(std::tolower(static_cast<unsigned char>(TGR.SIFRA.value()[0])), 'c');
    }
    EXPECT_EQ(count, kRows * 3 / 5);
    ACCESS_TGRAD->Close();
}
