// The file manager on both engines: creation on first open, reads and
// writes, keys, text rules, name globals, field checks, pass-through.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "platform/db/sql.h"
#include "platform/rt/text.h"
#include "platform/db/tests/table_fixture.h"

using namespace dh::db;

namespace {

// Raw text of a column of the single row that matches, read past the layer.
std::string rawText(Connection& c, const std::string& table, const std::string& column, const std::string& where) {
    auto cur = c.query("SELECT " + column + " FROM " + sqlTableName(table) + " WHERE " + where);
    if (!cur->next()) return "<none>";
    auto v = cur->value(0);
    if (auto s = std::get_if<std::string>(&v)) return *s;
    return "<not text>";
}

void addTown(const char* code, const char* name, int kind) {
    TGR.clear();
    TGR.SIFRA = code;
    TGR.NAZIV = name;
    TGR.VRSTA = kind;
    ASSERT_EQ(ACCESS_TGRAD->Insert(), LevelOk) << code;
}

}  // namespace

TEST_F(TableTest, FirstOpenCreatesTableWithColumnsInRecordOrder) {
    ASSERT_FALSE(conn->tableExists("TGRAD"));
    ASSERT_EQ(ACCESS_TGRAD->Open(), LevelOk);
    EXPECT_FALSE(conn->tableExists("TGRAD")) << "opening only counts a use";
    EXPECT_EQ(ACCESS_TGRAD->Records(), 0);
    ASSERT_TRUE(conn->tableExists("TGRAD"));
    std::vector<std::string> names;
    for (const auto& c : conn->columns("TGRAD")) names.push_back(dh::rt::upper(c.name));
    const std::vector<std::string> expected = {"SIFRA", "NAZIV", "DATUM", "IZNOS", "SALDO", "VRSTA", "BROJ"};
    ASSERT_GE(names.size(), expected.size());
    names.resize(expected.size());
    EXPECT_EQ(names, expected);
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, UseBeforeOpenFailsWithMessage45) {
    TGR.SIFRA = "X";
    EXPECT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelFailed);
    ASSERT_EQ(shown(), std::vector<int>{45});
    EXPECT_NE(sink.last().text.find("TGRAD"), std::string::npos);
    EXPECT_EQ(ACCESS_TGRAD->TryInsert(), LevelFailed);
    EXPECT_EQ(shown().size(), 1u) << "Try operations show nothing";
}

TEST_F(TableTest, InsertFetchUpdateDeleteRoundTrip) {
    ACCESS_TGRAD->Open();
    TGR.SIFRA = "11000";
    TGR.NAZIV = "Beograd";
    TGR.DATUM = 80000;
    TGR.IZNOS = 12.5;
    TGR.SALDO = dh::rt::Decimal::parse("1.005");  // rounds half away from zero
    TGR.VRSTA = 300;                               // wraps like a stored byte
    TGR.BROJ = -7;
    ASSERT_EQ(ACCESS_TGRAD->Insert(), LevelOk) << ACCESS_TGRAD->LastError().driverMessage;

    TGR.clear();
    TGR.SIFRA = "11000";
    ASSERT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
    EXPECT_EQ(TGR.NAZIV.value(), "Beograd");
    EXPECT_EQ(TGR.DATUM, 80000);
    EXPECT_DOUBLE_EQ(TGR.IZNOS, 12.5);
    EXPECT_EQ(TGR.SALDO.value().toString(2), "1.01");
    EXPECT_EQ(TGR.VRSTA, 44);
    EXPECT_EQ(TGR.BROJ, -7);

    TGR.NAZIV = "Beograd centar";
    TGR.IZNOS += 1;
    ASSERT_EQ(ACCESS_TGRAD->Update(), LevelOk);
    TGR.clear();
    TGR.SIFRA = "11000";
    ASSERT_EQ(ACCESS_TGRAD->TryFetch(TGR.PO_SIFRI), LevelOk);
    EXPECT_EQ(TGR.NAZIV.value(), "Beograd centar");
    EXPECT_DOUBLE_EQ(TGR.IZNOS, 13.5);

    ASSERT_EQ(ACCESS_TGRAD->Delete(), LevelOk);
    EXPECT_EQ(ACCESS_TGRAD->Records(), 0);
    TGR.SIFRA = "11000";
    TGR.NAZIV = "kept";
    EXPECT_EQ(ACCESS_TGRAD->TryFetch(TGR.PO_SIFRI), LevelFailed);
    EXPECT_EQ(TGR.NAZIV.value(), "kept") << "a try-fetch that finds nothing leaves the buffer";
    EXPECT_TRUE(shown().empty());
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, DuplicateKeyRefusedWithMessage15NamingTheKey) {
    ACCESS_TGRAD->Open();
    addTown("Čačak", "Čačak", 1);
    TGR.SIFRA = "ČAČAK";  // the same code to a case-insensitive key
    TGR.NAZIV = "drugi";
    EXPECT_EQ(ACCESS_TGRAD->TryInsert(), LevelFailed);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(ACCESS_TGRAD->Insert(), LevelFailed);
    ASSERT_EQ(shown(), std::vector<int>{15});
    EXPECT_NE(sink.last().text.find("TGR:PO_SIFRI"), std::string::npos) << sink.last().text;
    EXPECT_EQ(ACCESS_TGRAD->Records(), 1);

    // A change that gives another row's code is refused naming the key too
    // (the row's own unchanged values do not count).
    addTown("Niš", "Niš", 1);
    sink.clear();
    TGR.SIFRA = "Niš";
    ASSERT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
    TGR.SIFRA = "čačak";
    EXPECT_EQ(ACCESS_TGRAD->Update(), LevelFailed);
    ASSERT_EQ(shown(), std::vector<int>{15});
    EXPECT_NE(sink.last().text.find("TGR:PO_SIFRI"), std::string::npos) << sink.last().text;
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, CaseInsensitiveKeyFindsSerbianLetters) {
    ACCESS_TGRAD->Open();
    addTown("ČAČAK", "ČAČAK", 1);
    addTown("ŠABAC", "Šabac", 1);
    TGR.clear();
    TGR.SIFRA = "čačak";
    ASSERT_EQ(ACCESS_TGRAD->TryFetch(TGR.PO_SIFRI), LevelOk);
    EXPECT_EQ(TGR.NAZIV.value(), "ČAČAK");
    TGR.clear();
    TGR.NAZIV = "šabac";
    ASSERT_EQ(ACCESS_TGRAD->TryFetch(TGR.PO_NAZIVU), LevelOk);
    EXPECT_EQ(TGR.SIFRA.clipped(), "ŠABAC");
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, TrailingBlanksAreNotStoredAndFixedTextIsPaddedOnRead) {
    ACCESS_TGRAD->Open();
    addTown("AB", "Novi Sad   ", 1);
    EXPECT_EQ(rawText(*conn, "TGRAD", "SIFRA", "VRSTA = 1"), "AB");
    EXPECT_EQ(rawText(*conn, "TGRAD", "NAZIV", "VRSTA = 1"), "Novi Sad");
    TGR.clear();
    TGR.SIFRA = "AB";
    ASSERT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
    EXPECT_EQ(TGR.SIFRA.value(), "AB    ");
    EXPECT_TRUE(TGR.SIFRA == "AB");
    // Over-long text is cut at the width, silently.
    TGR.SIFRA = "ABCDEFGHIJ";
    EXPECT_EQ(TGR.SIFRA.value(), "ABCDEF");
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, TextOutsideWindows1250IsRefusedWhole) {
    ACCESS_TGRAD->Open();
    TGR.SIFRA = "X1";
    TGR.NAZIV = "Grad 日本";
    EXPECT_EQ(ACCESS_TGRAD->Insert(), LevelFailed);
    EXPECT_EQ(shown(), std::vector<int>{31});
    EXPECT_EQ(ACCESS_TGRAD->Records(), 0);
    TGR.NAZIV = "Đakovica €";  // both exist in windows-1250
    EXPECT_EQ(ACCESS_TGRAD->Insert(), LevelOk);
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, OrderedReadsForwardsAndBackwardsAcrossDuplicates) {
    ACCESS_TGRAD->Open();
    addTown("A", "a", 1);
    addTown("B", "b", 2);
    addTown("C", "c", 2);
    addTown("D", "d", 2);
    addTown("E", "e", 3);
    auto readAll = [](bool forward) {
        std::string got;
        while ((forward ? ACCESS_TGRAD->Next() : ACCESS_TGRAD->Previous()) == LevelOk)
            got += TGR.SIFRA.clipped() + std::to_string(TGR.VRSTA);
        return got;
    };
    TGR.clear();
    TGR.VRSTA = 2;
    ACCESS_TGRAD->Set(TGR.PO_VRSTI);
    EXPECT_EQ(readAll(true), "B2C2D2E3");
    TGR.VRSTA = 2;
    ACCESS_TGRAD->Set(TGR.PO_VRSTI);
    EXPECT_EQ(readAll(false), "D2C2B2A1");
    // From the start, then turning back midway.
    ACCESS_TGRAD->Set(TGR.PO_SIFRI, false);
    ASSERT_EQ(ACCESS_TGRAD->Next(), LevelOk);
    ASSERT_EQ(ACCESS_TGRAD->Next(), LevelOk);
    ASSERT_EQ(ACCESS_TGRAD->Next(), LevelOk);
    EXPECT_EQ(TGR.SIFRA.clipped(), "C");
    ASSERT_EQ(ACCESS_TGRAD->Previous(), LevelOk);
    EXPECT_EQ(TGR.SIFRA.clipped(), "B");
    EXPECT_TRUE(shown().empty());
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, UpdatingRowsDuringAReadingVisitsEachOnce) {
    ACCESS_TGRAD->Open();
    for (const char* c : {"A", "B", "C", "D"}) addTown(c, c, 1);
    TGR.clear();
    ACCESS_TGRAD->Set(TGR.PO_VRSTI, false);
    int visits = 0;
    while (ACCESS_TGRAD->Next() == LevelOk && visits < 20) {
        ++visits;
        TGR.VRSTA = TGR.VRSTA + 10;  // moves the row further along the key
        ASSERT_EQ(ACCESS_TGRAD->Update(), LevelOk);
    }
    EXPECT_EQ(visits, 4);
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, NameGlobalTableReopensUnderTheNewName) {
    ACCESS_TWORK->Open();
    TWK.REC_ID = "1";
    TWK.R_LONG = 5;
    ASSERT_EQ(ACCESS_TWORK->Insert(), LevelOk);
    ACCESS_TWORK->Close();
    EXPECT_TRUE(conn->tableExists("zzz_work_a"));

    tbltest::g_workName = "zzz_work_b";
    ACCESS_TWORK->Open();
    EXPECT_EQ(ACCESS_TWORK->Records(), 0);
    ACCESS_TWORK->Close();
    EXPECT_TRUE(conn->tableExists("zzz_work_b"));

    tbltest::g_workName = "zzz_work_a";
    ACCESS_TWORK->Open();
    EXPECT_EQ(ACCESS_TWORK->Records(), 1);
    ACCESS_TWORK->Close();
    EXPECT_EQ(ACCESS_TWORK->RemoveTable(), LevelOk);
    EXPECT_FALSE(conn->tableExists("zzz_work_a"));
}

TEST_F(TableTest, AliasReadsTheSameRowsThroughItsOwnBuffer) {
    ACCESS_TGRAD->Open();
    ACCESS_TGRADAlias->Open();
    addTown("A", "prvi", 1);
    addTown("B", "drugi", 1);
    TGR.SIFRA = "A";
    ASSERT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
    TGA.SIFRA = "B";
    ASSERT_EQ(ACCESS_TGRADAlias->Fetch(TGA.PO_SIFRI), LevelOk);
    EXPECT_EQ(TGR.NAZIV.value(), "prvi");
    EXPECT_EQ(TGA.NAZIV.value(), "drugi");
    EXPECT_EQ(ACCESS_TGRADAlias->AliasedFile(), ACCESS_TGRAD.get());
    EXPECT_EQ(RELATE_TGRADAlias->AliasFile, RELATE_TGRAD.get());
    ACCESS_TGRADAlias->Close();
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, AutoNumberedKeyGivesMaxPlusOneWithinItsGroup) {
    ACCESS_TNUM->Open();
    struct Case {
        int group;
        long expected;
    };
    for (const Case c : {Case{1, 1}, Case{1, 2}, Case{2, 1}, Case{1, 3}, Case{2, 2}}) {
        TNU.clear();
        TNU.GRUPA = c.group;
        ASSERT_EQ(ACCESS_TNUM->Insert(), LevelOk);
        EXPECT_EQ(TNU.RB, c.expected) << "group " << c.group;
    }
    EXPECT_EQ(ACCESS_TNUM->Records(), 5);
    ACCESS_TNUM->Close();
}

// An alias has no checks of its own: its fields and its records are checked
// by the aliased table's rules, on a copy of its record, and the aliased
// table's buffer stays as it was.
TEST_F(TableTest, AliasIsCheckedByTheRulesOfItsTable) {
    ACCESS_TGRAD->Open();
    ACCESS_TCHKAlias->Open();
    addTown("NS", "Novi Sad", 1);
    TCK.GRAD = "in TCHK";
    TCK.MESEC = 7;
    const RecordImage tchk = TCK.save();

    TCA.GRAD = "XX";
    TCA.VRSTA = 1;
    TCA.MESEC = 5;
    EXPECT_EQ(ACCESS_TCHKAlias->TryValidateField(1), LevelFailed);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(ACCESS_TCHKAlias->Insert(), LevelFailed);
    ASSERT_EQ(shown(), std::vector<int>{18});
    EXPECT_NE(sink.last().text.find("TCK:GRAD"), std::string::npos) << sink.last().text;
    EXPECT_EQ(ACCESS_TCHKAlias->Records(), 0);
    EXPECT_TRUE(TCK.equals(tchk));

    sink.clear();
    TCA.GRAD = "NS";
    TCA.MESEC = 13;
    EXPECT_EQ(ACCESS_TCHKAlias->ValidateField(3), LevelFailed);
    EXPECT_EQ(shown(), std::vector<int>{20});
    TCA.MESEC = 12;
    sink.clear();
    EXPECT_EQ(ACCESS_TCHKAlias->Insert(), LevelOk);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(ACCESS_TCHKAlias->Records(), 1);
    EXPECT_TRUE(TCK.equals(tchk));
    ACCESS_TCHKAlias->Close();
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, FieldChecksShowTheirMessagesAndRestoreTheOtherTable) {
    ACCESS_TGRAD->Open();
    ACCESS_TCHK->Open();
    addTown("NS", "Novi Sad", 1);
    TGR.SIFRA = "ZZ";
    TGR.NAZIV = "in the buffer";

    struct Case {
        const char* town;
        int kind, month, field, expectedLevel, expectedMessage;
    };
    const Case cases[] = {
        {"NS", 1, 5, 1, LevelOk, 0},  {"", 1, 5, 1, LevelOk, 0},     // blank passes
        {"XX", 1, 5, 1, LevelFailed, 18}, {"NS", 2, 5, 2, LevelFailed, 19},
        {"NS", 3, 5, 2, LevelOk, 0},  {"NS", 1, 13, 3, LevelFailed, 20},
        {"NS", 1, 12, 3, LevelOk, 0},
    };
    for (const Case& c : cases) {
        sink.clear();
        TCK.GRAD = c.town;
        TCK.VRSTA = c.kind;
        TCK.MESEC = c.month;
        EXPECT_EQ(ACCESS_TCHK->ValidateField(c.field), c.expectedLevel) << c.town << c.field;
        if (c.expectedMessage) {
            ASSERT_EQ(shown(), std::vector<int>{c.expectedMessage});
            EXPECT_NE(sink.last().text.find(c.field == 1 ? "TCK:GRAD" : c.field == 2 ? "TCK:VRSTA" : "TCK:MESEC"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(shown().empty());
        }
        EXPECT_EQ(TGR.SIFRA.clipped(), "ZZ");
        EXPECT_EQ(TGR.NAZIV.value(), "in the buffer");
    }
    sink.clear();
    TCK.GRAD = "XX";
    EXPECT_EQ(ACCESS_TCHK->TryValidateField(1), LevelFailed);
    EXPECT_TRUE(shown().empty());
    TCK.GRAD = "NS";
    TCK.VRSTA = 1;
    TCK.MESEC = 0;
    EXPECT_EQ(ACCESS_TCHK->ValidateRecord(false), 3);
    ACCESS_TCHK->Close();
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, PassThroughRowsLandByPositionAndErrorsAreKept) {
    ACCESS_TWORK->Open();
    ASSERT_EQ(ACCESS_TWORK->Sql("SELECT 'X', 'abc', 42, 7"), LevelOk);
    ASSERT_EQ(ACCESS_TWORK->Next(), LevelOk);
    EXPECT_EQ(TWK.REC_ID.clipped(), "X");
    EXPECT_EQ(TWK.R_STR.value(), "abc  ");
    EXPECT_EQ(TWK.R_LONG, 42);
    EXPECT_EQ(TWK.R_SHORT, 7);
    EXPECT_EQ(ACCESS_TWORK->Next(), LevelFailed);

    // A statement that writes into the table, then a fetch by tag.
    ASSERT_EQ(ACCESS_TWORK->Sql("INSERT INTO " + sqlTableName("zzz_work_a") + " VALUES (?, ?, ?, ?)",
                                {std::string("7"), std::string("x"), int64_t{9}, int64_t{0}}),
              LevelOk);
    TWK.REC_ID = "7";
    ASSERT_EQ(ACCESS_TWORK->TryFetch(TWK.PO_RECID), LevelOk);
    EXPECT_EQ(TWK.R_LONG, 9);

    EXPECT_EQ(ACCESS_TWORK->Sql("SELECT nonsense FROM no_such_table"), LevelFailed);
    EXPECT_FALSE(ACCESS_TWORK->LastError().driverCode.empty());
    EXPECT_FALSE(ACCESS_TWORK->LastError().driverMessage.empty());
    EXPECT_NE(ACCESS_TWORK->LastError().statement.find("no_such_table"), std::string::npos);
    EXPECT_TRUE(shown().empty());
    ACCESS_TWORK->Close();
}

TEST_F(TableTest, EachThreadHasItsOwnBuffersManagersAndConnection) {
    ACCESS_TGRAD->Open();
    ASSERT_EQ(ACCESS_TGRAD->Records(), 0);  // creates the table
    ACCESS_TGRAD->Close();
    std::barrier sync(2);
    const std::string owner = this->owner;
    Connection* conns[2] = {nullptr, nullptr};
    FileManager* managers[2] = {nullptr, nullptr};
    std::string seen[2];
    auto work = [&](int i) {
        tbltest::startTables({"TGRAD"});
        ACCESS_TGRAD->Open();
        managers[i] = ACCESS_TGRAD.get();
        TGR.SIFRA = i == 0 ? "T1" : "T2";
        sync.arrive_and_wait();  // both buffers set before either reads
        seen[i] = TGR.SIFRA.clipped();
        conns[i] = ACCESS_TGRAD->TransactionConnection();
        sync.arrive_and_wait();
        ACCESS_TGRAD->Close();
        tbltest::stopTables({"TGRAD"});
        closeThreadConnections();
    };
    std::thread a(work, 0), b(work, 1);
    a.join();
    b.join();
    EXPECT_EQ(seen[0], "T1");
    EXPECT_EQ(seen[1], "T2");
    EXPECT_NE(managers[0], managers[1]);
    EXPECT_NE(managers[0], ACCESS_TGRAD.get());
    EXPECT_NE(conns[0], conns[1]);
    EXPECT_NE(conns[0], nullptr);
}

TEST_F(TableTest, SaveAndRestoreFileKeepBufferAndReadingPosition) {
    ACCESS_TGRAD->Open();
    for (const char* c : {"A", "B", "C"}) addTown(c, c, 1);
    TGR.clear();
    ACCESS_TGRAD->Set(TGR.PO_SIFRI, false);
    ASSERT_EQ(ACCESS_TGRAD->Next(), LevelOk);
    int id = ACCESS_TGRAD->SaveFile();
    TGR.SIFRA = "C";
    ASSERT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
    ACCESS_TGRAD->Set(TGR.PO_SIFRI, false);
    ACCESS_TGRAD->RestoreFile(id);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(TGR.SIFRA.clipped(), "A");
    ASSERT_EQ(ACCESS_TGRAD->Next(), LevelOk);
    EXPECT_EQ(TGR.SIFRA.clipped(), "B");
    int buf = ACCESS_TGRAD->SaveBuffer();
    TGR.NAZIV = "changed";
    ACCESS_TGRAD->RestoreBuffer(buf);
    EXPECT_EQ(TGR.NAZIV.value(), "B");
    ACCESS_TGRAD->Close();
}

TEST_F(TableTest, ArrayElementsAreColumnsAndLargeObjectsTravelWithTheRow) {
    ACCESS_TSLIKA->Open();
    SLK.ID = "1";
    SLK.R[1] = "prvi";
    SLK.R[3] = "treći";
    SLK.SLIKA = std::vector<unsigned char>{0, 1, 2, 255};
    ASSERT_EQ(ACCESS_TSLIKA->Insert(), LevelOk) << ACCESS_TSLIKA->LastError().driverMessage;
    EXPECT_EQ(SLK.fields().size(), 4u) << "the large object is not part of the record";
    SLK.clear();
    SLK.ID = "1";
    ASSERT_EQ(ACCESS_TSLIKA->Fetch(SLK.PO_ID), LevelOk);
    EXPECT_EQ(SLK.R[1].value(), "prvi ");
    EXPECT_EQ(SLK.R[2].value(), "     ");
    EXPECT_EQ(SLK.R[3].value(), "treći");
    EXPECT_EQ(SLK.SLIKA.bytes(), (std::vector<unsigned char>{0, 1, 2, 255}));
    std::vector<std::string> names;
    for (const auto& c : conn->columns("TSLIKA")) names.push_back(dh::rt::upper(c.name));
    names.resize(5);
    EXPECT_EQ(names, (std::vector<std::string>{"ID", "R_1", "R_2", "R_3", "SLIKA"}));
    ACCESS_TSLIKA->Close();
}

// A table whose creation fails half-way (here: its key's index cannot be
// made because the name is taken) shows message 12 with the engine's text,
// writes nothing and leaves no table without its keys behind; once the
// obstacle is gone the next use creates it whole.
TEST_F(TableTest, TableThatCannotBeCreatedShowsMessage12AndLeavesNothingBehind) {
    conn->execute("CREATE TABLE zzz_bad_po_recid (X INTEGER)");
    tbltest::g_workName = "zzz_bad";
    ACCESS_TWORK->Open();
    TWK.REC_ID = "1";
    EXPECT_EQ(ACCESS_TWORK->Insert(), LevelFailed);
    ASSERT_EQ(shown(), std::vector<int>{12});
    EXPECT_NE(sink.last().text.find("TWORK"), std::string::npos) << sink.last().text;
    EXPECT_FALSE(ACCESS_TWORK->LastError().driverMessage.empty());
    EXPECT_FALSE(conn->tableExists("zzz_bad")) << "no table is left without its keys";

    conn->execute("DROP TABLE zzz_bad_po_recid");
    sink.clear();
    ASSERT_EQ(ACCESS_TWORK->Insert(), LevelOk) << ACCESS_TWORK->LastError().driverMessage;
    EXPECT_EQ(ACCESS_TWORK->TryInsert(), LevelFailed) << "the primary key's index is there";
    EXPECT_EQ(ACCESS_TWORK->Records(), 1);
    EXPECT_TRUE(shown().empty());
    ACCESS_TWORK->Close();
    EXPECT_EQ(ACCESS_TWORK->RemoveTable(), LevelOk);
}

// Auto-numbered rows added at the same time by several threads (each with
// its own connection) all land, numbered 1..n without a gap or a refusal.
TEST_F(TableTest, AutoNumberedInsertsFromSeveralThreadsAllLand) {
    ACCESS_TNUM->Open();
    ASSERT_EQ(ACCESS_TNUM->Records(), 0);  // creates the table
    ACCESS_TNUM->Close();
    constexpr int kThreads = 4, kRows = 15;
    std::barrier sync(kThreads);
    int failures[kThreads] = {};
    auto work = [&](int i) {
        tbltest::startTables({"TNUM"});
        ACCESS_TNUM->Open();
        sync.arrive_and_wait();
        for (int n = 0; n < kRows; ++n) {
            TNU.clear();
            TNU.GRUPA = 1;
            TNU.OPIS = "t" + std::to_string(i);
            if (ACCESS_TNUM->Insert() != LevelOk) ++failures[i];
        }
        ACCESS_TNUM->Close();
        tbltest::stopTables({"TNUM"});
        closeThreadConnections();
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back(work, i);
    for (auto& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) EXPECT_EQ(failures[i], 0) << "thread " << i;
    EXPECT_TRUE(shown().empty());
    auto cur = conn->query("SELECT COUNT(*), MIN(RB), MAX(RB) FROM TNUM WHERE GRUPA = 1");
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(std::get<int64_t>(cur->value(0)), kThreads * kRows);
    EXPECT_EQ(std::get<int64_t>(cur->value(1)), 1);
    EXPECT_EQ(std::get<int64_t>(cur->value(2)), kThreads * kRows);
}

// A row that another station changed after this thread read it is not
// written over: the file manager's update shows message 7, the relation
// manager's update from a form message 8, both fail with level 5 and the
// other station's values stay. Rows this thread wrote itself, or whose
// change it rolled back, are written again without reading them anew.
TEST_F(TableTest, RowChangedByAnotherStationIsNotWrittenOver) {
    ACCESS_TGRAD->Open();
    addTown("A", "prvi", 1);
    auto storedName = [&] { return rawText(*conn, "TGRAD", "NAZIV", "VRSTA = 1"); };

    struct Case {
        bool throughRelations;
        int message;
    };
    for (const Case c : {Case{false, 7}, Case{true, 8}}) {
        sink.clear();
        TGR.SIFRA = "A";
        ASSERT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
        if (c.throughRelations) RELATE_TGRAD->Save();
        conn->execute("UPDATE TGRAD SET NAZIV = ? WHERE VRSTA = 1", {std::string("tuđi ") + std::to_string(c.message)});
        TGR.NAZIV = "moj";
        const int r = c.throughRelations ? RELATE_TGRAD->Update(true) : ACCESS_TGRAD->Update();
        EXPECT_EQ(r, LevelFailed);
        EXPECT_EQ(shown(), std::vector<int>{c.message});
        EXPECT_EQ(ACCESS_TGRAD->LastError().code, 7);
        EXPECT_EQ(storedName(), "tuđi " + std::to_string(c.message));
    }

    // Read anew, the row is written; and written again after its own write.
    sink.clear();
    TGR.SIFRA = "A";
    ASSERT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
    TGR.NAZIV = "moj";
    ASSERT_EQ(ACCESS_TGRAD->Update(), LevelOk);
    TGR.IZNOS = 2.5;
    TGR.SALDO = dh::rt::Decimal::parse("3.33");
    ASSERT_EQ(ACCESS_TGRAD->Update(), LevelOk);
    // A change rolled back leaves the row as this thread last wrote it.
    Connection* mine = ACCESS_TGRAD->TransactionConnection();
    mine->begin(1000);
    TGR.NAZIV = "vraćeno";
    ASSERT_EQ(ACCESS_TGRAD->Update(), LevelOk);
    mine->rollback();
    TGR.NAZIV = "konačno";
    EXPECT_EQ(ACCESS_TGRAD->Update(), LevelOk) << ACCESS_TGRAD->LastError().driverMessage;
    EXPECT_EQ(storedName(), "konačno");
    EXPECT_TRUE(shown().empty());
    ACCESS_TGRAD->Close();
}
