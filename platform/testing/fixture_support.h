// Small pieces the module test fixtures share: the company a test works in,
// running code in a thread of its own (with its own table objects), making
// the tables a test reads or writes by SQL exist, the text of a printed
// report, the steps of a posting to the ledger where a failure can be
// injected, and the bookkeeping of library start tests that register
// stand-in libraries and answer from child processes.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace dh::report {
struct Document;
}
namespace dh::rt {
class ErrorClass;
class IniManager;
}  // namespace dh::rt

namespace dh::testing {

// Sets the globals of the company a test works in: its database (owner
// string), the user "tester", and the company's name "Firma d.o.o.", address
// "Glavna 1" and place "Novi Sad".
void useTestCompany(const std::string& owner);

// Runs f in a new thread started with dh::rt::startThread and waits for it.
void runInThread(const std::function<void()>& f);

// Makes every named table exist in the test's database (created when
// missing), so that tests may write and read them by SQL.
void ensureTables(std::initializer_list<const char*> tables);

// Adds an analytic account `anal` "naziv" of synthetic account `sint` (with
// the last user `lastUser`), and a cost centre `tm` "naziv", to the chart of
// accounts; the test fails when the row cannot be added.
void addAnalyticAccount(const std::string& sint, const std::string& anal, const std::string& naziv, int lastUser = 0);
void addCostCentre(const std::string& tm, const std::string& naziv);

// The text of every page of a report, page after page.
std::string reportText(const dh::report::Document& d);

// The bytes of a file ("" when it cannot be read).
std::string readFileBytes(const std::filesystem::path& p);
// The bytes of a file of the project's sources, named from the source root
// (DH_SOURCE_DIR, which the test runner sets): "modules/x/tests/fixtures/a.xml".
std::string sourceFileBytes(const std::string& path);

// One step of a voucher's posting to the ledger: the statement on `table`
// (`when`: INSERT, UPDATE or DELETE) that the posting runs as step `step`
// ("#01"...), and whether the ledger header is missing first (so that the
// posting adds it).
struct PostingStep {
    const char* table;
    const char* when;
    const char* step;
    bool withoutHeader;
};

// The steps of a posting to the ledger, each a place to inject a failure:
// the header added, the voucher's old ledger lines removed, the new lines
// added (also with a new header, which must not be left without lines), the
// header's totals, and last the voucher's own totals in `voucherTable`.
std::vector<PostingStep> ledgerPostingSteps(const char* voucherTable);

// A call received by a stand-in library of a library start test.
struct LibraryCall {
    std::string what;
    dh::rt::ErrorClass* errors = nullptr;
    dh::rt::IniManager* ini = nullptr;
};

// The calls the stand-ins received, in order (one list for the process).
std::vector<LibraryCall>& libraryCalls();

// The names of libraryCalls(), in order.
std::vector<std::string> libraryCallNames();

// A test whose cases run in child processes of their own (EXPECT_EXIT), in
// the death-test style that starts each child afresh, safe with threads.
class ChildProcessTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Ends a child process with its answer: exit code 0 when check holds, 1
// otherwise.
[[noreturn]] void childAnswer(bool check);

}  // namespace dh::testing
