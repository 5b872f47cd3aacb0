// Users and rights: the login name, the deletion rule of the document
// forms and the keys of the rights tables.
#include <gtest/gtest.h>

#include "datalib/system/tests/sys_fixture.h"

using namespace dh::datalib;
using dh::db::LevelOk;

namespace {

TEST(PravaLogin, TheLoginNameEndsBeforeAnAtSignInPositionsTwoToTwenty) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ana", "ana"},
        {"ana@firma.rs", "ana"},
        {"a@b", "a"},
        {"@ana", "@ana"},                                             // position 1 does not count
        {"ana@x@y", "ana"},                                           // the first one
        {"abcdefghijklmnopqrs@t", "abcdefghijklmnopqrs"},             // position 20
        {"abcdefghijklmnopqrst@u", "abcdefghijklmnopqrst"},           // position 21: whole name, cut to 20
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {"đorđe@firma   ", "đorđe"},
        {"ana                               ", "ana"},
    };
    for (const auto& [name, login] : cases) EXPECT_EQ(PravaLoginName(name), login) << name;
}

class RightsTest : public sys::SysTest {
protected:
    void addRights(const char* login, int admRw) {
        ASSERT_EQ(RELATE_PRAVA->Open(), LevelOk);
        PRAVA.clear();
        PRAVA.LOGIN_NAME = login;
        PRAVA.ADM_RW = admRw;
        PRAVA.FAK_RW = 1;
        ASSERT_EQ(ACCESS_PRAVA->Insert(), LevelOk);
        RELATE_PRAVA->Close();
    }
};

TEST_F(RightsTest, AUserWhoseAdministrationFlagIsOffMayNotDelete) {
    addRights("ana", 0);
    GLO_NAME = "ana@firma";
    EXPECT_FALSE(PravaMayDelete());
    ASSERT_EQ(sink.count(), 1u);
    EXPECT_EQ(sink.last().text, "Korisnik:ana nema pravo brisanja!");
    EXPECT_TRUE(sink.last().beep);
}

TEST_F(RightsTest, TheFlagOnOrNoRowAtAllAllowsDeleting) {
    addRights("ana", 1);
    GLO_NAME = "ana";
    EXPECT_TRUE(PravaMayDelete());
    GLO_NAME = "marko";  // no row: not restricted
    EXPECT_TRUE(PravaMayDelete());
    EXPECT_EQ(sink.count(), 0u);
}

TEST_F(RightsTest, TheRuleIgnoresCaseAndReadsTheRowAfreshEachTime) {
    addRights("ANA", 1);
    GLO_NAME = "ana";
    EXPECT_TRUE(PravaMayDelete());
    db().execute("UPDATE PRAVA SET ADM_RW = 0");
    EXPECT_FALSE(PravaMayDelete());
}

TEST_F(RightsTest, ARightsTableThatCannotBeReadRestrictsEveryone) {
    db().execute("CREATE TABLE PRAVA (NEKO INTEGER)");  // not the layout the rule reads
    GLO_NAME = "ana";
    EXPECT_FALSE(PravaMayDelete());
    ASSERT_FALSE(sink.messages().empty());
    EXPECT_EQ(sink.last().text, "Korisnik:ana nema pravo brisanja!");
}

TEST_F(RightsTest, UsersWithoutAnIdentifierStayOutOfTheKey) {
    ASSERT_EQ(RELATE_USERS->Open(), LevelOk);
    for (const char* ime : {"Prvi", "Drugi"}) {
        USERS.clear();
        USERS.IME = ime;
        EXPECT_EQ(ACCESS_USERS->Insert(), LevelOk) << ime;
    }
    USERS.USERID = "u1";
    ASSERT_EQ(ACCESS_USERS->Insert(), LevelOk);
    USERS.USERID = "U1";
    EXPECT_NE(ACCESS_USERS->TryInsert(), LevelOk);
    RELATE_USERS->Close();
}

TEST_F(RightsTest, AUserHasOneRightPerWarehouseAndPerShop) {
    ASSERT_EQ(RELATE_MPRAVA->Open(), LevelOk);
    MP.USERNAME = "ana";
    MP.SIFRAMAG = "010";
    MP.PRAVO = 1;
    ASSERT_EQ(ACCESS_MPRAVA->Insert(), LevelOk);
    MP.SIFRAMAG = "020";
    ASSERT_EQ(ACCESS_MPRAVA->Insert(), LevelOk);
    MP.USERNAME = "ANA";
    EXPECT_NE(ACCESS_MPRAVA->TryInsert(), LevelOk);
    RELATE_MPRAVA->Close();
    ASSERT_EQ(RELATE_PPRAVA->Open(), LevelOk);
    PP.USERNAME = "ana";
    PP.SIFRAPRO = "P01";
    ASSERT_EQ(ACCESS_PPRAVA->Insert(), LevelOk);
    EXPECT_NE(ACCESS_PPRAVA->TryInsert(), LevelOk);
    RELATE_PPRAVA->Close();
}

}  // namespace
