// Path mapping: drive folders, working folder, "..", refusals.
#include "platform/rt/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;
using dh::rt::mapPath;
using dh::rt::PathError;

namespace {

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("dh_paths_" + std::to_string(::getpid()));
        dh::rt::setBaseDir(base);
        dh::rt::setWorkingDir({});
    }
    void TearDown() override {
        dh::rt::setWorkingDir({});
        dh::rt::setBaseDir({});
    }
    fs::path base;
};

TEST_F(PathsTest, MapsWindowsPathsUnderTheBaseFolder) {
    struct Case {
        const char* in;
        fs::path out;  // relative to the base folder
    };
    const Case cases[] = {
        {"C:\\MORVANTA\\DEO2.TXT", "c/MORVANTA/DEO2.TXT"},
        {"c:\\morvanta\\temp\\export.txt", "c/morvanta/temp/export.txt"},
        {"D:/Data/x.dat", "d/Data/x.dat"},
        {"C:\\MORVANTA\\\\TEMP\\", "c/MORVANTA/TEMP"},
        {"C:MORVANTA\\X", "c/MORVANTA/X"},
        {"\\MORVANTA\\X", "c/MORVANTA/X"},
        {"C:\\MORVANTA\\FIN\\..\\ZAR\\.\\RANIJE.DAT", "c/MORVANTA/ZAR/RANIJE.DAT"},
        {".\\ledgerline.INI", "work/ledgerline.INI"},
        {"ZAR\\RANIJE.DAT", "work/ZAR/RANIJE.DAT"},
        {"MBASE.DAT", "work/MBASE.DAT"},
        {"C:\\MORVANTA\\TEMP\\EXPORT.TXT      ", "c/MORVANTA/TEMP/EXPORT.TXT"},
        {"..\\LOGO.JPG", "LOGO.JPG"},
    };
    for (const auto& c : cases) EXPECT_EQ(mapPath(c.in), base / c.out) << c.in;
}

TEST_F(PathsTest, RelativePathsFollowTheWorkingFolder) {
    dh::rt::setWorkingDir("c/MORVANTA/FIRMA/2024");
    EXPECT_EQ(dh::rt::workingDir(), base / "c/MORVANTA/FIRMA/2024");
    EXPECT_EQ(mapPath("..\\..\\genhlp.chm"), base / "c/MORVANTA/genhlp.chm");
    EXPECT_EQ(mapPath("..\\..\\2025\\FIN\\ZATVKART.DAT"), base / "c/MORVANTA/2025/FIN/ZATVKART.DAT");
    EXPECT_EQ(mapPath(".\\datahall.INI"), base / "c/MORVANTA/FIRMA/2024/datahall.INI");
}

TEST_F(PathsTest, RefusesPathsThatLeaveTheirRoot) {
    const char* refused[] = {
        "",
        "   ",
        "C:\\..\\etc\\passwd",
        "C:\\MORVANTA\\..\\..\\x",
        "\\..\\x",
        "..\\..\\x",              // working folder <base>/work: above the base
        "\\\\server\\share\\x",  // network path
        "1:\\x",
    };
    for (const char* p : refused) EXPECT_THROW(mapPath(p), PathError) << p;
}

TEST_F(PathsTest, WorkingFolderOutsideTheBaseIsItsOwnLimit) {
    fs::path outside = fs::temp_directory_path() / "dh_paths_outside";
    dh::rt::setWorkingDir(outside);
    EXPECT_EQ(mapPath("sub\\a.txt"), outside / "sub/a.txt");
    EXPECT_EQ(mapPath("sub\\..\\a.txt"), outside / "a.txt");
    EXPECT_THROW(mapPath("..\\a.txt"), PathError);
}

TEST_F(PathsTest, BaseFolderComesFromTheSettingThenTheEnvironment) {
    EXPECT_EQ(dh::rt::baseDir(), base);
    EXPECT_EQ(dh::rt::documentsDir(), base / "documents");
    dh::rt::setBaseDir({});
    const char* old = std::getenv("DH_BASE_DIR");
    std::string saved = old ? old : "";
    ::setenv("DH_BASE_DIR", "/tmp/dh_env_base", 1);
    EXPECT_EQ(dh::rt::baseDir(), fs::path("/tmp/dh_env_base"));
    EXPECT_EQ(mapPath("C:\\A"), fs::path("/tmp/dh_env_base/c/A"));
    ::unsetenv("DH_BASE_DIR");
    EXPECT_EQ(dh::rt::baseDir().filename(), "datahall");
    if (old) ::setenv("DH_BASE_DIR", saved.c_str(), 1);
}

}  // namespace
