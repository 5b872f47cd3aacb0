// The change log and the start log.
#include <gtest/gtest.h>

#include "datalib/system/tests/sys_fixture.h"
#include "platform/rt/date.h"

using namespace dh::datalib;
using dh::db::LevelOk;

namespace {

const int32_t kDay = dh::rt::date(3, 5, 2024);  // 5 March 2024

class LogTest : public sys::SysTest {
protected:
    void SetUp() override {
        SysTest::SetUp();
        GLO_NAME = "ana";
        GLO_COMPUTERNAME = "Ana-PC01";
    }
    // The change-log rows of one document in key order: "VREME|VRSTA|USER".
    std::vector<std::string> rowsOf(const std::string& nalog) {
        std::vector<std::string> out;
        ACCESS_YLOG->Open();
        YLO.clear();
        YLO.NALOG = nalog;
        ACCESS_YLOG->Set(YLO.PO_NALOGU);
        while (ACCESS_YLOG->Next() == LevelOk && YLO.NALOG == nalog)
            out.push_back(YLO.VREME.value() + "|" + std::to_string(YLO.VRSTA) + "|" + YLO.USERNAME.value());
        ACCESS_YLOG->Close();
        return out;
    }
};

TEST_F(LogTest, ARowCarriesUserWorkstationTimeKeyAndAction) {
    EXPECT_EQ(WriteYLOG(YlogDocumentKey("M", "010", "F", "00123"), YlogChange, kDay, dh::rt::makeClock(9, 5, 7)),
              LevelOk);
    ACCESS_YLOG->Open();
    ACCESS_YLOG->SetStorageOrder();
    ASSERT_EQ(ACCESS_YLOG->Next(), LevelOk);
    EXPECT_EQ(YLO.USERNAME, "ana");
    EXPECT_EQ(YLO.COMPUTERNAME, "Ana-PC01");
    EXPECT_EQ(YLO.IP, "");
    EXPECT_EQ(YLO.VREME, "2024/03/05 09:05:07");
    EXPECT_EQ(YLO.NALOG, "M010F00123");
    EXPECT_EQ(YLO.VRSTA, 2);
    ACCESS_YLOG->Close();
}

TEST_F(LogTest, RowsOfADocumentListInTimeOrderThenByUser) {
    const std::string key = "KOMP" + FiveDigits(42);
    WriteYLOG(key, YlogLines, kDay, dh::rt::makeClock(14, 0, 0));
    WriteYLOG(key, YlogNew, kDay - 1, dh::rt::makeClock(23, 59, 59));
    GLO_NAME = "Zoran";
    WriteYLOG(key, YlogPosting, kDay, dh::rt::makeClock(9, 30, 0));
    GLO_NAME = "Bojan";
    WriteYLOG(key, YlogChange, kDay, dh::rt::makeClock(9, 30, 0));
    WriteYLOG("BAN00001", YlogNew, kDay, dh::rt::makeClock(8, 0, 0));
    EXPECT_EQ(rowsOf(key), (std::vector<std::string>{"2024/03/04 23:59:59|1|ana", "2024/03/05 09:30:00|2|Bojan",
                                                     "2024/03/05 09:30:00|9|Zoran", "2024/03/05 14:00:00|8|ana"}));
}

TEST_F(LogTest, ASecondActionInTheSameSecondIsSilentlyNotLogged) {
    const int32_t t = dh::rt::makeClock(10, 0, 0);
    EXPECT_EQ(WriteYLOG("M010F00001", YlogChange, kDay, t), LevelOk);
    EXPECT_NE(WriteYLOG("M010F00001", YlogLines, kDay, t + 50), LevelOk) << "same second, user and workstation";
    GLO_COMPUTERNAME = "Ana-PC02";
    EXPECT_EQ(WriteYLOG("M010F00001", YlogLines, kDay, t), LevelOk) << "another workstation never collides";
    EXPECT_EQ(sys::countRows("YLOG"), 2);
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LogTest, ActionCodesHaveTheirWords) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Novi zapis"},     {2, "Izmena zapisa"},  {3, "Brisanje zapisa"}, {4, "Slanje eRacun"},
        {8, "Promena stavki"}, {9, "KNJIŽENJE"},      {5, ""},                {0, ""}};
    for (const auto& [code, words] : cases) EXPECT_EQ(YlogActionText(code), words) << code;
}

TEST_F(LogTest, AStartIsLoggedWithItsWorkstationAndTag) {
    GLO_COMPUTERNAME = "";
    StartLogEntry e{.serverDate = kDay, .version = "2.41  ", .windowsUser = "ana ", .computerName = "VAGA1",
                    .localDate = kDay, .localClock = dh::rt::makeClock(7, 0, 0, 12)};
    EXPECT_TRUE(WriteYUSERLOG(e));
    EXPECT_EQ(GLO_COMPUTERNAME.get(), "ana-VAGA1");
    ACCESS_YUSERLOG->Open();
    ACCESS_YUSERLOG->SetStorageOrder();
    ASSERT_EQ(ACCESS_YUSERLOG->Next(), LevelOk);
    EXPECT_EQ(YUS.USERNAME, "ana");
    EXPECT_EQ(YUS.IP, "");
    EXPECT_EQ(YUS.COMPUTERNAME, "ana-VAGA1");
    EXPECT_EQ(YUS.VREME, "2024/03/05 07:00:00");
    EXPECT_EQ(YUS.RECNO, "2024/03/05VG_2.41_" + std::to_string(kDay) + "2520013");
    ACCESS_YUSERLOG->Close();
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LogTest, AWrongWorkstationDateStopsAUserButNotAnAdministrator) {
    StartLogEntry e{.serverDate = kDay, .version = "2.41", .windowsUser = "ana", .computerName = "VAGA1",
                    .localDate = kDay + 1, .localClock = dh::rt::makeClock(7, 0, 0)};
    EXPECT_FALSE(WriteYUSERLOG(e));
    ASSERT_EQ(sink.count(), 1u);
    EXPECT_EQ(sink.last().text, "Podesite datum na vašem računaru! 2024/03/05");
    EXPECT_TRUE(sink.last().beep);
    // The marked time has 21 characters; the field keeps 20.
    EXPECT_EQ(sys::countRows("YUSERLOG", "VREME = ?", {std::string("2024/03/06 ! 07:00:0")}), 1);

    e.administrator = true;
    e.localClock += 100;
    EXPECT_TRUE(WriteYUSERLOG(e));
    EXPECT_EQ(sys::countRows("YUSERLOG", "VREME = ?", {std::string("2024/03/06 07:00:01")}), 1);
    e.administrator = false;
    e.serverDate = 0;  // the server's date could not be read
    e.localClock += 100;
    EXPECT_TRUE(WriteYUSERLOG(e));
    EXPECT_EQ(sink.count(), 1u);
}

TEST_F(LogTest, TwoStartsInTheSameSecondAreBothLogged) {
    StartLogEntry e{.serverDate = kDay, .version = "2.41", .windowsUser = "ana", .computerName = "VAGA1",
                    .localDate = kDay, .localClock = dh::rt::makeClock(7, 0, 0, 10)};
    EXPECT_TRUE(WriteYUSERLOG(e));
    e.localClock += 1;
    EXPECT_TRUE(WriteYUSERLOG(e));
    EXPECT_EQ(sys::countRows("YUSERLOG"), 2);
}

}  // namespace
