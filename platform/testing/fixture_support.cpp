// Pieces the module test fixtures share. See fixture_support.h.
#include "platform/testing/fixture_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "platform/db/registry.h"
#include "platform/report/page.h"
#include "platform/rt/threads.h"

namespace dh::testing {

void useTestCompany(const std::string& owner) {
    CON = owner;
    GLO_NAME = "tester";
    NAZIVFIRME = "Firma d.o.o.";
    ADRESA = "Glavna 1";
    MESTO = "Novi Sad";
}

void runInThread(const std::function<void()>& f) { dh::rt::startThread(f).join(); }

void ensureTables(std::initializer_list<const char*> tables) {
    const std::vector<const char*> names(tables);
    runInThread([&] {
        for (const char* t : names) {
            dh::db::FileManager& fm = *dh::db::findTable(t)->access();
            fm.Open();
            fm.TryOpen();  // created now when missing
            fm.Close();
        }
    });
}

void addAnalyticAccount(const std::string& sint, const std::string& anal, const std::string& naziv, int lastUser) {
    runInThread([&] {
        RELATE_ANALITIK->Open();
        ANA.clear();
        ANA.SINTETIKA = sint;
        ANA.ANALITIKA = anal;
        ANA.NAZIV = naziv;
        ANA.LASTUSER = static_cast<uint8_t>(lastUser);
        EXPECT_EQ(ACCESS_ANALITIK->TryInsert(), 0);
        RELATE_ANALITIK->Close();
    });
}

void addCostCentre(const std::string& tm, const std::string& naziv) {
    runInThread([&] {
        RELATE_TRMESTA->Open();
        TRM.clear();
        TRM.TM = tm;
        TRM.NAZIV = naziv;
        EXPECT_EQ(ACCESS_TRMESTA->TryInsert(), 0);
        RELATE_TRMESTA->Close();
    });
}

std::string reportText(const dh::report::Document& d) {
    std::string out;
    for (const auto& p : d.pages) out += dh::report::dumpPage(p, true);
    return out;
}

std::vector<PostingStep> ledgerPostingSteps(const char* voucherTable) {
    return {
        {"NALOZI", "INSERT", "#01", true},
        {"GKPROMET", "DELETE", "#02", false},
        {"GKPROMET", "INSERT", "#03", false},
        {"GKPROMET", "INSERT", "#03", true},  // the new header is not left behind without lines
        {"NALOZI", "UPDATE", "#04", false},
        {voucherTable, "UPDATE", "#05", false},
    };
}

std::vector<LibraryCall>& libraryCalls() {
    static std::vector<LibraryCall> calls;
    return calls;
}

std::vector<std::string> libraryCallNames() {
    std::vector<std::string> out;
    for (const LibraryCall& c : libraryCalls()) out.push_back(c.what);
    return out;
}

void childAnswer(bool check) { _exit(check ? 0 : 1); }

std::string readFileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string sourceFileBytes(const std::string& path) {
    const char* dir = std::getenv("DH_SOURCE_DIR");
    EXPECT_NE(dir, nullptr) << "DH_SOURCE_DIR not set";
    return readFileBytes(std::filesystem::path(dir ? dir : ".") / path);
}

}  // namespace dh::testing
