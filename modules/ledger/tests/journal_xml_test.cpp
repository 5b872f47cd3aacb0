// The ledger journal written as an XML file: the bytes of the file (windows-
// 1250, CR LF, the layout of every element), the period it covers, the
// setting that names the file and the refusal of a file that cannot be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/journal_fixture.h"
#include "platform/rt/ini.h"
#include "platform/rt/paths.h"
#include "platform/testing/fixture_support.h"

using namespace dh::ui;
using journaltest::add;
using journaltest::period;
using vouchertest::day;

namespace {

using dh::testing::readFileBytes;

std::string fixture(const std::string& name) {
    return dh::testing::sourceFileBytes("modules/ledger/tests/fixtures/" + name);
}

const char* kFile = "c:\\morvanta\\dnevnik_knjizenja.XML";

}  // namespace

class JournalXmlTest : public JournalTest {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        std::filesystem::create_directories(dh::rt::mapPath("c:\\morvanta"));
        std::filesystem::remove(dh::rt::mapPath(kFile));
        mastertest::addSynthetic("435", "Dobavljači");
        mastertest::addAnalytic("435", "00012", "Dobavljač Beta");
    }
    void TearDown() override {
        dh::ledgerline::Library().Ini().DeleteSection("XML_DNEVNIK");
        JournalTest::TearDown();
    }
    // Runs the export expecting the completion message; returns the file.
    std::string run(const std::string& name = kFile) {
        Script s;
        s.message("Kreirana je datoteka: " + name);
        driver.run(XML_DNEVNIK, s);
        return readFileBytes(dh::rt::mapPath(name));
    }
};

TEST_F(JournalXmlTest, PeriodPostingsAreWrittenByteForByte) {
    add({.datum = day(14, 10, 2024), .duguje = 1, .opis = "pre perioda"});
    add({.datum = day(15, 10, 2024), .duguje = 1234.50, .opis = "Račun Ćirić"});
    add({.sint = "020", .anal = "00001", .datum = day(16, 10, 2024), .potrazuje = -10,
         .opis = "A & B <C> 'x' \"", .dokument = "000018", .tm = "000012", .simbol = 5});
    add({.datum = day(16, 10, 2024), .duguje = 0.5, .opis = "   ", .vrsta = "SAL", .dokument = "7", .simbol = 99});
    add({.datum = day(17, 10, 2024), .duguje = 1, .opis = "posle perioda"});
    period(day(15, 10, 2024), day(16, 10, 2024));
    EXPECT_EQ(run(), fixture("dnevnik_knjizenja.XML"));
}

TEST_F(JournalXmlTest, PeriodWithoutPostingsGivesTheEmptyJournal) {
    add({.datum = day(15, 10, 2024), .duguje = 1});
    period(day(16, 10, 2024), day(15, 10, 2024));
    EXPECT_EQ(run(), "<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<dnevnik_knjizenja>\r\n"
                     "<!-- GLAVNA_KNJIGA -->\r\n</dnevnik_knjizenja>\r\n");
}

TEST_F(JournalXmlTest, SettingNamesTheFile) {
    std::filesystem::create_directories(dh::rt::mapPath("d:\\izvoz"));
    dh::ledgerline::Library().Ini().Update("XML_DNEVNIK", "Datoteka", "d:\\izvoz\\glavna.xml");
    period(day(1, 1, 2024), day(31, 12, 2024));
    EXPECT_NE(run("d:\\izvoz\\glavna.xml").find("<!-- GLAVNA_KNJIGA -->"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dh::rt::mapPath(kFile)));
}

// A file that cannot be made is reported as the class library's file writer
// reports it, and the export says nothing of a created file.
TEST_F(JournalXmlTest, FileThatCannotBeMadeIsReportedAndNothingIsWritten) {
    struct Case {
        const char* name;
        const char* why;
    };
    for (const Case& c : {Case{"c:\\nema\\dnevnik.xml", "missing folder"},
                          Case{"..\\..\\..\\..\\dnevnik.xml", "outside the system's folders"}}) {
        SCOPED_TRACE(c.why);
        dh::ledgerline::Library().Ini().Update("XML_DNEVNIK", "Datoteka", c.name);
        std::string shown;
        Script s;
        s.message([&](const dh::rt::Message& m) {
            shown = m.title + ": " + m.text;
            return 0;
        });
        driver.run(XML_DNEVNIK, s);
        EXPECT_EQ(shown.rfind("Target OpenFile: ERROR:(", 0), 0u) << shown;
        EXPECT_NE(shown.find(std::string("\nCan't create target file ") + c.name), std::string::npos) << shown;
    }
    EXPECT_FALSE(std::filesystem::exists(dh::rt::mapPath("c:\\nema")));
}
