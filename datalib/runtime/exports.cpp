// The registry of exported procedures. See exports.h.
#include "datalib/runtime/exports.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "datalib/runtime/runtime.h"

namespace dh::datalib {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

struct Registry {
    std::mutex m;
    std::vector<LibraryExport> libraries;
    std::deque<ProcedureExport> procedures;  // a deque keeps addresses stable
    std::vector<LibraryMenu> menus;
};

// The rank of a library: its place among the registered libraries, after
// all of them when it registered none. The caller holds the lock.
size_t rankLocked(const Registry& r, std::string_view library) {
    for (size_t i = 0; i < r.libraries.size(); ++i)
        if (sameName(r.libraries[i].name, library)) return i;
    return r.libraries.size();
}

// Built on first use: registrations run from static initialisers of
// several libraries, in whatever order they are loaded.
Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: used until the very end
    return *r;
}

}  // namespace

bool registerLibrary(std::string_view name, LibraryInit init, LibraryKill kill) {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    for (const auto& l : r.libraries)
        if (sameName(l.name, name)) return true;
    r.libraries.push_back({std::string(name), init, kill});
    return true;
}

bool registerProcedure(std::string_view library, std::string_view name, std::function<void()> run) {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    for (const auto& p : r.procedures)
        if (sameName(p.library, library) && sameName(p.name, name)) return true;
    r.procedures.push_back({std::string(library), std::string(name), std::move(run)});
    return true;
}

std::vector<LibraryExport> exportedLibraries() {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    return r.libraries;
}

std::optional<LibraryExport> findExportedLibrary(std::string_view name) {
    for (auto& l : exportedLibraries())
        if (l.name == name) return l;
    return std::nullopt;
}

std::vector<ProcedureExport> exportedProcedures() {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    std::vector<ProcedureExport> out(r.procedures.begin(), r.procedures.end());
    std::stable_sort(out.begin(), out.end(), [&](const ProcedureExport& a, const ProcedureExport& b) {
        const size_t ra = rankLocked(r, a.library), rb = rankLocked(r, b.library);
        if (ra != rb) return ra < rb;
        if (const std::string la = lower(a.library), lb = lower(b.library); la != lb) return la < lb;
        return lower(a.name) < lower(b.name);
    });
    return out;
}

const ProcedureExport* findExportedProcedure(std::string_view library, std::string_view name) {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    for (const auto& p : r.procedures)
        if (sameName(p.library, library) && sameName(p.name, name)) return &p;
    return nullptr;
}

bool registerMenu(std::string_view library, std::string_view caption, std::vector<MenuEntry> entries) {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    for (const auto& m : r.menus)
        if (sameName(m.library, library)) return true;
    r.menus.push_back({std::string(library), std::string(caption), std::move(entries)});
    return true;
}

std::vector<LibraryMenu> exportedMenus() {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    std::vector<LibraryMenu> out = r.menus;
    std::stable_sort(out.begin(), out.end(), [&](const LibraryMenu& a, const LibraryMenu& b) {
        const size_t ra = rankLocked(r, a.library), rb = rankLocked(r, b.library);
        if (ra != rb) return ra < rb;
        return lower(a.library) < lower(b.library);
    });
    return out;
}

void startExportedLibraries(dh::rt::ErrorClass* errors, dh::rt::IniManager* ini) {
    for (const auto& l : exportedLibraries())
        if (l.init) l.init(errors, ini);
}

void stopExportedLibraries() {
    for (const auto& l : exportedLibraries())
        if (l.kill) l.kill();
}

}  // namespace dh::datalib

// The data library is the first library of every program.
DH_EXPORT_LIBRARY(datahall, DATAHALL_INIT, DATAHALL_KILL);
