// The users of an installation. See users.h.
#include "platform/db/users.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <filesystem>

#include "platform/db/postgres_engine.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"
#include "platform/db/sqlite_engine.h"

namespace dh::db {

namespace fs = std::filesystem;

namespace {

// PBKDF2-HMAC-SHA256 rounds for a new password hash. Each row keeps the
// count it was made with, so raising this leaves older hashes valid.
constexpr int kIterations = 210000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
// How long a writer waits for another one.
constexpr int kWaitMs = 10000;

std::string trimmedName(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

Blob pbkdf2(const std::string& password, const Blob& salt, int iterations) {
    Blob out(kHashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(out.size()),
                          out.data()) != 1)
        throw DbError("HY000", "the password hash could not be computed");
    return out;
}

struct Hash {
    Blob salt, hash;
    int iterations = kIterations;
};

Hash newHash(const std::string& password) {
    Hash h;
    h.salt.resize(kSaltBytes);
    if (RAND_bytes(h.salt.data(), static_cast<int>(h.salt.size())) != 1)
        throw DbError("HY000", "no random salt could be made");
    h.hash = pbkdf2(password, h.salt, h.iterations);
    return h;
}

[[noreturn]] void wrongLogin() { throw DbError("28000", kWrongLogin); }

// One user's row.
struct Row {
    bool found = false;
    bool administrator = false;
    Hash hash;
};

Row findRow(Connection& c, const std::string& key) {
    Row r;
    auto cur = c.query("SELECT salt, hash, iterations, administrator FROM users WHERE name_key = ?", {key});
    if (!cur->next()) return r;
    r.found = true;
    const SqlValue salt = cur->value(0);
    if (auto* b = std::get_if<Blob>(&salt)) r.hash.salt = *b;
    const SqlValue hash = cur->value(1);
    if (auto* b = std::get_if<Blob>(&hash)) r.hash.hash = *b;
    const SqlValue it = cur->value(2);
    r.hash.iterations = std::holds_alternative<int64_t>(it) ? static_cast<int>(std::get<int64_t>(it)) : kIterations;
    const SqlValue admin = cur->value(3);
    r.administrator = std::holds_alternative<int64_t>(admin) && std::get<int64_t>(admin) != 0;
    return r;
}

// True when the password matches the row; compares in constant time.
bool matches(const Row& r, const std::string& password) {
    if (r.hash.hash.size() != kHashBytes || r.hash.iterations < 1) return false;
    const Blob h = pbkdf2(password, r.hash.salt, r.hash.iterations);
    return CRYPTO_memcmp(h.data(), r.hash.hash.data(), kHashBytes) == 0;
}

// The row of a user whose password checks out; kWrongLogin otherwise. An
// unknown name costs the same hashing as a known one.
Row checkedRow(Connection& c, const std::string& name, const std::string& password) {
    const std::string n = trimmedName(name);
    if (n.empty()) wrongLogin();
    const Row r = findRow(c, rt::lower(n));
    if (!r.found) {
        static const Blob dummySalt(kSaltBytes, 0x5a);
        pbkdf2(password, dummySalt, kIterations);
        wrongLogin();
    }
    if (!matches(r, password)) wrongLogin();
    return r;
}

OwnerString storeOwner(const std::string& folder) {
    OwnerString o;
    o.server = "sqlite";
    // A path (it holds a slash), so the engine takes it as it stands.
    const fs::path dir = folder.empty() ? fs::path(dataFolder()) : fs::path(folder);
    o.database = (dir / fs::path(UserStore::kFileName).stem()).string();
    if (o.database.find('/') == std::string::npos) o.database = "./" + o.database;
    return o;
}

void insertUser(Connection& c, const std::string& name, const Hash& h, bool administrator) {
    try {
        c.execute("INSERT INTO users (name, name_key, salt, hash, iterations, administrator) VALUES (?, ?, ?, ?, ?, ?)",
                  {name, rt::lower(name), h.salt, h.hash, static_cast<int64_t>(h.iterations),
                   static_cast<int64_t>(administrator ? 1 : 0)});
    } catch (const DbError& e) {
        if (e.isDuplicateKey()) throw DbError(e.code, "Korisnik " + name + " već postoji.", {}, e.engineCode);
        throw;
    }
}

}  // namespace

UserStore::UserStore(const std::string& folder) {
    const OwnerString o = storeOwner(folder);
    if (!sqlite::databaseExists(o)) sqlite::createDatabase(o);
    conn_ = sqlite::connect(o);
    conn_->executeScript(
        "CREATE TABLE IF NOT EXISTS users ("
        "name TEXT NOT NULL, "
        "name_key TEXT NOT NULL UNIQUE, "
        "salt BLOB NOT NULL, "
        "hash BLOB NOT NULL, "
        "iterations INTEGER NOT NULL, "
        "administrator INTEGER NOT NULL DEFAULT 0)");
}

UserStore::~UserStore() = default;

std::string UserStore::pathIn(const std::string& folder) { return sqlite::databasePath(storeOwner(folder)); }

bool UserStore::hasUsers(const std::string& folder) {
    const OwnerString o = storeOwner(folder);
    if (!sqlite::databaseExists(o)) return false;
    auto c = sqlite::connect(o);
    if (!c->tableExists("users")) return false;
    auto cur = c->query("SELECT 1 FROM users LIMIT 1");
    return cur->next();
}

int UserStore::count() {
    auto cur = conn_->query("SELECT count(*) FROM users");
    cur->next();
    return static_cast<int>(std::get<int64_t>(cur->value(0)));
}

UserStore::SignIn UserStore::signIn(const std::string& name, const std::string& password) {
    const std::string n = trimmedName(name);
    if (n.empty()) throw DbError("28000", "Unesite korisničko ime.");
    if (count() == 0) {
        if (password.empty()) throw DbError("28000", "Unesite lozinku: ona postaje lozinka prvog korisnika.");
        const Hash h = newHash(password);
        conn_->begin(kWaitMs);
        bool made = false;
        try {
            if (count() == 0) {
                insertUser(*conn_, n, h, true);
                made = true;
            }
            conn_->commit();
        } catch (...) {
            conn_->rollback();
            throw;
        }
        if (made) return {true, true};
    }
    const Row r = checkedRow(*conn_, n, password);
    return {r.administrator, false};
}

void UserStore::addUser(const std::string& name, const std::string& password, bool administrator) {
    const std::string n = trimmedName(name);
    if (n.empty()) throw DbError("22023", "Unesite korisničko ime.");
    if (password.empty()) throw DbError("22023", "Unesite lozinku.");
    insertUser(*conn_, n, newHash(password), administrator);
}

void UserStore::changePassword(const std::string& name, const std::string& oldPassword,
                               const std::string& newPassword) {
    if (newPassword.empty()) throw DbError("22023", "Unesite novu lozinku.");
    checkedRow(*conn_, name, oldPassword);
    const Hash h = newHash(newPassword);
    conn_->execute("UPDATE users SET salt = ?, hash = ?, iterations = ? WHERE name_key = ?",
                   {h.salt, h.hash, static_cast<int64_t>(h.iterations), rt::lower(trimmedName(name))});
}

bool UserStore::isAdministrator(const std::string& name) {
    const std::string n = trimmedName(name);
    return !n.empty() && findRow(*conn_, rt::lower(n)).administrator;
}

bool isAdministrator(const OwnerString& owner) {
    if (owner.engine() == EngineKind::Postgres) return postgres::isAdministrator(owner);
    if (!UserStore::hasUsers()) return false;
    return UserStore().isAdministrator(owner.user);
}

void changePassword(const OwnerString& owner, const std::string& newPassword) {
    if (owner.engine() == EngineKind::Postgres) return postgres::changePassword(owner, newPassword);
    UserStore().changePassword(owner.user, owner.password, newPassword);
}

}  // namespace dh::db
