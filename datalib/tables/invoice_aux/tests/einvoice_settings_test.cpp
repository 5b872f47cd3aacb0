// The secrets of the e-invoice settings: stored enciphered under a key kept
// outside the database, read back whole, older unprotected values read as
// they stand, and nothing revealed without the right key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "datalib/tables/invoice_aux/einvoices.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;
using dh::invoice_aux::ProtectSecret;
using dh::invoice_aux::RevealSecret;

namespace {

namespace fs = std::filesystem;

// A key file of the test's own in a fresh folder.
class EinvoiceSettingsTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        dir = fs::temp_directory_path() / ("dh-secrets-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        useKey("secrets.key");
    }
    void TearDown() override {
        unsetenv("DH_SECRETS_KEY_FILE");
        fs::remove_all(dir);
        TablesTest::TearDown();
    }
    void useKey(const char* name) { setenv("DH_SECRETS_KEY_FILE", (dir / name).c_str(), 1); }
    fs::path dir;
};

}  // namespace

TEST_F(EinvoiceSettingsTest, SecretsAreStoredEncipheredAndReadBackWhole) {
    const std::string password = "Lozinka-čćž 42";
    const std::string stored = ProtectSecret(password);
    EXPECT_EQ(stored.rfind("ENC1:", 0), 0u);
    EXPECT_EQ(stored.find("Lozinka"), std::string::npos);
    EXPECT_NE(ProtectSecret(password), stored) << "every value gets a nonce of its own";
    EXPECT_TRUE(fs::exists(dir / "secrets.key"));
    EXPECT_EQ((fs::status(dir / "secrets.key").permissions() & (fs::perms::group_all | fs::perms::others_all)),
              fs::perms::none);

    // Through the table: the stored text fits the column and comes back whole.
    ASSERT_EQ(ACCESS_ERACUN_SET->Open(), LevelOk);
    const std::string key = ProtectSecret(std::string(49, 'k'));
    ASSERT_EQ(insertInto(ACCESS_ERACUN_SET, [&] {
                  ER.ID = "X";
                  ER.USERNAME = "firma";
                  ER.PASSWORD = stored;
                  ER.APIKLJUC = key;
              }),
              LevelOk) << lastText();
    ER.clear();
    ER.ID = "X";
    ASSERT_EQ(ACCESS_ERACUN_SET->Fetch(ER.PO_ID), LevelOk);
    EXPECT_EQ(RevealSecret(ER.PASSWORD.clipped()), password);
    EXPECT_EQ(RevealSecret(ER.APIKLJUC.clipped()), std::string(49, 'k'));
    ACCESS_ERACUN_SET->Close();
}

TEST_F(EinvoiceSettingsTest, OlderPlainValuesAreReadAsTheyStand) {
    const std::pair<const char*, const char*> cases[] = {{"staraLozinka", "staraLozinka"}, {"", ""}};
    for (const auto& [stored, plain] : cases) EXPECT_EQ(RevealSecret(stored), plain) << stored;
    EXPECT_EQ(ProtectSecret(""), "");
    EXPECT_FALSE(fs::exists(dir / "secrets.key")) << "no key is made while nothing is protected";
}

TEST_F(EinvoiceSettingsTest, NothingIsRevealedWithoutTheRightKey) {
    const std::string stored = ProtectSecret("tajna");
    useKey("other.key");
    EXPECT_EQ(RevealSecret(stored), std::nullopt) << "no key file";
    ProtectSecret("x");  // makes the other key
    EXPECT_EQ(RevealSecret(stored), std::nullopt) << "another key";
    useKey("secrets.key");
    EXPECT_EQ(RevealSecret(stored), "tajna");
    std::string damaged = stored;
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_EQ(RevealSecret(damaged), std::nullopt);
    EXPECT_EQ(RevealSecret("ENC1:not base64!"), std::nullopt);
}
