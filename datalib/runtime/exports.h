// The registry of exported procedures: every library of the system names its
// start and stop procedures and its exported procedures here, one line each,
// so that the host can start every library it was linked with, list their
// procedures in its menu and run them.
//
// A library registers itself once, in one of its .cpp files:
//     DH_EXPORT_LIBRARY(partnerbook, PARTNERBOOK_INIT, PARTNERBOOK_KILL)
// and each exported procedure that takes no parameters, beside its code:
//     DH_EXPORT_PROCEDURE(partnerbook, BrowseNazivi)
// A module library also names, in one menu file of its own, the procedures a
// user starts from the host's menu (lists, reports and processes), under the
// library's Serbian name, in groups, each with the caption its window shows:
//     DH_EXPORT_MENU(ledgerline, "&Glavna knjiga",
//                    {"&Šifarnici", "TROŠKOVNA MESTA", "BrowseTRMesta"})
// Forms and pick lists that need a caller have no menu entry; they are
// reached from their lists and stay exported all the same.
// Registration runs when the library is loaded (before main), so a program
// sees exactly the libraries it links. Libraries are kept in the order they
// registered, which is the order the program loaded them in (a library after
// the libraries it links against); the data library registers first.
//
// Every function may be called from any thread.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dh::rt {
class ErrorClass;
class IniManager;
}  // namespace dh::rt

namespace dh::datalib {

// A library's start procedure (LIBRARY:INIT) and stop procedure (LIBRARY:KILL).
using LibraryInit = void (*)(dh::rt::ErrorClass*, dh::rt::IniManager*);
using LibraryKill = void (*)();

struct LibraryExport {
    std::string name;  // the library's name, "datahall", "partnerbook"
    LibraryInit init = nullptr;
    LibraryKill kill = nullptr;
};

struct ProcedureExport {
    std::string library;  // the library that exports it
    std::string name;     // the procedure's name, "BrowseNazivi"
    std::function<void()> run;
};

// One entry of a library's menu.
struct MenuEntry {
    std::string group;      // the submenu it stands in, "Šifarnici"
    std::string caption;    // the caption of the window it opens, "TROŠKOVNA MESTA"
    std::string procedure;  // the exported procedure it starts, "BrowseTRMesta"
};

// The menu of one library: its entries in the order given.
struct LibraryMenu {
    std::string library;  // "ledgerline"
    std::string caption;  // the library's Serbian name, "&Glavna knjiga"
    std::vector<MenuEntry> entries;
};

// Registers a library; a second registration of the same name (compared
// without regard to case) is ignored. Returns true, so that it can
// initialise a static.
bool registerLibrary(std::string_view name, LibraryInit init, LibraryKill kill);
// Registers an exported procedure of a library; a second registration of the
// same library and name is ignored. The library need not be registered.
bool registerProcedure(std::string_view library, std::string_view name, std::function<void()> run);

// Registers the menu of a library; a second menu of the same library
// (compared without regard to case) is ignored. Returns true, so that it can
// initialise a static.
bool registerMenu(std::string_view library, std::string_view caption, std::vector<MenuEntry> entries);

// Every registered library, in registration order.
std::vector<LibraryExport> exportedLibraries();
// The registered library of that name; nullopt when the program does not
// link it.
std::optional<LibraryExport> findExportedLibrary(std::string_view name);
// Every registered procedure, grouped by library (libraries in registration
// order, then libraries that registered procedures only, by name) and by name
// within a library (without regard to case).
std::vector<ProcedureExport> exportedProcedures();
// The procedure of that library and name (without regard to case); nullptr
// when none. The pointer stays valid for the life of the process.
const ProcedureExport* findExportedProcedure(std::string_view library, std::string_view name);
// Every registered menu, in the order of their libraries' registration (as
// exportedProcedures orders libraries).
std::vector<LibraryMenu> exportedMenus();

// Starts every registered library in registration order with the caller's
// error handler and INI manager (either may be null), and stops them in the
// same order, as the system's own programs do. Each start and stop procedure
// guards itself against a second call. The caller keeps both objects alive
// until the libraries are unloaded.
void startExportedLibraries(dh::rt::ErrorClass* errors, dh::rt::IniManager* ini);
void stopExportedLibraries();

}  // namespace dh::datalib

#define DH_EXPORT_CONCAT2(a, b) a##b
#define DH_EXPORT_CONCAT(a, b) DH_EXPORT_CONCAT2(a, b)

// Registers library `lib` with its start and stop procedures.
#define DH_EXPORT_LIBRARY(lib, initProc, killProc)                                        \
    [[maybe_unused]] static const bool DH_EXPORT_CONCAT(dh_export_library_, __LINE__) = \
        ::dh::datalib::registerLibrary(#lib, &initProc, &killProc)

// Registers procedure `proc` (a function without parameters) of library `lib`.
#define DH_EXPORT_PROCEDURE(lib, proc)                                                      \
    [[maybe_unused]] static const bool DH_EXPORT_CONCAT(dh_export_procedure_, __LINE__) = \
        ::dh::datalib::registerProcedure(#lib, #proc, [] { proc(); })

// Registers the menu of library `lib`: its caption, then its entries as
// {group, caption, procedure}.
#define DH_EXPORT_MENU(lib, caption, ...)                                              \
    [[maybe_unused]] static const bool DH_EXPORT_CONCAT(dh_export_menu_, __LINE__) = \
        ::dh::datalib::registerMenu(#lib, caption, {__VA_ARGS__})
