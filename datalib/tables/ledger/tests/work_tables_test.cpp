// The per-user work tables: each is created and opened under whatever its
// name global holds, "#zzz_" names are private to a user's connection, the
// unique names fit their globals, and the work tables open with write access
// denied to others.
#include <gtest/gtest.h>

#include <latch>
#include <regex>
#include <thread>

#include "datalib/tables/ledger/tests/ledger_fixture.h"
#include "platform/db/registry.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"

using namespace dh::db;

namespace {

struct WorkTable {
    const char* label;
    dh::datalib::FixedTextGlobal* global;
};

const WorkTable kWorkTables[] = {
    {"NALFINSTANJE", &STANJA_DAT}, {"KKNJIZ", &KKNJIZ_DAT}, {"XGKCHK", &XGKCHK_DAT}, {"B1", &B1_DAT},
    {"B3", &B3_DAT},               {"Bilans", &BILANS_DAT}, {"BS", &BS_DAT},         {"BU", &BU_DAT},
    {"TG", &TG_DAT},               {"OSREZ", &OSREZ_DAT},   {"BABS", &BABS_DAT},     {"BPBS", &BPBS_DAT},
    {"BPIR", &BPIR_DAT},           {"KIIF", &KIIF_DAT},     {"NOVTOK", &NOVTOK_DAT}, {"BUD5", &BUD5_DAT},
    {"KIR", &KIR_DAT},             {"KEPO", &KEPO_DAT},     {"TKnjiga", &TKNJIGA_DAT}, {"TTKnjiga", &TTKNJIGA_DAT},
    {"LET_TMP", &LET_TMP_DAT},
};

FileManager& managerOf(const char* label) { return *findTable(label)->access().get(); }

}  // namespace

using LedgerWorkTableTest = LedgerTest;

TEST_F(LedgerWorkTableTest, EachWorkTableIsCreatedUnderItsNameGlobal) {
    for (const WorkTable& w : kWorkTables)
        expectCreatedAndRemovedUnderItsGlobal(w.label, [&w](const std::string& name) { *w.global = name; });
}

TEST_F(LedgerWorkTableTest, TwoUsersWithTheSameHashNameKeepTheirOwnRows) {
    BILANS_DAT = dh::datalib::WorkTableName("tmpbil5");
    ASSERT_EQ(BILANS_DAT.get().substr(0, 12), "#zzz_tmpbil5");
    std::latch bothFilled(2), bothCounted(2);
    auto fill = [&](const char* sintetika) -> long long {
        ACCESS_Bilans->CreateTable();
        EXPECT_EQ(ACCESS_Bilans->Open(), LevelOk);
        BIL.clear();
        BIL.KLASA = "2";
        BIL.SINTETIKA = sintetika;
        BIL.ANALITIKA = "00001";
        EXPECT_EQ(ACCESS_Bilans->Sql("INSERT INTO " + sqlTableName(BILANS_DAT.get()) +
                                     " (KLASA, K2, SINTETIKA, K4, ANALITIKA, NAZIV, PDUG, PPOT, DUGUJE, POTRAZUJE,"
                                     " DSALDO, PSALDO) VALUES ('2', '24', ?, '', '00001', '', 0, 0, 0, 0, 100, 0)",
                                     {std::string(sintetika)}),
                  LevelOk);
        bothFilled.arrive_and_wait();
        const long long rows = ACCESS_Bilans->Records();
        BIL.SINTETIKA = sintetika;
        BIL.KLASA = "2";
        BIL.K2 = "24";
        BIL.K4 = "";
        BIL.ANALITIKA = "00001";
        EXPECT_EQ(ACCESS_Bilans->TryFetch(BIL.PO_KONTU), LevelOk);
        bothCounted.arrive_and_wait();
        ACCESS_Bilans->Close();
        return rows;
    };
    long long otherRows = -1;
    std::thread other([&] {
        createAllThreadObjects();
        otherRows = fill("242");
        killAllThreadObjects();
        closeThreadConnections();
    });
    const long long myRows = fill("241");
    other.join();
    EXPECT_EQ(myRows, 1);
    EXPECT_EQ(otherRows, 1);
}

TEST_F(LedgerWorkTableTest, UniqueNamesWhenTheOptionsAskForThem) {
    EXPECT_EQ(dh::datalib::WorkTableName("nalgk"), "#zzz_nalgk");
    OP_SISTEM = "1234567X";
    const std::string name = dh::datalib::WorkTableName("nalgk");
    EXPECT_TRUE(std::regex_match(name, std::regex("zzz_nalgk_[0-9]{15}"))) << name;
    STANJA_DAT = name;
    EXPECT_EQ(dh::rt::clip(STANJA_DAT.get()), name) << "the 25-character name fits its global";
    ASSERT_EQ(ACCESS_NALFINSTANJE->CreateTable(), LevelOk);
    EXPECT_TRUE(conn->tableExists(name)) << "a permanent table, seen by other connections";
    EXPECT_EQ(ACCESS_NALFINSTANJE->RemoveTable(), LevelOk);
}

TEST_F(LedgerWorkTableTest, BudgetFormNamesBecomeTablesOnBothEngines) {
    EXPECT_EQ(dh::ledger::BudgetFormName('Y', 42), "TMPY0042.TPS");
    EXPECT_EQ(dh::ledger::BudgetFormName('I', 9999), "TMPI9999.TPS");
    EXPECT_THROW(dh::ledger::BudgetFormName('Q', 0), std::out_of_range);
    EXPECT_TRUE(std::regex_match(dh::ledger::RandomBudgetFormName('Z'), std::regex("TMPZ[0-9]{4}\\.TPS")));

    BABS_DAT = dh::ledger::BudgetFormName('Y', 42);
    ASSERT_EQ(ACCESS_BABS->CreateTable(), LevelOk);
    ASSERT_EQ(ACCESS_BABS->Open(), LevelOk);
    BAB.clear();
    BAB.OP = "1001";
    BAB.BROJKONTA = "000000";
    BAB.BRUTO = 12;
    ASSERT_EQ(ACCESS_BABS->Insert(), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TMPY0042_TPS WHERE OP = '1001'"), 1);
    ACCESS_BABS->Close();
    EXPECT_EQ(ACCESS_BABS->RemoveTable(), LevelOk);
}

TEST_F(LedgerWorkTableTest, WorkTablesOpenWithWriteDeniedToOthers) {
    const char* denyWrite[] = {"B1",   "B3",   "Bilans", "BS",     "BU",  "BABS",
                               "BPBS", "BPIR", "KIIF",   "NOVTOK", "BUD5"};
    const char* denyNone[] = {"KLASE", "GKPROMET", "BBSA", "BIB", "Plan", "KIR", "KEPO", "TG", "Posta"};
    for (const char* label : denyWrite) {
        FileManager& fm = managerOf(label);
        fm.UseFile();
        EXPECT_EQ(fm.OpenMode, 0x22) << label;
    }
    for (const char* label : denyNone) {
        FileManager& fm = managerOf(label);
        fm.UseFile();
        EXPECT_EQ(fm.OpenMode, 0x42) << label;
    }
    // A mode the opener chose before the first use stays.
    killAllThreadObjects();
    createAllThreadObjects();
    ACCESS_BS->OpenMode = 0x12;
    ACCESS_BS->UseFile();
    EXPECT_EQ(ACCESS_BS->OpenMode, 0x12);
}

// The statements read a trial balance from the key position of a class and a
// two-digit group onward: the group's rows come one after another in account
// order, then the next group.
TEST_F(LedgerWorkTableTest, TrialBalanceIsReadFromAGroupInAccountOrder) {
    BILANS_DAT = dh::datalib::WorkTableName("tmpbilR5");
    ASSERT_EQ(ACCESS_Bilans->CreateTable(), LevelOk);
    ASSERT_EQ(ACCESS_Bilans->Open(), LevelOk);
    for (const char* account : {"25000001", "24900001", "12000001", "24100002", "24100001", "24000001"}) {
        const std::string a = account;
        BIL.clear();
        BIL.KLASA = a.substr(0, 1);
        BIL.K2 = a.substr(0, 2);
        BIL.SINTETIKA = a.substr(0, 3);
        BIL.K4 = a.substr(0, 4);
        BIL.ANALITIKA = a.substr(3);
        ASSERT_EQ(ACCESS_Bilans->Sql("INSERT INTO " + sqlTableName(BILANS_DAT.get()) +
                                     " VALUES (?, ?, ?, ?, ?, '', 0, 0, 0, 0, 0, 0)",
                                     {BIL.KLASA.clipped(), BIL.K2.clipped(), BIL.SINTETIKA.clipped(),
                                      BIL.K4.clipped(), BIL.ANALITIKA.clipped()}),
                  LevelOk)
            << ACCESS_Bilans->LastError().driverMessage;
    }
    BIL.clear();
    BIL.KLASA = "2";
    BIL.K2 = "24";
    ASSERT_EQ(ACCESS_Bilans->Set(BIL.PO_KONTU), LevelOk);
    std::vector<std::string> read;
    while (ACCESS_Bilans->Next() == LevelOk) read.push_back(BIL.SINTETIKA.clipped() + BIL.ANALITIKA.clipped());
    EXPECT_EQ(read, (std::vector<std::string>{"24000001", "24100001", "24100002", "24900001", "25000001"}));
    ACCESS_Bilans->Close();
    EXPECT_EQ(ACCESS_Bilans->RemoveTable(), LevelOk);
}
