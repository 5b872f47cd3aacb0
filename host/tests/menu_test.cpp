// The host's procedure menus: one menu per module under its Serbian name,
// groups as submenus, the captions of the windows the entries open; every
// procedure stays exported whether or not the menu shows it.
#include "host/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "platform/testing/library_environment.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

using dh::datalib::LibraryMenu;
using namespace dh::host;

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_host"));

// The menus as lines: "Module > Group > Caption = library procedure".
std::vector<std::string> lines(const std::vector<ModuleMenu>& menus) {
    std::vector<std::string> out;
    for (const auto& m : menus)
        for (const auto& g : m.groups)
            for (const auto& c : g.commands)
                out.push_back(m.caption + " > " + g.caption + " > " + c.caption + " = " + c.library + " " + c.procedure);
    return out;
}

}  // namespace

TEST(HostMenuModel, ModulesInSystemOrderGroupsByFirstEntryAndOnlyExportedProcedures) {
    const std::vector<LibraryMenu> registered{
        {"zzdodatak", "&Dodatak", {{"Liste", "DODATAK", "BrowseDodatak"}}},
        {"taxbook", "&PDV", {{"Šifarnici", "VRSTE", "BrowseVrste"}}},
        {"ledgerline",
         "&Glavna knjiga",
         {{"Nalozi", "KNJIŽENJE", "FINNalozi"},
          {"Šifarnici", "KLASE", "BrowseKLASE"},
          {"Nalozi", "STANJA NALOGA", "StanjaNaloga"},
          {"Nalozi", "NESTALO", "NemaGa"}}},
        {"partnerbook", "&Partneri", {{"Liste", "NESTALO", "NemaNi"}}},
    };
    const std::set<std::string> missing{"NemaGa", "NemaNi"};
    const auto menus = buildModuleMenus(registered, [&](std::string_view, std::string_view procedure) {
        return !missing.count(std::string(procedure));
    });
    EXPECT_EQ(lines(menus), (std::vector<std::string>{
                                "&Glavna knjiga > Nalozi > KNJIŽENJE = ledgerline FINNalozi",
                                "&Glavna knjiga > Nalozi > STANJA NALOGA = ledgerline StanjaNaloga",
                                "&Glavna knjiga > Šifarnici > KLASE = ledgerline BrowseKLASE",
                                "&PDV > Šifarnici > VRSTE = taxbook BrowseVrste",
                                "&Dodatak > Liste > DODATAK = zzdodatak BrowseDodatak",
                            }));
}

// The menus of the module libraries the host is linked with.
class HostModuleMenus : public dh::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        CON = owner;
        GLO_NAME = "tester";
        RAD_GOD = 2024;
        driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
    }
    dh::ui::ScriptedDriver driver;
};

TEST_F(HostModuleMenus, EveryEntryStartsAnExportedProcedureAndLibrariesGoByTheirSerbianNames) {
    size_t registeredEntries = 0;
    for (const auto& m : dh::datalib::exportedMenus())
        if (m.library == "ledgerline" || m.library == "taxbook") registeredEntries += m.entries.size();
    const auto menus = moduleMenus();
    size_t shown = 0;
    std::vector<std::string> captions;
    for (const auto& m : menus) {
        captions.push_back(m.caption);
        if (m.library == "ledgerline" || m.library == "taxbook")
            for (const auto& g : m.groups) shown += g.commands.size();
    }
    EXPECT_EQ(shown, registeredEntries) << "an entry names a procedure its library does not export";
    ASSERT_GE(captions.size(), 5u);
    EXPECT_EQ(captions[0], "&Glavna knjiga");
    EXPECT_EQ(captions[1], "&Komitenti");
    EXPECT_EQ(captions[2], "&Roba");
    EXPECT_EQ(captions[3], "&Fakturisanje");
    EXPECT_EQ(captions[4], "&PDV");
}

TEST_F(HostModuleMenus, FormsAndPickListsAreNotInTheMenuButStayExported) {
    std::set<std::string> inMenu;
    for (const auto& m : moduleMenus())
        for (const auto& g : m.groups)
            for (const auto& c : g.commands) inMenu.insert(c.procedure);
    for (const char* p : {"UpdateNaloga", "BrowseGKPROMETByGKP:PO_DOKUM", "UpdateBudIzborA", "IzaberiAnalitiku",
                          "BrowseTMAlias", "IspisNaloga", "RKlase"}) {
        EXPECT_FALSE(inMenu.count(p)) << p;
        EXPECT_NE(dh::datalib::findExportedProcedure("ledgerline", p), nullptr) << p;
    }
    EXPECT_TRUE(inMenu.count("FINNalozi"));
}

// Choosing an entry opens a window under the entry's caption (after the
// period dialog where the window works on the working period); a process
// shows only its progress and its closing message, and ends by itself.
TEST_F(HostModuleMenus, EveryEntryOpensTheWindowItsCaptionNames) {
    const std::set<std::string> processes{"PRESABIRNALOGAGK", "PROVERAPROMETA", "XML_DNEVNIK"};
    const std::set<std::string> asksPeriod{"IzborKartice", "DnevnikEUR", "BrowsePoslov", "pdvaop", "PDVKnjige", "PregledNadoknade",
                                          "ObrazacREF4E"};
    // Windows that warn once computed, before they open.
    const std::map<std::string, std::string> warns{{"pdvaop", "PROVERI ..."}};
    const std::string period = "ODREDI PERIOD ZA PREGLED";
    size_t checked = 0, processesSeen = 0;
    for (const auto& m : moduleMenus()) {
        if (m.library != "ledgerline" && m.library != "taxbook") continue;
        for (const auto& g : m.groups)
            for (const auto& c : g.commands) {
                SCOPED_TRACE(c.procedure);
                const auto* p = dh::datalib::findExportedProcedure(c.library, c.procedure);
                ASSERT_NE(p, nullptr);
                dh::ui::Script s;
                if (processes.count(c.procedure)) {
                    if (c.procedure == "XML_DNEVNIK") s.message([](const dh::rt::Message&) { return 0; });
                    driver.run(p->run, s);
                    bool progress = false;
                    for (const auto& seen : s.shown()) progress |= seen.kind == dh::ui::Shown::Poll;
                    EXPECT_TRUE(progress);
                    ++processesSeen;
                } else if (asksPeriod.count(c.procedure)) {
                    s.window(period, [](dh::ui::WindowView& w) { w.press("&OK"); });
                    if (warns.count(c.procedure)) s.message(warns.at(c.procedure));
                    s.window(c.caption, [](dh::ui::WindowView& w) { w.close(); });
                    driver.run(p->run, s);
                    EXPECT_EQ(s.captions(), (std::vector<std::string>{period, c.caption}));
                } else {
                    s.window(c.caption, [](dh::ui::WindowView& w) { w.close(); });
                    driver.run(p->run, s);
                    EXPECT_EQ(s.captions(), std::vector<std::string>{c.caption});
                }
                ++checked;
            }
    }
    EXPECT_EQ(processesSeen, processes.size());
    EXPECT_GT(checked, processesSeen);
}
