// The host's procedure menus: one menu per module library under the
// library's own name, its groups as submenus, and in each group the windows
// a user starts, under the captions those windows show. Built from the menus
// the libraries register (datalib/runtime/exports.h), without Qt: the front
// end turns the result into its menu bar.
//
// Procedures without a menu entry (forms and pick lists that need a caller,
// reports that their lists start) are not in these menus; they stay exported,
// so `host --list` prints them and `host --run` starts them.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datalib/runtime/exports.h"

namespace dh::host {

// One item of a group: choosing it starts `procedure` of `library`.
struct MenuCommand {
    std::string caption;
    std::string library;
    std::string procedure;
};

// A submenu of a module's menu.
struct MenuGroup {
    std::string caption;
    std::vector<MenuCommand> commands;
};

// The menu of one module library.
struct ModuleMenu {
    std::string caption;  // the library's Serbian name, "&Glavna knjiga"
    std::string library;  // "ledgerline"
    std::vector<MenuGroup> groups;
};

// True when `library` exports `procedure`.
using IsExported = std::function<bool(std::string_view library, std::string_view procedure)>;

// The module menus made of the registered library menus: modules in the
// order of the system's libraries (general ledger first; libraries the host
// does not know after them, in the order given), groups in the order their
// first entry comes, entries in the order given. An entry whose procedure
// is not exported is left out, and so is a library left without entries.
std::vector<ModuleMenu> buildModuleMenus(const std::vector<dh::datalib::LibraryMenu>& menus,
                                         const IsExported& exported);

// buildModuleMenus over the registry's menus and procedures.
std::vector<ModuleMenu> moduleMenus();

}  // namespace dh::host
