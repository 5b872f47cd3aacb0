// The host's session. See session.h.
#include "host/session.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "platform/db/engine.h"
#include "platform/db/users.h"
#include "platform/rt/date.h"
#include "platform/rt/errors.h"

namespace fs = std::filesystem;

namespace dh::host {

namespace {

constexpr const char* kLogin = "Login";
constexpr const char* kHost = "Host";
constexpr const char* kDefaultInstallation = "datahall";

std::string companySection(const std::string& base) { return "Company " + base; }

// The company identity globals, stored under their own names in the
// company's section.
const std::vector<dh::datalib::TextGlobal*>& identityGlobals() {
    static const std::vector<dh::datalib::TextGlobal*> g{
        &NAZIVFIRME, &ADRESA, &MESTO,    &PTT,      &OPSTINA,  &PIB,      &EPPDV,    &DELATNOST,
        &REGBROJ,    &MATBROJ, &TELEFON, &ZIRORAC1, &ZIRORAC2, &ODG_LICE, &APR,      &BUDZET,
        &MONITOR,    &PRINTER};
    return g;
}

bool isBaseYear(const std::string& name, std::string& base, int& year) {
    static const std::regex re("^([a-z0-9_]+)_([0-9]{4})$");
    std::smatch m;
    if (!std::regex_match(name, m, re)) return false;
    base = m[1];
    year = std::stoi(m[2]);
    return true;
}

std::string installationFolder(const Login& l) {
    return l.database.empty() ? dh::db::dataFolder() : l.database;
}

// PostgreSQL server part of an owner string: "host[:port]/dbname".
std::string serverPart(const Login& l) {
    const std::string db = l.database.empty() ? kDefaultInstallation : l.database;
    return l.server + "/" + db;
}

// True when the data folder's user store has users (or cannot be read, which
// must not open the installation without a password either).
bool installationHasUsers() {
    try {
        return dh::db::UserStore::hasUsers(dh::db::dataFolder());
    } catch (const std::exception&) {
        return true;
    }
}

std::string sanitizedName(const std::string& s) {
    std::string r;
    for (unsigned char c : s) {
        if (c >= 'A' && c <= 'Z') r += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') r += static_cast<char>(c);
        else r += '_';
    }
    return r;
}

}  // namespace

// ---- settings ----

bool Settings::firstStart() const {
    // A new working folder beside an installation that has users already
    // logs in like any other start.
    return !ini_.TryFetch(kLogin, "Engine").has_value() && !installationHasUsers();
}

Login Settings::lastLogin() const {
    Login l;
    l.engine = ini_.Fetch(kLogin, "Engine") == "postgres" ? Engine::Server : Engine::Embedded;
    l.server = ini_.Fetch(kLogin, "Server");
    l.database = ini_.Fetch(kLogin, "Database");
    l.user = ini_.Fetch(kLogin, "User");
    return l;
}

std::string Settings::lastCompany() const { return ini_.Fetch(kLogin, "Company"); }
int Settings::lastYear() const { return static_cast<int>(ini_.FetchNumber(kLogin, "Year", 0)); }

void Settings::saveLogin(const Login& l, const std::string& base, int year) {
    ini_.Update(kLogin, "Engine", l.engine == Engine::Server ? "postgres" : "embedded");
    ini_.Update(kLogin, "Server", l.server);
    ini_.Update(kLogin, "Database", l.database);
    ini_.Update(kLogin, "User", l.user);
    ini_.Update(kLogin, "Company", base);
    ini_.UpdateNumber(kLogin, "Year", year);
}

std::string Settings::companyName(const std::string& base) const {
    return ini_.Fetch(companySection(base), "NAZIVFIRME");
}

void Settings::saveCompanyName(const std::string& base, const std::string& name) {
    ini_.Update(companySection(base), "NAZIVFIRME", name);
}

// ---- names ----

std::string systemUserName() {
    if (const char* u = std::getenv("USER"); u && *u) return u;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    return "user";
}

std::string workstationName() {
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) == 0 && buf[0]) return buf;
    return "localhost";
}

std::string baseNameFor(const std::string& companyName) {
    static const std::map<std::string, std::string> letters{
        {"č", "c"}, {"ć", "c"}, {"š", "s"}, {"ž", "z"}, {"đ", "dj"},
        {"Č", "c"}, {"Ć", "c"}, {"Š", "s"}, {"Ž", "z"}, {"Đ", "dj"}};
    std::string out;
    for (size_t i = 0; i < companyName.size();) {
        const unsigned char c = companyName[i];
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
            else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += static_cast<char>(c);
            else if (!out.empty() && out.back() != '_') out += '_';
            ++i;
            continue;
        }
        const size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const auto it = letters.find(companyName.substr(i, len));
        if (it != letters.end()) out += it->second;
        i += len;
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    if (out.size() > 29) out.resize(29);  // MSBASE holds 35: base, "_" and the year
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "firma" : out;
}

std::string ownerString(const Login& l, const std::string& database) {
    const std::string server = l.engine == Engine::Server ? serverPart(l) : std::string();
    for (const std::string* part : {&server, &database, &l.user})
        if (part->find(',') != std::string::npos)
            throw LoginError("Zarez nije dozvoljen u imenu servera, baze ili korisnika.");
    const std::string owner = server + "," + database + "," + l.user + "," + l.password;
    if (owner.size() > CON.width()) throw LoginError("Podaci za prijavu su predugački.");
    return owner;
}

// ---- login ----

LoginResult login(const Login& l, const Settings& settings) {
    if (l.user.empty()) throw LoginError("Unesite korisničko ime.");
    LoginResult result;
    std::vector<std::string> names;
    try {
        if (l.engine == Engine::Embedded) {
            const fs::path folder = installationFolder(l);
            std::error_code ec;
            fs::create_directories(folder, ec);
            if (!fs::is_directory(folder)) throw LoginError("Folder baze ne postoji: " + folder.string());
            // The installation's own users stand in for the server's logins.
            const auto signedIn = dh::db::UserStore(folder.string()).signIn(l.user, l.password);
            result.administrator = signedIn.administrator;
            result.firstUser = signedIn.firstUser;
            dh::db::setDataFolder(folder.string());
            names = dh::db::listDatabases(dh::db::OwnerString{"sqlite", "", l.user, ""});
        } else {
            if (l.server.empty()) throw LoginError("Unesite server.");
            const dh::db::OwnerString owner{serverPart(l), "", l.user, l.password};
            names = dh::db::listDatabases(owner);  // the server checks the password here
            result.administrator = dh::db::isAdministrator(owner);
        }
    } catch (const dh::db::DbError& e) {
        throw LoginError(e.message.empty() ? e.what() : e.message);
    }
    for (const auto& n : names) {
        CompanyYear cy;
        if (!isBaseYear(n, cy.base, cy.year)) continue;
        cy.name = settings.companyName(cy.base);
        if (cy.name.empty()) cy.name = cy.base;
        result.companies.push_back(cy);
    }
    std::sort(result.companies.begin(), result.companies.end(), [](const CompanyYear& a, const CompanyYear& b) {
        return a.base != b.base ? a.base < b.base : a.year < b.year;
    });
    return result;
}

// ---- opening a company ----

void openCompany(const Login& l, const CompanyYear& company, bool administrator, Settings& settings, bool create) {
    if (company.year < 1801 || company.year > 9999) throw LoginError("Neispravna poslovna godina.");
    const std::string database = company.database();
    const std::string owner = ownerString(l, database);
    if (l.engine == Engine::Embedded) dh::db::setDataFolder(installationFolder(l));
    try {
        const auto parsed = dh::db::OwnerString::parse(owner);
        if (create) dh::db::createDatabase(parsed);
        dh::db::connect(parsed);  // proves the database opens; the threads open their own
    } catch (const dh::db::DbError& e) {
        throw LoginError(e.message.empty() ? e.what() : e.message);
    }

    const std::string section = companySection(company.base);
    for (auto* g : identityGlobals()) {
        std::string name = g->name();
        g->set(settings.ini().Fetch(section, name));
    }
    if (NAZIVFIRME.blank()) NAZIVFIRME = company.name;
    // Positions count in the options string, so it may be written in double
    // quotes to keep its leading blanks.
    std::string options = settings.ini().Fetch(kHost, "OP_SISTEM");
    if (options.size() >= 2 && options.front() == '"' && options.back() == '"') options = options.substr(1, options.size() - 2);
    OP_SISTEM = options;
    COMPUTER = workstationName();
    GLO_LIMIT = 0;
    ONJEADMIN = administrator ? 1 : 0;

    RAD_GOD = company.year;
    ODDATUMA = dh::rt::date(1, 1, company.year);
    const int32_t today = dh::rt::today();
    DODATUMA = company.year < dh::rt::year(today) ? dh::rt::date(12, 31, company.year) : today;
    MSBASE = database;
    CON = owner;

    GLO_NAME = l.user;
    GLO_COMPUTERNAME = systemUserName() + "-" + workstationName();
    // The user's rights tables: one pair per user, named after the login.
    const std::string user = sanitizedName(l.user);
    MPRAVAT_DAT = "zzz_mpravat_" + user;
    PPRAVAT_DAT = "zzz_ppravat_" + user;
}

Login firstStart(const std::string& companyName, int year, Settings& settings) {
    std::string name = companyName;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    if (name.empty()) throw LoginError("Unesite naziv firme.");
    // Opening without a password is only for an installation nobody has
    // signed in to yet.
    if (installationHasUsers())
        throw LoginError("Ova instalacija već ima korisnike: prijavite se korisničkim imenom i lozinkom.");
    Login l;
    l.engine = Engine::Embedded;
    l.user = systemUserName();
    CompanyYear cy{baseNameFor(name), name, year};
    settings.saveCompanyName(cy.base, name);
    openCompany(l, cy, true, settings, true);
    settings.saveLogin(l, cy.base, year);
    return l;
}

// ---- procedures ----

struct ProcedureRunner::Run {
    dh::rt::ThreadHandle thread;
    std::atomic<bool> done{false};
};

std::string procedureErrorText(const std::string& procedure, const std::string& what) {
    return "Procedura " + procedure + " je prekinuta zbog greške:|" + what;
}

ProcedureRunner::~ProcedureRunner() { joinAll(); }

int ProcedureRunner::start(const std::string& library, const std::string& procedure) {
    const dh::datalib::ProcedureExport* p = dh::datalib::findExportedProcedure(library, procedure);
    if (!p) return 0;
    auto run = std::make_shared<Run>();
    std::function<void()> body = p->run;
    const std::string name = p->name;
    std::function<void(int)> onEnd = this->onEnd;
    run->thread = dh::rt::startThread([body, name, run, onEnd] {
        try {
            GLOBALREQUEST = 0;
            GLOBALRESPONSE = 0;
            body();
        } catch (const std::exception& e) {
            dh::rt::Message m;
            m.title = "Greška";
            m.text = procedureErrorText(name, e.what());
            m.icon = dh::rt::Icon::Stop;
            m.beep = true;
            m.procedure = name;
            dh::rt::showMessage(m);
        } catch (...) {
            dh::rt::Message m;
            m.title = "Greška";
            m.text = procedureErrorText(name, "nepoznata greška");
            m.icon = dh::rt::Icon::Stop;
            m.beep = true;
            dh::rt::showMessage(m);
        }
        if (onEnd) onEnd(dh::rt::threadNumber());
        run->done = true;
    });
    const int number = run->thread.number();
    std::lock_guard lock(m_);
    runs_.push_back(run);
    return number;
}

int ProcedureRunner::running() const {
    std::lock_guard lock(m_);
    return static_cast<int>(std::count_if(runs_.begin(), runs_.end(), [](const auto& r) { return !r->done; }));
}

void ProcedureRunner::joinAll() {
    std::vector<std::shared_ptr<Run>> runs;
    {
        std::lock_guard lock(m_);
        runs.swap(runs_);
    }
    for (auto& r : runs) {
        if (!r->thread.joinable()) continue;
        try {
            r->thread.join();
        } catch (...) {
            // A start hook failed; the thread is over, which is all we wait for.
        }
    }
}

}  // namespace dh::host
