// The host's session: names of new companies, owner strings, the first
// start on a fresh machine, login and the list of company-year databases on
// the engine of the test run, the globals set for a company, and procedures
// run in threads of their own.
#include "host/session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "platform/db/engine.h"
#include "platform/db/users.h"
#include "platform/rt/date.h"
#include "platform/rt/errors.h"
#include "platform/rt/paths.h"
#include "platform/testing/testdb.h"

namespace fs = std::filesystem;
using namespace dh::host;

namespace {

void ProcOk() {}
void ProcFails() { throw std::runtime_error("tabela ne postoji"); }

}  // namespace

DH_EXPORT_PROCEDURE(hosttest, ProcOk);
DH_EXPORT_PROCEDURE(hosttest, ProcFails);

TEST(HostNames, BaseNameOfACompany) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Čačak Promet d.o.o.", "cacak_promet_d_o_o"},
        {"Đurđevak", "djurdjevak"},
        {"  ŠUMADIJA 2 ", "sumadija_2"},
        {"!!!", "firma"},
        {"", "firma"},
        {std::string(40, 'a'), std::string(29, 'a')},
    };
    for (const auto& [name, base] : cases) EXPECT_EQ(baseNameFor(name), base) << name;
}

TEST(HostNames, OwnerStringOfALogin) {
    Login l;
    l.user = "pera";
    l.password = "ta,jna";
    EXPECT_EQ(ownerString(l, "firma_2024"), ",firma_2024,pera,ta,jna");
    l.engine = Engine::Server;
    l.server = "db.local:5433";
    EXPECT_EQ(ownerString(l, "firma_2024"), "db.local:5433/datahall,firma_2024,pera,ta,jna");
    l.database = "knjige";
    EXPECT_EQ(dh::db::OwnerString::parse(ownerString(l, "firma_2024")).server, "db.local:5433/knjige");
    l.user = "pe,ra";  // would shift the parts
    EXPECT_THROW(ownerString(l, "firma_2024"), LoginError);
    l.user = "pera";
    l.password = std::string(200, 'x');  // CON holds 175 characters
    EXPECT_THROW(ownerString(l, "firma_2024"), LoginError);
}

// A fresh working folder (settings) and data folder (embedded databases).
class HostFolders : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("dh_host_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "work");
        previousData = dh::db::dataFolder();
        dh::rt::setWorkingDir(root / "work");
        dh::db::setDataFolder((root / "data").string());
        ini.Init(kSettingsFile);
        dh::datalib::InitGlobalVariables();
    }
    void TearDown() override {
        ini.Kill();
        dh::rt::setWorkingDir({});
        dh::db::setDataFolder(previousData);
        fs::remove_all(root);
    }
    std::string settingsText() const {
        std::ifstream f(ini.FileName());
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path root;
    std::string previousData;
    dh::rt::IniManager ini;
};

TEST_F(HostFolders, FirstStartCreatesAndOpensTheCompanyYear) {
    Settings settings(ini);
    EXPECT_TRUE(settings.firstStart());
    const Login l = firstStart("Moja Firma", 2023, settings);
    EXPECT_EQ(l.engine, Engine::Embedded);
    EXPECT_TRUE(fs::exists(root / "data" / "moja_firma_2023.sqlite"));
    EXPECT_FALSE(settings.firstStart());

    EXPECT_EQ(NAZIVFIRME.clip(), "Moja Firma");
    EXPECT_EQ(NAZIVFIRME.get().size(), 255u);  // a whole fixed-width value
    EXPECT_EQ(RAD_GOD.get(), 2023);
    EXPECT_EQ(ODDATUMA.get(), dh::rt::date(1, 1, 2023));
    EXPECT_EQ(DODATUMA.get(), dh::rt::date(12, 31, 2023));
    EXPECT_EQ(MSBASE.clip(), "moja_firma_2023");
    EXPECT_EQ(CON.clip(), ",moja_firma_2023," + systemUserName() + ",");
    EXPECT_EQ(GLO_NAME.clip(), systemUserName());
    EXPECT_EQ(GLO_COMPUTERNAME.get(), systemUserName() + "-" + workstationName());
    EXPECT_EQ(ONJEADMIN.get(), 1);
    EXPECT_EQ(MPRAVAT_DAT.clip(), "zzz_mpravat_" + baseNameFor(systemUserName()));

    // The next start offers what this one chose.
    EXPECT_EQ(settings.lastCompany(), "moja_firma");
    EXPECT_EQ(settings.lastYear(), 2023);
    EXPECT_EQ(settings.lastLogin().user, systemUserName());
    EXPECT_EQ(settings.companyName("moja_firma"), "Moja Firma");
    // The database opens through the owner string the modules use.
    EXPECT_NO_THROW(dh::db::connect(dh::db::OwnerString::parse(CON.get())));
}

TEST_F(HostFolders, FirstStartRefusesABlankName) {
    Settings settings(ini);
    EXPECT_THROW(firstStart("   ", 2024, settings), LoginError);
    EXPECT_TRUE(settings.firstStart());
    EXPECT_FALSE(fs::exists(root / "data"));
}

TEST_F(HostFolders, PeriodOfTheCurrentYearEndsToday) {
    Settings settings(ini);
    const int year = dh::rt::year(dh::rt::today());
    firstStart("Tekuća", year, settings);
    EXPECT_EQ(DODATUMA.get(), dh::rt::today());
}

TEST_F(HostFolders, CompanyIdentityComesFromTheSettings) {
    Settings settings(ini);
    ini.Update("Company firma", "NAZIVFIRME", "Firma a.d.");
    ini.Update("Company firma", "PIB", "100200300");
    ini.Update("Company firma", "MESTO", "Novi Sad");
    ini.Update("Host", "OP_SISTEM", "\"       X\"");
    Login l;
    l.user = "mika";
    l.password = "tajna";
    openCompany(l, {"firma", "Firma a.d.", 2022}, false, settings, true);
    EXPECT_EQ(PIB.clip(), "100200300");
    EXPECT_EQ(MESTO.clip(), "Novi Sad");
    EXPECT_EQ(OP_SISTEM.get().substr(7, 1), "X");
    EXPECT_EQ(ONJEADMIN.get(), 0);
    EXPECT_EQ(CON.clip(), ",firma_2022,mika,tajna");
    // The password lives only in memory.
    settings.saveLogin(l, "firma", 2022);
    EXPECT_EQ(settingsText().find("tajna"), std::string::npos);
}

TEST_F(HostFolders, MissingCompanyYearIsRefusedAndGlobalsStay) {
    Settings settings(ini);
    Login l;
    l.user = "mika";
    MSBASE = "staro_2020";
    EXPECT_THROW(openCompany(l, {"nema", "Nema", 2021}, false, settings, false), LoginError);
    EXPECT_EQ(MSBASE.clip(), "staro_2020");
}

// Logins on the embedded engine: the installation's users.
TEST_F(HostFolders, EmbeddedFirstLoginMakesTheFirstUserAnAdministrator) {
    Settings settings(ini);
    firstStart("Moja Firma", 2023, settings);
    Login l = settings.lastLogin();
    l.user = "Đorđe";
    l.password = "Prva-Lozinka-4411";
    const LoginResult first = login(l, settings);
    EXPECT_TRUE(first.firstUser);
    EXPECT_TRUE(first.administrator);
    ASSERT_EQ(first.companies.size(), 1u);  // the store is no company
    EXPECT_EQ(first.companies[0].database(), "moja_firma_2023");

    l.user = "đORĐE";  // names ignore case, Serbian letters too
    const LoginResult again = login(l, settings);
    EXPECT_FALSE(again.firstUser);
    EXPECT_TRUE(again.administrator);
    openCompany(l, first.companies[0], again.administrator, settings);
    EXPECT_EQ(ONJEADMIN.get(), 1);
    settings.saveLogin(l, "moja_firma", 2023);

    // Neither the store nor the settings hold the password.
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream text;
        text << f.rdbuf();
        EXPECT_EQ(text.str().find("Prva-Lozinka-4411"), std::string::npos) << e.path();
    }
}

TEST_F(HostFolders, EmbeddedLoginRefusesWrongPasswordAndUnknownUserAlike) {
    Settings settings(ini);
    Login l;
    l.user = "ana";
    l.password = "tajna-ana";
    login(l, settings);
    const std::pair<const char*, const char*> refused[] = {{"ana", "pogresna"}, {"ANA", "TAJNA-ANA"}, {"ana", ""},
                                                           {"nepoznat", "tajna-ana"}};
    for (const auto& [user, password] : refused) {
        Login bad = l;
        bad.user = user;
        bad.password = password;
        try {
            login(bad, settings);
            ADD_FAILURE() << user << " logged in with " << password;
        } catch (const LoginError& e) {
            EXPECT_EQ(std::string(e.what()), dh::db::kWrongLogin) << user;
        }
    }
    EXPECT_NO_THROW(login(l, settings));  // the user may try again
}

TEST_F(HostFolders, EmbeddedUserWithoutTheFlagIsNoAdministrator) {
    Settings settings(ini);
    Login admin;
    admin.user = "ana";
    admin.password = "tajna-ana";
    login(admin, settings);
    dh::db::UserStore((root / "data").string()).addUser("Mika", "tajna-mika", false);
    Login mika;
    mika.user = "mika";
    mika.password = "tajna-mika";
    const LoginResult r = login(mika, settings);
    EXPECT_FALSE(r.administrator);
    EXPECT_FALSE(r.firstUser);
    openCompany(mika, {"firma", "Firma", 2022}, r.administrator, settings, true);
    EXPECT_EQ(ONJEADMIN.get(), 0);
}

TEST_F(HostFolders, FirstStartIsOverOnceTheInstallationHasUsers) {
    Settings settings(ini);
    EXPECT_TRUE(settings.firstStart());
    Login l;
    l.user = "ana";
    l.password = "tajna-ana";
    login(l, settings);
    // A new working folder (no settings) beside those users logs in too.
    EXPECT_FALSE(settings.firstStart());
    EXPECT_THROW(firstStart("Druga firma", 2024, settings), LoginError);
    EXPECT_FALSE(fs::exists(root / "data" / "druga_firma_2024.sqlite"));
}

// Login and the list of company-year databases on the engine of this run.
TEST(HostLogin, ListsCompanyYearsOfTheEngine) {
    const std::string owner = dh::testing::freshDatabase(2024);
    const auto o = dh::db::OwnerString::parse(owner);
    dh::rt::IniManager ini;
    Settings settings(ini);
    Login l;
    l.user = o.user.empty() ? "tester" : o.user;
    l.password = o.password;
    if (dh::testing::engine() == dh::db::EngineKind::Postgres) {
        l.engine = Engine::Server;
        const size_t slash = o.server.find('/');
        l.server = o.server.substr(0, slash);
        if (slash != std::string::npos) l.database = o.server.substr(slash + 1);
    } else {
        l.database = dh::db::dataFolder();
        l.password = "tester-lozinka";  // the first login makes the first user
    }
    const LoginResult r = login(l, settings);
    // The test's login administers the installation on both engines: the
    // PostgreSQL test role owns the database, the embedded user came first.
    EXPECT_TRUE(r.administrator);
    bool found = false;
    for (const auto& c : r.companies)
        if (c.database() == dh::db::OwnerString::parse(owner).database) found = true;
    EXPECT_TRUE(found) << owner;

    // The owner string built for that company opens it.
    std::string base = o.database.substr(0, o.database.size() - 5);
    Login again = l;
    EXPECT_NO_THROW(openCompany(again, {base, base, 2024}, r.administrator, settings, false));
    EXPECT_EQ(MSBASE.clip(), o.database);
}

TEST(HostLogin, FailedLoginSaysWhy) {
    dh::rt::IniManager ini;
    Settings settings(ini);
    Login l;
    EXPECT_THROW(login(l, settings), LoginError);  // no user
    if (dh::testing::engine() != dh::db::EngineKind::Postgres) GTEST_SKIP() << "the server refuses only on PostgreSQL";
    const char* pg = std::getenv("DH_TEST_PG");
    ASSERT_NE(pg, nullptr);
    std::string server = pg;
    l.engine = Engine::Server;
    l.server = server.substr(0, server.find('/'));
    l.database = server.find('/') == std::string::npos ? "" : server.substr(server.find('/') + 1);
    l.user = "nema_takvog_korisnika";
    try {
        login(l, settings);
        FAIL() << "login accepted";
    } catch (const LoginError& e) {
        EXPECT_NE(std::string(e.what()).find("nema_takvog_korisnika"), std::string::npos) << e.what();
    }
}

TEST(HostProcedures, FailingProcedureShowsItsErrorAndEndsItsThreadOnly) {
    dh::rt::RecordingMessageSink sink;
    dh::rt::ScopedMessageSink scoped(sink);
    ProcedureRunner runner;
    std::atomic<int> ended{0};
    runner.onEnd = [&](int) { ++ended; };
    EXPECT_EQ(runner.start("hosttest", "Nema"), 0);
    EXPECT_GT(runner.start("hosttest", "ProcFails"), 1);
    EXPECT_GT(runner.start("HOSTTEST", "procok"), 1);
    runner.joinAll();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(runner.running(), 0);
    ASSERT_EQ(sink.count(), 1u);
    const auto m = sink.last();
    EXPECT_EQ(m.icon, dh::rt::Icon::Stop);
    EXPECT_NE(m.text.find("ProcFails"), std::string::npos);
    EXPECT_NE(m.text.find("tabela ne postoji"), std::string::npos);
}
