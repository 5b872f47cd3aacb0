// The users of an installation: the embedded engine's user store (first user,
// passwords, names without regard to case, nothing readable in its file),
// and on the engine of the test run the list of company-year databases, the
// administrator question and the password change.
#include "platform/db/users.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/db/postgres_engine.h"
#include "platform/db/sqlite_engine.h"
#include "platform/testing/testdb.h"

namespace fs = std::filesystem;
using dh::db::DbError;
using dh::db::UserStore;

namespace {

// A store in a folder of its own, removed at the end.
class UserStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("dh_users_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        store = std::make_unique<UserStore>(folder.string());
    }
    void TearDown() override {
        store.reset();
        fs::remove_all(folder);
    }
    // The code of the DbError a call throws ("" when it throws none).
    template <class F>
    static std::pair<std::string, std::string> refusal(F f) {
        try {
            f();
        } catch (const DbError& e) {
            return {e.code, e.message};
        }
        return {};
    }
    // Every byte of the store's files (the database and its write-ahead log).
    std::string fileBytes() const {
        std::string all;
        for (const auto& e : fs::directory_iterator(folder)) {
            std::ifstream f(e.path(), std::ios::binary);
            std::stringstream s;
            s << f.rdbuf();
            all += s.str();
        }
        return all;
    }
    fs::path folder;
    std::unique_ptr<UserStore> store;
};

}  // namespace

TEST_F(UserStoreTest, FirstSignInMakesTheFirstUserAnAdministrator) {
    EXPECT_FALSE(UserStore::hasUsers(folder.string()));
    EXPECT_TRUE(fs::exists(UserStore::pathIn(folder.string())));
    const auto first = store->signIn("Ana", "prva-lozinka");
    EXPECT_TRUE(first.firstUser);
    EXPECT_TRUE(first.administrator);
    EXPECT_TRUE(UserStore::hasUsers(folder.string()));
    EXPECT_TRUE(store->isAdministrator("ana"));

    // The next sign-in checks against it and makes nobody new.
    const auto again = store->signIn("Ana", "prva-lozinka");
    EXPECT_FALSE(again.firstUser);
    EXPECT_TRUE(again.administrator);
    EXPECT_EQ(refusal([&] { store->signIn("Bojan", "bilo-koja"); }).first, "28000");
    EXPECT_EQ(store->count(), 1);
}

TEST_F(UserStoreTest, FirstUserNeedsNameAndPassword) {
    EXPECT_EQ(refusal([&] { store->signIn("Ana", ""); }).first, "28000");
    EXPECT_EQ(refusal([&] { store->signIn("   ", "lozinka"); }).first, "28000");
    EXPECT_EQ(store->count(), 0);
    EXPECT_FALSE(UserStore::hasUsers(folder.string()));
}

TEST_F(UserStoreTest, WrongPasswordAndUnknownUserAnswerAlike) {
    store->signIn("Ana", "tajna-1");
    store->addUser("Mika", "tajna-2", false);
    const struct {
        const char* name;
        const char* password;
    } refused[] = {
        {"Ana", "tajna-2"},      // another user's password
        {"Ana", "Tajna-1"},      // passwords keep their case
        {"Ana", "tajna-1 "},     // and their blanks
        {"Ana", ""},
        {"Nepoznat", "tajna-1"}, // no such user
    };
    for (const auto& c : refused) {
        const auto [code, message] = refusal([&] { store->signIn(c.name, c.password); });
        EXPECT_EQ(code, "28000") << c.name << "/" << c.password;
        EXPECT_EQ(message, dh::db::kWrongLogin) << c.name << "/" << c.password;
    }
    EXPECT_FALSE(store->signIn("Mika", "tajna-2").administrator);
    EXPECT_TRUE(store->signIn("Ana", "tajna-1").administrator);
}

TEST_F(UserStoreTest, NamesCompareWithoutRegardToCase) {
    store->signIn("Čedomir", "lozinka-c");
    const std::pair<const char*, const char*> users[] = {
        {"Đorđe", "ĐORĐE"}, {"šćepan", "ŠĆEPAN"}, {"Žika Ljubić", "žIKA LJUBIĆ"}, {"Пера", "ПЕРА"}};
    for (const auto& [name, other] : users) {
        store->addUser(name, std::string("l-") + name, false);
        EXPECT_NO_THROW(store->signIn(other, std::string("l-") + name)) << other;
        try {
            store->addUser(other, "druga", true);
            ADD_FAILURE() << other << " was added beside " << name;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.isDuplicateKey()) << e.what();
        }
    }
    EXPECT_TRUE(store->signIn("čEDOMIR", "lozinka-c").administrator);
    EXPECT_TRUE(store->signIn("  ČEDOMIR ", "lozinka-c").administrator);  // blanks around a name do not count
    EXPECT_FALSE(store->isAdministrator("ĐORĐE"));
    EXPECT_EQ(store->count(), 5);
}

TEST_F(UserStoreTest, AddedUsersNeedNameAndPasswordAndAreAdministratorsOnlyWhenSaid) {
    store->signIn("Ana", "tajna-1");
    store->addUser("Mika", "m", false);
    store->addUser("Zoran", "z", true);
    EXPECT_FALSE(store->isAdministrator("Mika"));
    EXPECT_TRUE(store->isAdministrator("zoran"));
    EXPECT_FALSE(store->isAdministrator("Nepoznat"));
    EXPECT_EQ(refusal([&] { store->addUser("", "x", false); }).first, "22023");
    EXPECT_EQ(refusal([&] { store->addUser("Novi", "", false); }).first, "22023");
    EXPECT_EQ(store->count(), 3);
}

TEST_F(UserStoreTest, PasswordChangeChecksTheOldOne) {
    store->signIn("Ana", "stara");
    // A wrong old password or an empty new one changes nothing.
    EXPECT_EQ(refusal([&] { store->changePassword("Ana", "pogresna", "nova"); }).second, dh::db::kWrongLogin);
    EXPECT_EQ(refusal([&] { store->changePassword("Nepoznat", "stara", "nova"); }).second, dh::db::kWrongLogin);
    EXPECT_EQ(refusal([&] { store->changePassword("Ana", "stara", ""); }).first, "22023");
    EXPECT_NO_THROW(store->signIn("Ana", "stara"));

    store->changePassword("ANA", "stara", "nova");
    EXPECT_EQ(refusal([&] { store->signIn("Ana", "stara"); }).second, dh::db::kWrongLogin);
    EXPECT_TRUE(store->signIn("Ana", "nova").administrator);
    // Another store on the same file sees the change.
    UserStore other(folder.string());
    EXPECT_NO_THROW(other.signIn("ana", "nova"));
}

TEST_F(UserStoreTest, FileNeverHoldsThePasswordsAndEqualPasswordsHashApart) {
    const std::string passwords[] = {"Prva-Lozinka-7781", "Druga-Lozinka-9912", "Nova-Lozinka-5523"};
    store->signIn("Ana", passwords[0]);
    store->addUser("Mika", passwords[1], false);
    store->addUser("Laza", passwords[1], false);
    store->changePassword("Ana", passwords[0], passwords[2]);
    const std::string bytes = fileBytes();
    EXPECT_NE(bytes.find("Laza"), std::string::npos) << "the files were not read";
    for (const auto& p : passwords) EXPECT_EQ(bytes.find(p), std::string::npos) << p;

    // A random salt per password: one password, two different hashes.
    auto c = dh::db::sqlite::connect(dh::db::OwnerString::parse(
        "sqlite," + (folder / "users").string() + ",,"));
    auto cur = c->query("SELECT salt, hash, iterations FROM users WHERE name_key IN ('mika', 'laza')");
    std::vector<dh::db::Blob> salts, hashes;
    while (cur->next()) {
        salts.push_back(std::get<dh::db::Blob>(cur->value(0)));
        hashes.push_back(std::get<dh::db::Blob>(cur->value(1)));
        EXPECT_GE(std::get<int64_t>(cur->value(2)), 100000);
    }
    ASSERT_EQ(salts.size(), 2u);
    EXPECT_EQ(salts[0].size(), 16u);
    EXPECT_NE(salts[0], salts[1]);
    EXPECT_NE(hashes[0], hashes[1]);
}

// ---- on the engine of the test run ----

TEST(EngineUsers, ListsTheCompanyYearDatabases) {
    const std::string a = dh::testing::freshDatabase(2024);
    const std::string b = dh::testing::otherYear(a, 2025);
    const auto owner = dh::db::OwnerString::parse(a);
    if (dh::testing::engine() == dh::db::EngineKind::SQLite) {
        UserStore store;  // the data folder's store is no company-year database
        std::ofstream(fs::path(dh::db::dataFolder()) / "beleske_20x4.sqlite") << "";
    }
    const auto names = dh::db::listDatabases(owner);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const std::string& o : {a, b}) {
        const std::string name = dh::db::OwnerString::parse(o).database;
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    for (const auto& n : names) EXPECT_TRUE(dh::db::isCompanyYearName(n)) << n;
    dh::testing::dropTestDatabase(b);
    const auto after = dh::db::listDatabases(owner);
    EXPECT_EQ(std::find(after.begin(), after.end(), dh::db::OwnerString::parse(b).database), after.end());
}

TEST(EngineUsers, CompanyYearNames) {
    const std::pair<const char*, bool> cases[] = {
        {"preduzece_2021", true}, {"Firma_2_2024", true}, {"a_1999", true}, {"_2024", false},
        {"users", false},         {"firma_24", false},   {"firma-x_2024", false}, {"firma_20245", false},
        {"firma_2024a", false},   {"čačak_2024", false}};
    for (const auto& [name, yes] : cases) EXPECT_EQ(dh::db::isCompanyYearName(name), yes) << name;
}

TEST(EngineUsers, AdministratorAndPasswordChange) {
    const auto owner = dh::db::OwnerString::parse(dh::testing::freshDatabase(2024));
    if (dh::testing::engine() == dh::db::EngineKind::SQLite) {
        UserStore store;
        store.signIn("admin_" + std::to_string(::getpid()), "a-lozinka");
        store.addUser("radnik", "r-stara", false);
        dh::db::OwnerString o = owner;
        o.user = "admin_" + std::to_string(::getpid());
        EXPECT_TRUE(dh::db::isAdministrator(o));
        o.user = "RADNIK";
        EXPECT_FALSE(dh::db::isAdministrator(o));
        o.password = "pogresna";
        EXPECT_THROW(dh::db::changePassword(o, "r-nova"), DbError);
        o.password = "r-stara";
        dh::db::changePassword(o, "r-nova");
        EXPECT_NO_THROW(store.signIn("radnik", "r-nova"));
        EXPECT_THROW(store.signIn("radnik", "r-stara"), DbError);
        return;
    }
    // PostgreSQL: the test's login administers the installation; a plain role
    // does not, and changes its own password, which the server keeps only as
    // a salted verifier.
    EXPECT_TRUE(dh::db::isAdministrator(owner));
    auto admin = dh::db::connect(owner);
    const std::string role = "dh_user_" + std::to_string(::getpid());
    admin->executeScript("DROP ROLE IF EXISTS " + role + "; CREATE ROLE " + role + " LOGIN PASSWORD 'r-stara'");
    dh::db::OwnerString o = owner;
    o.user = role;
    o.password = "r-stara";
    try {
        EXPECT_FALSE(dh::db::isAdministrator(o));
        EXPECT_THROW(dh::db::changePassword(o, ""), DbError);
        dh::db::changePassword(o, "r-nova'; DROP ROLE " + role + "; --");
        auto cur = admin->query("SELECT rolpassword FROM pg_authid WHERE rolname = ?", {role});
        ASSERT_TRUE(cur->next()) << "the role is still there";
        const std::string stored = std::get<std::string>(cur->value(0));
        EXPECT_EQ(stored.find("r-nova"), std::string::npos);
        EXPECT_EQ(stored.rfind("SCRAM-SHA-256$", 0), 0u) << stored.substr(0, 14);
    } catch (...) {
        admin->executeScript("DROP ROLE IF EXISTS " + role);
        throw;
    }
    admin->executeScript("DROP ROLE IF EXISTS " + role);
}
