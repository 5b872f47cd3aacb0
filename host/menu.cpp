// The host's procedure menus. See menu.h.
#include "host/menu.h"

#include <algorithm>
#include <iterator>

namespace dh::host {

namespace {

// The system's module libraries in the order their menus stand in the menu
// bar: the general ledger first, then the partner, goods and trade
// libraries, the books, payroll, assets and production.
constexpr std::string_view kLibraryOrder[] = {
    "ledgerline", "partnerbook", "goodsrow", "billbook", "taxbook",  "shipnote",
    "costline",   "inbills",     "weighdesk", "harvestry", "shopline", "statelink",
    "giroform",   "latefee",     "bookroll", "wagebook",  "assetbook", "makeline",
};

size_t orderOf(std::string_view library) {
    const auto it = std::find(std::begin(kLibraryOrder), std::end(kLibraryOrder), library);
    return static_cast<size_t>(it - std::begin(kLibraryOrder));
}

}  // namespace

std::vector<ModuleMenu> buildModuleMenus(const std::vector<dh::datalib::LibraryMenu>& menus,
                                         const IsExported& exported) {
    std::vector<ModuleMenu> out;
    for (const auto& m : menus) {
        ModuleMenu module{m.caption, m.library, {}};
        for (const auto& e : m.entries) {
            if (!exported(m.library, e.procedure)) continue;
            auto g = std::find_if(module.groups.begin(), module.groups.end(),
                                  [&](const MenuGroup& x) { return x.caption == e.group; });
            if (g == module.groups.end()) g = module.groups.insert(module.groups.end(), MenuGroup{e.group, {}});
            g->commands.push_back({e.caption, m.library, e.procedure});
        }
        if (!module.groups.empty()) out.push_back(std::move(module));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ModuleMenu& a, const ModuleMenu& b) { return orderOf(a.library) < orderOf(b.library); });
    return out;
}

std::vector<ModuleMenu> moduleMenus() {
    return buildModuleMenus(dh::datalib::exportedMenus(), [](std::string_view library, std::string_view procedure) {
        return dh::datalib::findExportedProcedure(library, procedure) != nullptr;
    });
}

}  // namespace dh::host
