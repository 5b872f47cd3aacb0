// The fixture of the shared-table tests: a fresh company-year database on
// the engine of the run (CON names it), the data library loaded in the
// test's thread with fresh table objects, file paths under a temporary base
// folder, and a recording message sink.
//
// Tables of other areas that the shared tables check against or relate to
// (KATARTIK, IMENAKUPACA, SKPROMET, KAMOBR) are stood in for by small test
// tables of the same label, registered only while the library has no table
// of that label; tests reach them by label (sys::table), so they run
// unchanged against the real tables once those join the library.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "datalib/runtime/lookup.h"
#include "datalib/system/system.h"
#include "platform/db/engine.h"
#include "platform/rt/errors.h"
#include "platform/testing/testdb.h"

namespace sys {

dh::datalib::TableRef table(const char* label);

// Adds a row to a table by label through plain SQL, the given columns set
// and every other blank or 0, creating the table from its definition first
// when it is missing.
void addRow(const char* label, std::initializer_list<std::pair<const char*, dh::db::SqlValue>> columns);

// Rows of a table (by its SQL name) that `where` selects; 0 when the table
// does not exist.
int countRows(const std::string& table, const std::string& where = "1=1", const dh::db::Params& params = {});

class SysTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The running thread's connection of CON (the one the tables use).
    dh::db::Connection& db();
    // Numbers of the table messages shown, and the texts of all.
    std::vector<int> shown() const;
    std::vector<std::string> texts() const;

    std::filesystem::path dir;
    dh::rt::RecordingMessageSink sink;

private:
    std::unique_ptr<dh::rt::ScopedMessageSink> scoped_;
};

}  // namespace sys
