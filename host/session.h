// The host's session: login, the choice of company and business year, the
// shared globals it sets before any library runs, the first start on a fresh
// machine, and the procedures it runs in threads of their own. No window is
// drawn here: the Qt front end asks the questions and calls these functions.
//
// Settings live in the host's login settings file ".\LOGIN_CORBELO.INI" in the
// working folder: the last engine, server, database, user, company and year
// (section [Login]; the password is never written), the identity of every
// company (section [Company <base>], one key per identity global, e.g.
// NAZIVFIRME=...), and the options string (section [Host], key OP_SISTEM, which may stand in
// double quotes to keep its leading blanks: OP_SISTEM="       X").
//
// A company-year database is named "<base>_<year>" (as MSBASE holds it): a
// file <folder>/<base>_<year>.sqlite on the embedded engine, a schema of the
// installation database on PostgreSQL.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rt/ini.h"
#include "platform/rt/threads.h"

namespace dh::host {

enum class Engine { Embedded, Server };

// What the login window asks. Only the password is never stored.
struct Login {
    Engine engine = Engine::Embedded;
    // PostgreSQL: "host[:port]"; unused on the embedded engine.
    std::string server;
    // PostgreSQL: the installation's database ("datahall" when empty);
    // embedded: the folder of the database files (the data folder when empty).
    std::string database;
    std::string user;
    std::string password;
};

// A failed login or a database that cannot be opened: the text says why
// (the engine's own message where there is one).
struct LoginError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One company-year database found on the engine.
struct CompanyYear {
    std::string base;  // "preduzece"
    std::string name;  // the company's name from the settings, else the base
    int year = 0;
    std::string database() const { return base + "_" + std::to_string(year); }
};

// What the login found: whether the user administers the installation and
// which company-year databases exist.
struct LoginResult {
    bool administrator = false;
    // Embedded engine: the installation had no users, and the name and
    // password of this login became its first user, an administrator.
    bool firstUser = false;
    std::vector<CompanyYear> companies;  // by base, then year
};

// The host's settings file. The caller keeps the manager alive.
class Settings {
public:
    explicit Settings(dh::rt::IniManager& ini) : ini_(ini) {}
    // True when no login has ever been saved and the data folder's
    // installation has no users yet (a fresh machine).
    bool firstStart() const;
    // The last login (without password) and the last company and year.
    Login lastLogin() const;
    std::string lastCompany() const;
    int lastYear() const;
    void saveLogin(const Login& login, const std::string& base, int year);
    // The company's name (NAZIVFIRME of its section), "" when unknown.
    std::string companyName(const std::string& base) const;
    void saveCompanyName(const std::string& base, const std::string& name);
    dh::rt::IniManager& ini() { return ini_; }
    const dh::rt::IniManager& ini() const { return ini_; }

private:
    dh::rt::IniManager& ini_;
};

// The login file's name, handed to IniManager::Init.
inline constexpr const char* kSettingsFile = ".\\LOGIN_CORBELO.INI";

// The operating-system user name and the workstation name.
std::string systemUserName();
std::string workstationName();

// Checks the login against the engine and lists the company-year databases.
// Embedded: the folder must exist (or be creatable); the user and password
// are checked against the installation's users (the file "users.sqlite" in
// that folder; see platform/db/users.h), whose administrator flag tells
// the administrator. While the installation has no users, the name and
// password typed become its first user, an administrator. A wrong password
// and an unknown user are refused alike. The folder becomes the data folder.
// PostgreSQL: the server checks user and password; administrators are the
// superusers, the roles that may create roles and the owner of the
// installation database. Throws LoginError with the reason.
LoginResult login(const Login& login, const Settings& settings);

// The base name made from a company's name: lower-case ASCII letters, digits
// and underscores (Serbian letters lose their marks, đ becomes dj); "firma"
// when nothing is left.
std::string baseNameFor(const std::string& companyName);

// The owner string of a company-year database for a login:
// "server,database,user,password". Throws LoginError when a part holds a
// comma (it would shift the parts) or the whole does not fit CON.
std::string ownerString(const Login& login, const std::string& database);

// Opens the company-year database (creating it first when `create` is true
// and it is missing), then sets every shared global the host sets: company
// identity, options string, restricted-user and administrator flags, year,
// working period, database name, connection string, user and workstation
// names, and the names of the user's rights tables. Throws LoginError when
// the database cannot be opened; the globals are then unchanged.
void openCompany(const Login& login, const CompanyYear& company, bool administrator, Settings& settings,
                 bool create = false);

// The first start: creates the embedded company-year database of a new
// company and opens it as above, logged in as the system user, and saves
// the login so that the next start asks the usual questions (where the first
// login makes the first user). Refused once the data folder's installation
// has users: they log in. Returns the login used.
Login firstStart(const std::string& companyName, int year, Settings& settings);

// The procedures started from the menu, each in a thread of its own. A
// procedure that throws has its error shown as a message box (through the
// runtime's message sink) and ends its thread only.
class ProcedureRunner {
public:
    ~ProcedureRunner();
    // Starts the exported procedure of that library in a new thread; returns
    // the thread's number, 0 when no such procedure is registered.
    int start(const std::string& library, const std::string& procedure);
    // Procedures still running.
    int running() const;
    // Waits for every started procedure to end.
    void joinAll();
    // Told, in the procedure's thread, the thread's number when a procedure
    // has ended (also after an error). Set before the first start.
    std::function<void(int thread)> onEnd;

private:
    struct Run;
    mutable std::mutex m_;
    std::vector<std::shared_ptr<Run>> runs_;
};

// The text shown when a procedure ends with an error.
std::string procedureErrorText(const std::string& procedure, const std::string& what);

}  // namespace dh::host
