// The company-database list, the housekeeping tables, the SMS gateway
// tables, and the record layouts of the shared tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>

#include "datalib/system/tests/sys_fixture.h"

using namespace dh::db;

namespace {

class HousekeepingTest : public sys::SysTest {
protected:
    void SetUp() override {
        ::setenv("DH_MBASE_PASSWORD", "tajna1", 1);
        SysTest::SetUp();
    }
    void TearDown() override {
        SysTest::TearDown();
        ::unsetenv("DH_MBASE_PASSWORD");
    }
    void addCompany(const char* name, const char* folder) {
        M.clear();
        M.NAZIVFIRME = name;
        M.FOLDERNAME = folder;
        M.R[15] = "slot";
    }
};

TEST_F(HousekeepingTest, TheCompanyListIsEncipheredAndRefusesNamesDifferingOnlyInCase) {
    ASSERT_EQ(RELATE_MBASE->Open(), LevelOk);
    addCompany("Mlin Bačka", "MLIN");
    ASSERT_EQ(ACCESS_MBASE->Insert(), LevelOk);
    addCompany("MLIN BAČKA", "DRUGI");
    EXPECT_NE(ACCESS_MBASE->TryInsert(), LevelOk) << "same company name";
    addCompany("Druga firma", "mlin");
    EXPECT_NE(ACCESS_MBASE->TryInsert(), LevelOk) << "same folder name";
    M.NAZIVFIRME = "mlin bačka";
    ASSERT_EQ(ACCESS_MBASE->Fetch(M.PO_NAZIVU), LevelOk);
    EXPECT_EQ(M.R[15], std::string("slot") + std::string(46, ' '));
    RELATE_MBASE->Close();

    const auto file = dir / "work" / "MBASE.DAT";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream f(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(bytes.find("MLIN"), std::string::npos) << "nothing readable in the file";
}

TEST_F(HousekeepingTest, TheCompanyListOpensOnlyWithThePasswordItWasWrittenWith) {
    ASSERT_EQ(RELATE_MBASE->Open(), LevelOk);
    addCompany("Mlin", "MLIN");
    ASSERT_EQ(ACCESS_MBASE->Insert(), LevelOk);
    RELATE_MBASE->Close();
    ::setenv("DH_MBASE_PASSWORD", "drugaa", 1);
    ASSERT_EQ(ACCESS_MBASE->Open(), LevelOk);
    ACCESS_MBASE->SetStorageOrder();
    EXPECT_NE(ACCESS_MBASE->TryNext(), LevelOk);
    ACCESS_MBASE->Close();
}

TEST_F(HousekeepingTest, OpeningTheVersionCheckFileLeavesAnEmptyOneInTheWorkingFolder) {
    ASSERT_EQ(RELATE_CHKVER->Open(), LevelOk);
    EXPECT_EQ(ACCESS_CHKVER->Records(), 0);
    RELATE_CHKVER->Close();
    EXPECT_TRUE(std::filesystem::exists(dir / "work" / "CHKVER"));
}

TEST_F(HousekeepingTest, NumberedRowsAreUniquePerNumber) {
    ASSERT_EQ(RELATE_KPZAK->Open(), LevelOk);
    KPZ.RB = 3;
    KPZ.ZAKLJUCANO = 1;
    ASSERT_EQ(ACCESS_KPZAK->Insert(), LevelOk);
    EXPECT_NE(ACCESS_KPZAK->TryInsert(), LevelOk);
    RELATE_KPZAK->Close();
    ASSERT_EQ(RELATE_APRPODACI->Open(), LevelOk);
    APRPODACI.RB = 1;
    APRPODACI.NAZIV = std::string(300, 'x');
    ASSERT_EQ(ACCESS_APRPODACI->Insert(), LevelOk);
    APRPODACI.clear();
    APRPODACI.RB = 1;
    ASSERT_EQ(ACCESS_APRPODACI->Fetch(APRPODACI.PO_RB), LevelOk);
    EXPECT_EQ(APRPODACI.NAZIV.value().size(), 255u) << "over-long text is cut";
    RELATE_APRPODACI->Close();
}

TEST_F(HousekeepingTest, TheSmsTablesStayClosedAndTheirKeysHeedCase) {
    EXPECT_TRUE(SMSCON.blank());
    for (const char* label : {"INBOX", "OUTBOXMASTER", "OUTBOXRECIPIENT", "OUTBOXLOG"}) {
        const auto t = sys::table(label);
        EXPECT_EQ(t.file().UseCount(), 0) << label;
        EXPECT_FALSE(t.file().IsOpen()) << label;
        for (const Key* k : t.record().keys()) EXPECT_FALSE(k->isNoCase()) << k->fullName();
    }
    // A log row is one recipient row and one contact.
    SMSCON = CON.get();
    ASSERT_EQ(RELATE_OUTBOXLOG->Open(), LevelOk);
    OUTL.OUTBOXRECIPIENTID = "r1";
    OUTL.CONTACTID = "c1";
    ASSERT_EQ(ACCESS_OUTBOXLOG->Insert(), LevelOk);
    OUTL.CONTACTID = "c2";
    ASSERT_EQ(ACCESS_OUTBOXLOG->Insert(), LevelOk);
    OUTL.CONTACTID = "C2";
    EXPECT_EQ(ACCESS_OUTBOXLOG->Insert(), LevelOk) << "case counts";
    OUTL.CONTACTID = "c2";
    EXPECT_NE(ACCESS_OUTBOXLOG->TryInsert(), LevelOk);
    RELATE_OUTBOXLOG->Close();
    EXPECT_EQ(sys::countRows("dbo.OUTBOXLOG"), 3);
}

// The declared record size of each shared table: the sum of its field sizes
// (byte 1, short 2, long 4, real 8, text and fixed text n).
int recordSize(const Table& t) {
    int size = 0;
    for (const Field* f : t.fields()) switch (f->type()) {
            case FieldType::Byte: size += 1; break;
            case FieldType::Short:
            case FieldType::UShort: size += 2; break;
            case FieldType::Long:
            case FieldType::ULong: size += 4; break;
            case FieldType::Real: size += 8; break;
            default: size += f->size();
        }
    return size;
}

TEST_F(HousekeepingTest, RecordLayoutsHaveTheirDeclaredSizes) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"AINC", 31},     {"TSQLVAR", 290},  {"RESULTSET", 1010}, {"Export", 1024}, {"ExpXML", 1024},
        {"NNN", 2049},    {"YLOG", 138},     {"YUSERLOG", 166},   {"PRAVA", 71},    {"USERS", 42},
        {"MPRAVA", 41},   {"PPRAVA", 41},    {"NAZIVI", 778},     {"OPSTINE", 35},  {"KURS", 12},
        {"MBASE", 870},   {"CHKVER", 26},    {"DBVERZIJA", 11},   {"CONNTEST", 1},  {"APRPODACI", 257},
        {"KPZAK", 2}};
    for (const auto& [label, size] : cases) EXPECT_EQ(recordSize(sys::table(label).record()), size) << label;
}

}  // namespace
