// INI files: fetch and update, keeping what the manager does not own,
// window geometry, encodings, refusals and sharing between threads.
#include "platform/rt/ini.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/rt/paths.h"
#include "platform/rt/threads.h"

namespace fs = std::filesystem;
using dh::rt::IniError;
using dh::rt::IniManager;
using dh::rt::WindowGeometry;

namespace {

class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() /
               ("dh_ini_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        dh::rt::setBaseDir(base);
        dh::rt::setWorkingDir({});
        ini.Init(".\\test.INI", 0, 0);
    }
    void TearDown() override {
        fs::remove_all(base);
        dh::rt::setBaseDir({});
    }
    void write(const std::string& bytes) {
        fs::create_directories(ini.FileName().parent_path());
        std::ofstream(ini.FileName(), std::ios::binary) << bytes;
    }
    std::string read() {
        std::ifstream f(ini.FileName(), std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    fs::path base;
    IniManager ini;
};

TEST_F(IniTest, FileNameGoesThroughThePathMapping) {
    EXPECT_EQ(ini.FileName(), base / "work" / "test.INI");
}

TEST_F(IniTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(ini.Fetch("Server", "Server", "none"), "none");
    EXPECT_FALSE(ini.TryFetch("Server", "Server"));
    EXPECT_EQ(ini.FetchNumber("BrojKopija", "BrojKopija"), 0);
    write("[Server]\nName=x\n");
    EXPECT_EQ(ini.Fetch("Server", "Server", "none"), "none");
    EXPECT_EQ(ini.Fetch("Other", "Name", "none"), "none");
}

TEST_F(IniTest, UpdateCreatesFileAndFetchReadsBack) {
    ini.Update("Server", "Server", "db.local");
    ini.UpdateNumber("BrojKopija", "BrojKopija", 2);
    ini.UpdateReal("Preview", "Zoom", 1.25);
    ini.Update("Server", "Name", "Đorđe Čolić");
    EXPECT_EQ(read(), "[Server]\nServer=db.local\nName=Đorđe Čolić\n\n[BrojKopija]\nBrojKopija=2\n\n"
                      "[Preview]\nZoom=1.25\n");
    EXPECT_EQ(ini.Fetch("server", "SERVER"), "db.local");  // names ignore case
    EXPECT_EQ(ini.FetchNumber("BrojKopija", "BrojKopija"), 2);
    EXPECT_DOUBLE_EQ(ini.FetchReal("Preview", "Zoom"), 1.25);
    ini.Update("Server", "Server", "other");
    EXPECT_EQ(ini.Fetch("Server", "Server"), "other");
}

TEST_F(IniTest, RewriteKeepsCommentsUnknownLinesAndLineEnds) {
    write("; settings\r\n[A]\r\n# note\r\nk1 = v1 \r\nnot a setting\r\n\r\n; about B\r\n[B]\r\nx=1\r\n");
    ini.Update("A", "k2", "v2");
    ini.Update("a", "K1", "new");
    ini.DeleteKey("B", "x");
    ini.Update("C", "y", "3");
    EXPECT_EQ(read(),
              "; settings\r\n[A]\r\n# note\r\nk1=new\r\nk2=v2\r\nnot a setting\r\n\r\n; about B\r\n"
              "[B]\r\n\r\n[C]\r\ny=3\r\n");
}

TEST_F(IniTest, NumbersFallBackToTheDefaultWhenNotNumbers) {
    write("[N]\na= 42 \nb=4x\nc=\nd=-7\ne=2.5e1\n");
    EXPECT_EQ(ini.FetchNumber("N", "a", -1), 42);
    EXPECT_EQ(ini.FetchNumber("N", "b", -1), -1);
    EXPECT_EQ(ini.FetchNumber("N", "c", -1), -1);
    EXPECT_EQ(ini.FetchNumber("N", "d", -1), -7);
    EXPECT_DOUBLE_EQ(ini.FetchReal("N", "e", -1), 25.0);
    EXPECT_DOUBLE_EQ(ini.FetchReal("N", "b", -1), -1.0);
}

TEST_F(IniTest, DeleteSectionRemovesAllItsLinesAndRepeats) {
    write("[A]\nx=1\n; a's comment\n[B]\ny=2\n[a]\nz=3\n");
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ini.Fetch("A", "z", "-"), "-");  // the first section of a name wins
    ini.DeleteSection("A");
    EXPECT_EQ(read(), "[B]\ny=2\n");
    ini.DeleteKey("missing", "k");
    ini.DeleteSection("missing");
    EXPECT_EQ(read(), "[B]\ny=2\n");
}

TEST_F(IniTest, KeysListsASectionsKeysInFileOrder) {
    write("[BrowsePosta]\nQuery2=b\nQuery1=a\n;c=3\n[X]\nq=1\n");
    EXPECT_EQ(ini.Keys("BrowsePosta"), (std::vector<std::string>{"Query2", "Query1"}));
    EXPECT_TRUE(ini.Keys("none").empty());
}

TEST_F(IniTest, WindowGeometryRoundTrips) {
    EXPECT_FALSE(ini.FetchWindow("UpdateNazivi"));
    WindowGeometry g{10, -20, 640, 480, true};
    ini.UpdateWindow("UpdateNazivi", g);
    EXPECT_EQ(ini.FetchWindow("UpdateNazivi"), g);
    g.maximised = false;
    g.width = 700;
    ini.UpdateWindow("UpdateNazivi", g);
    EXPECT_EQ(ini.FetchWindow("UpdateNazivi"), g);
    ini.DeleteKey("UpdateNazivi", "Height");
    EXPECT_FALSE(ini.FetchWindow("UpdateNazivi"));
}

TEST_F(IniTest, Windows1250FileIsReadAndRewrittenAsUtf8) {
    write("[Firma]\nNaziv=\x8A" "abac \xE8" "a\xE8" "ak\n");  // "Šabac čačak" in windows-1250
    EXPECT_EQ(ini.Fetch("Firma", "Naziv"), "Šabac čačak");
    ini.Update("Firma", "Mesto", "Niš");
    EXPECT_EQ(read(), "[Firma]\nNaziv=Šabac čačak\nMesto=Niš\n");
}

TEST_F(IniTest, RefusesValuesThatWouldBreakTheFile) {
    write("[A]\nx=1\n");
    EXPECT_THROW(ini.Update("A", "x", "two\nlines"), IniError);
    EXPECT_THROW(ini.Update("A", "x=y", "1"), IniError);
    EXPECT_THROW(ini.Update("A", "[x", "1"), IniError);
    EXPECT_THROW(ini.Update("A]", "x", "1"), IniError);
    EXPECT_THROW(ini.Update("", "x", "1"), IniError);
    EXPECT_EQ(read(), "[A]\nx=1\n");
}

TEST_F(IniTest, UnwritableFileThrowsAndLeavesNoTrace) {
    // A folder in the way of the file: the rename fails after the temporary
    // file was written; it must not stay behind.
    fs::create_directories(ini.FileName() / "inside");
    EXPECT_THROW(ini.Update("A", "x", "2"), IniError);
    EXPECT_EQ(std::distance(fs::directory_iterator(ini.FileName().parent_path()),
                            fs::directory_iterator()),
              1);
    // A file in the way of the folder.
    std::ofstream(base / "work" / "blocker") << "x";
    IniManager blocked;
    blocked.Init("blocker\\sub.INI");
    EXPECT_THROW(blocked.Update("A", "x", "2"), IniError);
}

TEST_F(IniTest, KilledManagerAnswersDefaultsAndRefusesChanges) {
    ini.Update("A", "x", "1");
    ini.Kill();
    EXPECT_FALSE(ini.IsInitialised());
    EXPECT_EQ(ini.Fetch("A", "x", "d"), "d");
    EXPECT_THROW(ini.Update("A", "x", "2"), IniError);
    ini.Init(".\\test.INI");
    EXPECT_EQ(ini.Fetch("A", "x"), "1");
}

TEST_F(IniTest, ThreadsSharingAManagerLoseNoUpdate) {
    std::vector<dh::rt::ThreadHandle> threads;
    for (int t = 0; t < 4; ++t)
        threads.push_back(dh::rt::startThread([this, t] {
            for (int i = 0; i < 25; ++i)
                ini.UpdateNumber("T" + std::to_string(t), "k" + std::to_string(i), i);
        }));
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(ini.Keys("T" + std::to_string(t)).size(), 25u);
}

TEST_F(IniTest, TwoManagersOnOneFileSeeEachOthersChanges) {
    IniManager other;
    other.Init(".\\test.INI");
    ini.Update("BrojKopija", "BrojKopija", "3");
    EXPECT_EQ(other.FetchNumber("BrojKopija", "BrojKopija"), 3);
    other.Update("BrojKopija", "BrojKopija", "4");
    EXPECT_EQ(ini.FetchNumber("BrojKopija", "BrojKopija"), 4);
}

}  // namespace
