// The parts of the engine interface that do not depend on the engine: errors,
// owner strings, the choice of engine and the per-thread connections.
#include "platform/db/engine.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/db/postgres_engine.h"
#include "platform/db/sqlite_engine.h"
#include "platform/rt/paths.h"

namespace dh::db {

namespace {

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\0')) s.remove_suffix(1);
    return std::string(s);
}

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string whatText(const std::string& code, const std::string& message) {
    return code.empty() ? message : code + ": " + message;
}

}  // namespace

DbError::DbError(std::string code_, std::string message_, std::string sql_, std::string engineCode_)
    : std::runtime_error(whatText(code_, message_)),
      code(std::move(code_)),
      message(std::move(message_)),
      sql(std::move(sql_)),
      engineCode(std::move(engineCode_)) {}

bool DbError::isDuplicateKey() const {
    if (code != "23000") return false;
    // PostgreSQL unique_violation; SQLite SQLITE_CONSTRAINT_UNIQUE / _PRIMARYKEY.
    return engineCode.empty() || engineCode == "23505" || engineCode == "2067" || engineCode == "1555";
}

bool DbError::isLockTimeout() const {
    return code == "HYT00" || code == "55P03" || code == "40P01";
}

bool DbError::isMissingTable() const {
    return code == "42S02" || code == "42P01" || code == "3F000";
}

void refuseNulText(const Params& params, std::string_view sql) {
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string* s = std::get_if<std::string>(&params[i]);
        if (s && s->find('\0') != std::string::npos)
            throw DbError("22021",
                          "the text value of parameter " + std::to_string(i + 1) +
                              " holds a NUL character, which cannot be stored",
                          std::string(sql));
    }
}

OwnerString OwnerString::parse(std::string_view text) {
    // Trailing blanks are the padding of the fixed-width global, not part of
    // the password; the password is everything after the third comma.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    OwnerString o;
    std::string* parts[3] = {&o.server, &o.database, &o.user};
    for (int i = 0; i < 3; ++i) {
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            *parts[i] = trimmed(text);
            return o;
        }
        *parts[i] = trimmed(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    o.password = std::string(text);
    return o;
}

EngineKind OwnerString::engine() const {
    const std::string s = lowerAscii(server);
    if (s.empty() || s == "(local)" || s == "sqlite") return EngineKind::SQLite;
    return EngineKind::Postgres;
}

std::unique_ptr<Connection> connect(const OwnerString& owner) {
    if (owner.engine() == EngineKind::SQLite) return sqlite::connect(owner);
    return postgres::connect(owner);
}

void createDatabase(const OwnerString& owner) {
    if (owner.engine() == EngineKind::SQLite)
        sqlite::createDatabase(owner);
    else
        postgres::createDatabase(owner);
}

bool databaseExists(const OwnerString& owner) {
    return owner.engine() == EngineKind::SQLite ? sqlite::databaseExists(owner) : postgres::databaseExists(owner);
}

void dropDatabase(const OwnerString& owner) {
    if (owner.engine() == EngineKind::SQLite)
        sqlite::dropDatabase(owner);
    else
        postgres::dropDatabase(owner);
}

std::vector<std::string> listDatabases(const OwnerString& owner) {
    return owner.engine() == EngineKind::SQLite ? sqlite::listDatabases(dataFolder()) : postgres::listDatabases(owner);
}

bool isCompanyYearName(std::string_view name) {
    if (name.size() < 6 || name[name.size() - 5] != '_') return false;
    for (size_t i = name.size() - 4; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    for (size_t i = 0; i + 5 < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

// ---- data folder ----

namespace {
std::mutex folderMutex;
std::string folderSetting;
}  // namespace

void setDataFolder(const std::string& folder) {
    std::lock_guard lock(folderMutex);
    folderSetting = folder;
}

std::string dataFolder() {
    {
        std::lock_guard lock(folderMutex);
        if (!folderSetting.empty()) return folderSetting;
    }
    if (const char* env = std::getenv("DH_DATA_DIR"); env && *env) return env;
    return (dh::rt::baseDir() / "data").string();
}

// ---- the running thread's connections ----

namespace {

// Closes the thread's connections when the thread ends.
struct ThreadConnections {
    std::map<std::string, std::unique_ptr<Connection>> byOwner;
};
thread_local ThreadConnections threadConnections;

}  // namespace

Connection& threadConnection(const std::string& ownerText) {
    std::string key(ownerText);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\0')) key.pop_back();
    auto& map = threadConnections.byOwner;
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, connect(OwnerString::parse(key))).first;
    return *it->second;
}

void closeThreadConnections() {
    threadConnections.byOwner.clear();
}

}  // namespace dh::db
