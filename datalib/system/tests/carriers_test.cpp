// The result carriers: numbering read back directly, tagged rows written into
// the carrier, carrier names, and the carrier's life from Begin to End.
#include <gtest/gtest.h>

#include <regex>

#include "datalib/system/tests/sys_fixture.h"

using namespace dh::datalib;
using dh::db::LevelOk;

namespace {

class CarrierTest : public sys::SysTest {
protected:
    void SetUp() override {
        SysTest::SetUp();
        db().execute("CREATE TABLE zdok (SIFRAMAG VARCHAR(3), BROJ VARCHAR(5), RB INTEGER)");
    }
};

TEST_F(CarrierTest, NumberingOfAKindWithoutDocumentsStartsAtOne) {
    Carrier c = Carrier::Ainc();
    ASSERT_EQ(c.Begin(AincUseName("faku")), LevelOk);
    EXPECT_EQ(NextNumber(c, "zdok", "BROJ", "SIFRAMAG = ?", {std::string("010")}), 1);
    EXPECT_EQ(A.REC_ID, "1");
    EXPECT_EQ(FiveDigits(A.R_LONG), "00001");
    EXPECT_EQ(sys::countRows(AINC_DAT.get()), 0) << "the read-back shape leaves the carrier empty";
}

TEST_F(CarrierTest, NumberingTakesTheHighestOfTheSameKindPlusOne) {
    for (const char* row : {"('010', '00007', 1)", "('010', '00123', 2)", "('020', '00999', 3)", "('0''1', '00500', 4)"})
        db().execute(std::string("INSERT INTO zdok VALUES ") + row);
    Carrier c = Carrier::Ainc();
    ASSERT_EQ(c.Begin(AincUseName("faku")), LevelOk);
    EXPECT_EQ(NextNumber(c, "zdok", "BROJ", "SIFRAMAG = ?", {std::string("010")}), 124);
    EXPECT_EQ(A.R_STR.clipped(), "124");
    // A value holding an apostrophe travels as a parameter.
    EXPECT_EQ(NextNumber(c, "zdok", "BROJ", "SIFRAMAG = ?", {std::string("0'1")}), 501);
    // Numeric columns number the same way.
    EXPECT_EQ(NextNumber(c, "zdok", "RB"), 5);
}

TEST_F(CarrierTest, TaggedRowsAreReadBackOneByOneByTheirTags) {
    Carrier c = Carrier::Tsqlvar();
    ASSERT_EQ(c.Begin(TsqlvarName("tmpsql")), LevelOk);
    ASSERT_EQ(c.Send("INSERT INTO " + c.SqlName() + " VALUES ('1', 'prvi', 10, 1, 1.5)"), LevelOk);
    ASSERT_EQ(c.Send("INSERT INTO " + c.SqlName() + " SELECT ?, ?, ?, 0, ?", {std::string("2"), std::string("drugi"),
                                                                                int64_t{20}, 2.25}),
              LevelOk);
    ASSERT_TRUE(c.ReadTag("2"));
    EXPECT_EQ(T.R_STR, "drugi");
    EXPECT_EQ(T.R_LONG, 20);
    EXPECT_DOUBLE_EQ(T.R_REAL, 2.25);
    ASSERT_TRUE(c.ReadTag("1"));
    EXPECT_EQ(T.R_LONG, 10);
    EXPECT_EQ(T.R_SHORT, 1);
    // A tag without a row leaves the record as it was: the caller's default stands.
    EXPECT_FALSE(c.ReadTag("X"));
    EXPECT_EQ(T.REC_ID, "1");
    EXPECT_EQ(T.R_LONG, 10);
}

TEST_F(CarrierTest, AFailedStatementIsReportedToTheCallerOnly) {
    Carrier c = Carrier::Ainc();
    ASSERT_EQ(c.Begin(AincUseName("kam")), LevelOk);
    EXPECT_NE(c.Send("SELECT '1', BROJ FROM nema_tabele"), LevelOk);
    EXPECT_FALSE(c.Error().driverMessage.empty());
    EXPECT_EQ(c.Error().statement, "SELECT '1', BROJ FROM nema_tabele");
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(NextNumber(c, "nema_tabele", "BROJ"), 0);
}

TEST_F(CarrierTest, EndingAUseDropsTheCarrierAlsoUnderTheSharedName) {
    {
        Carrier c = Carrier::Ainc();
        ASSERT_EQ(c.Begin(kAincShared), LevelOk);
        ASSERT_EQ(c.Send("INSERT INTO " + c.SqlName() + " VALUES ('1', '', 7, 0)"), LevelOk);
        EXPECT_TRUE(db().tableExists("zzz_ainc"));
    }  // the form's window closes
    EXPECT_FALSE(db().tableExists("zzz_ainc"));
    Carrier next = Carrier::Ainc();
    ASSERT_EQ(next.Begin(kAincShared), LevelOk);
    EXPECT_TRUE(db().tableExists("zzz_ainc")) << "the next form creates it again";
    EXPECT_FALSE(next.ReadTag("1"));
    next.End();
    EXPECT_FALSE(db().tableExists("zzz_ainc"));
}

TEST_F(CarrierTest, CreatingACarrierThatExistsLeavesItAndItsRowsAlone) {
    Carrier c = Carrier::Ainc();
    ASSERT_EQ(c.Begin(kAincShared), LevelOk);
    ASSERT_EQ(c.Send("INSERT INTO " + c.SqlName() + " VALUES ('1', '', 7, 0)"), LevelOk);
    Carrier again = Carrier::Ainc();
    ASSERT_EQ(again.Begin(kAincShared), LevelOk);
    EXPECT_TRUE(again.ReadTag("1"));
    EXPECT_EQ(A.R_LONG, 7);
    EXPECT_TRUE(sink.messages().empty());
}

TEST(CarrierNames, OneUseNamesFollowTheirPatternAndFitTheirGlobals) {
    const std::regex ainc("zzz_ainc_otp_[0-9]{5}_[0-9]{7}_[0-9]{3}");
    const std::regex ainck("zzz_ainck_ulk_[0-9]{5}_[0-9]{7}_[0-9]{3}");
    EXPECT_TRUE(std::regex_match(AincUseName("otp"), ainc)) << AincUseName("otp");
    EXPECT_TRUE(std::regex_match(AincUseName("ulk", true), ainck));
    for (const char* p : {"otp", "kam", "pred", "faku", "komp", "kpov", "odvn"}) {
        EXPECT_LE(AincUseName(p, true).size(), 40u) << p;
        const std::string n = AincUseName(p);
        const int digit = std::stoi(n.substr(n.size() - 3));
        EXPECT_GE(digit, 1);
        EXPECT_LE(digit, 999);
    }
}

TEST(CarrierNames, TsqlvarIsTemporaryUnlessTheOptionsAskForPermanentTables) {
    InitGlobalVariables();
    EXPECT_EQ(TsqlvarName("tmpsql"), "#zzz_tmpsql");
    OP_SISTEM = "1234567X";
    EXPECT_TRUE(std::regex_match(TsqlvarName("tmpsql"), std::regex("zzz_tmpsql_[0-9]{15}")));
    EXPECT_LE(TsqlvarName("izborpar").size(), 40u);
    OP_SISTEM = "XXXXXXXY";
    EXPECT_EQ(TsqlvarName("eupit"), "#zzz_eupit");
    InitGlobalVariables();
}

}  // namespace
