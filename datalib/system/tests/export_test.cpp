// The export file written and read line by line, the XML view of it, and
// the note table.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "datalib/system/tests/sys_fixture.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"

using namespace dh::db;

namespace {

class ExportTest : public sys::SysTest {
protected:
    // Writes the lines through Export as the writers do.
    void writeLines(const std::string& path, std::initializer_list<const char*> lines) {
        EXP_DAT = path;
        ASSERT_EQ(ACCESS_Export->CreateTable(), LevelOk);
        ASSERT_EQ(ACCESS_Export->Open(), LevelOk);
        for (const char* l : lines) {
            EXP.RED = l;
            ASSERT_EQ(ACCESS_Export->Insert(), LevelOk);
        }
        ACCESS_Export->Close();
    }
    std::vector<std::string> readLines(const std::string& path) {
        EXP_DAT = path;
        std::vector<std::string> out;
        EXPECT_EQ(ACCESS_Export->Open(), LevelOk);
        ACCESS_Export->SetStorageOrder();
        while (ACCESS_Export->Next() == LevelOk) out.push_back(EXP.RED.value());
        ACCESS_Export->Close();
        return out;
    }
    std::string bytesOf(const std::string& path) {
        std::ifstream f(dh::rt::mapPath(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

TEST_F(ExportTest, AFileWrittenTwiceHoldsOnlyTheSecondRun) {
    writeLines("C:\\MORVANTA\\export.txt", {"prvi;1", "drugi;2", "treći;3"});
    writeLines("C:\\MORVANTA\\export.txt", {"novi;9"});
    const auto lines = readLines("C:\\MORVANTA\\export.txt");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(dh::rt::clip(lines[0]), "novi;9");
}

TEST_F(ExportTest, LinesAreWindows1250OnDiskAndComeBackPaddedInOrder) {
    writeLines("C:\\MORVANTA\\_PDV.XML", {"<?xml version=\"1.0\" encoding=\"windows-1250\"?>", "<Ime>Čačak</Ime>"});
    const std::string bytes = bytesOf("C:\\MORVANTA\\_PDV.XML");
    EXPECT_NE(bytes.find("<Ime>\xC8" "a\xE8" "ak</Ime>"), std::string::npos) << "č and Č in windows-1250";
    const auto lines = readLines("C:\\MORVANTA\\_PDV.XML");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(dh::rt::len(lines[1]), 1024u) << "a short line arrives padded with blanks";
    EXPECT_EQ(dh::rt::clip(lines[1]), "<Ime>Čačak</Ime>");
}

TEST_F(ExportTest, EachWriterSetsThePathItUses) {
    writeLines("C:\\MORVANTA\\A.TXT", {"a"});
    writeLines("C:\\MORVANTA\\B.TXT", {"b"});
    EXPECT_EQ(dh::rt::clip(readLines("C:\\MORVANTA\\A.TXT").at(0)), "a");
    EXPECT_EQ(dh::rt::clip(readLines("C:\\MORVANTA\\B.TXT").at(0)), "b");
}

TEST_F(ExportTest, TheXmlViewSplitsRecordsAtTheClosingBracketAndLineFeed) {
    {
        std::filesystem::create_directories(dh::rt::mapPath("C:\\MORVANTA"));
        std::ofstream f(dh::rt::mapPath("C:\\MORVANTA\\IZVOD.XML"), std::ios::binary);
        f << "<a>\n<b>x\r\ny</b>\n";
    }
    EXP_DAT = "C:\\MORVANTA\\IZVOD.XML";
    ASSERT_EQ(ACCESS_ExpXML->Open(), LevelOk);
    ACCESS_ExpXML->SetStorageOrder();
    std::vector<std::string> records;
    while (ACCESS_ExpXML->Next() == LevelOk) records.push_back(EXML.RED.clipped());
    ACCESS_ExpXML->Close();
    EXPECT_EQ(records, (std::vector<std::string>{"<a", "<b>x\r\ny</b"}));
}

TEST_F(ExportTest, NotesAreNumberedOncePerNumber) {
    ASSERT_EQ(RELATE_NNN->Open(), LevelOk);
    NNN.RBR = 255;
    NNN.NAPOMENA = "napomena";
    ASSERT_EQ(ACCESS_NNN->Insert(), LevelOk);
    NNN.NAPOMENA = "druga";
    EXPECT_NE(ACCESS_NNN->TryInsert(), LevelOk);
    EXPECT_EQ(sys::countRows("NNN"), 1);
    RELATE_NNN->Close();
}

}  // namespace
