// The registry of exported procedures: libraries in load order with the data
// library first, procedures grouped by library and found by name, start and
// stop of every library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/runtime/exports.h"

namespace {

std::vector<std::string> g_calls;

void ZZLIB_INIT(dh::rt::ErrorClass*, dh::rt::IniManager*) { g_calls.push_back("ZZLIB_INIT"); }
void ZZLIB_KILL() { g_calls.push_back("ZZLIB_KILL"); }
void BrowseZeta() { g_calls.push_back("BrowseZeta"); }
void browseAlpha() { g_calls.push_back("browseAlpha"); }
void OtherProc() { g_calls.push_back("OtherProc"); }

}  // namespace

DH_EXPORT_LIBRARY(zzlib, ZZLIB_INIT, ZZLIB_KILL);
DH_EXPORT_PROCEDURE(zzlib, BrowseZeta);
DH_EXPORT_PROCEDURE(zzlib, browseAlpha);
DH_EXPORT_PROCEDURE(aalib, OtherProc);  // a library that registered procedures only
DH_EXPORT_MENU(aalib, "&Prvi", {"Liste", "DRUGA", "OtherProc"});
DH_EXPORT_MENU(zzlib, "&Zeta", {"Liste", "ZETA", "BrowseZeta"}, {"Liste", "ALFA", "browseAlpha"});
// A second menu of a library, in other case, is ignored.
DH_EXPORT_MENU(ZZLIB, "&Drugi", {"Liste", "DRUGI", "OtherProc"});
// The same library and name in other case is ignored.
[[maybe_unused]] static const bool g_dup = dh::datalib::registerProcedure("ZZLIB", "BrowseZETA", [] { OtherProc(); });

TEST(Exports, DataLibraryIsTheFirstLibrary) {
    const auto libs = dh::datalib::exportedLibraries();
    ASSERT_GE(libs.size(), 2u);
    EXPECT_EQ(libs.front().name, "datahall");
    EXPECT_NE(libs.front().init, nullptr);
    EXPECT_EQ(libs.back().name, "zzlib");
}

TEST(Exports, ProceduresGroupedByLibraryThenByName) {
    std::vector<std::string> listed;
    for (const auto& p : dh::datalib::exportedProcedures()) listed.push_back(p.library + " " + p.name);
    // zzlib registered as a library: before aalib, which only has procedures;
    // within zzlib by name without regard to case; the duplicate is not listed.
    EXPECT_EQ(listed, (std::vector<std::string>{"zzlib browseAlpha", "zzlib BrowseZeta", "aalib OtherProc"}));
}

TEST(Exports, FindRunsTheProcedure) {
    g_calls.clear();
    const auto* p = dh::datalib::findExportedProcedure("ZZLIB", "browsezeta");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "BrowseZeta");
    p->run();
    EXPECT_EQ(g_calls, std::vector<std::string>{"BrowseZeta"});
    EXPECT_EQ(dh::datalib::findExportedProcedure("zzlib", "Missing"), nullptr);
    EXPECT_EQ(dh::datalib::findExportedProcedure("aalib", "BrowseZeta"), nullptr);
}

TEST(Exports, StartAndStopReachEveryLibrary) {
    g_calls.clear();
    dh::datalib::startExportedLibraries(nullptr, nullptr);
    dh::datalib::stopExportedLibraries();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ZZLIB_INIT", "ZZLIB_KILL"}));
}

TEST(Exports, MenusGoByLibraryWithTheirEntriesAsGiven) {
    std::vector<std::string> listed;
    for (const auto& m : dh::datalib::exportedMenus())
        for (const auto& e : m.entries) listed.push_back(m.library + " " + m.caption + " " + e.caption + " " + e.procedure);
    // zzlib registered as a library: before aalib; the second zzlib menu is not kept.
    EXPECT_EQ(listed, (std::vector<std::string>{"zzlib &Zeta ZETA BrowseZeta", "zzlib &Zeta ALFA browseAlpha",
                                                "aalib &Prvi DRUGA OtherProc"}));
}
