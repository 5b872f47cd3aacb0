// Rules the sources keep, checked on the source tree (DH_SOURCE_DIR): the
// runtime includes nothing of the layers above it, and the class library's
// messages are named by their constants from one list that matches the
// message table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rt/errors.h"

namespace fs = std::filesystem;

namespace {

fs::path sourceDir() {
    const char* d = std::getenv("DH_SOURCE_DIR");
    return d ? fs::path(d) : fs::path();
}

std::string textOf(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every .cpp and .h under the folders, tests left out.
std::vector<fs::path> sources(const std::vector<std::string>& folders) {
    std::vector<fs::path> out;
    for (const auto& f : folders) {
        const fs::path dir = sourceDir() / f;
        if (!fs::exists(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const fs::path& p = e.path();
            if (!e.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
            if (p.string().find("/tests/") != std::string::npos) continue;
            out.push_back(p);
        }
    }
    return out;
}

// "file:line: text" of every line of the files that matches re.
std::vector<std::string> linesMatching(const std::vector<fs::path>& files, const std::regex& re) {
    std::vector<std::string> out;
    for (const auto& p : files) {
        std::istringstream in(textOf(p));
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            if (std::regex_search(line, re))
                out.push_back(fs::relative(p, sourceDir()).string() + ":" + std::to_string(n) + ": " + line);
    }
    return out;
}

}  // namespace

TEST(SourceRules, TheRuntimeIncludesNothingOfTheLayersAboveIt) {
    if (sourceDir().empty()) GTEST_SKIP() << "DH_SOURCE_DIR not set";
    const auto files = sources({"platform/rt"});
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(linesMatching(files, std::regex(R"(#\s*include\s*"(platform/(?!rt/)|datalib/|modules/|gui/))")),
              std::vector<std::string>{});
}

TEST(SourceRules, MessagesAreNamedByTheirConstants) {
    if (sourceDir().empty()) GTEST_SKIP() << "DH_SOURCE_DIR not set";
    const auto files = sources({"platform", "datalib", "modules", "host", "stations"});
    // A message shown or set by its bare number, or an error code compared
    // as a bare number.
    const std::regex bare(R"(\b(Throw|ThrowMessage|SetError|MessageText)\(\s*[0-9]|\bcode\s*[!=]=\s*[0-9])");
    EXPECT_EQ(linesMatching(files, bare), std::vector<std::string>{});
}

// The list of message numbers and the message table hold the same numbers.
TEST(SourceRules, TheMessageListAndTheMessageTableAgree) {
    if (sourceDir().empty()) GTEST_SKIP() << "DH_SOURCE_DIR not set";
    const std::string header = textOf(sourceDir() / "platform/rt/messages.h");
    const size_t begin = header.find("namespace msg {"), end = header.find("}  // namespace msg");
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const std::string list = header.substr(begin, end - begin);
    std::set<int> listed;
    const std::regex constant(R"(inline constexpr int \w+ = (\d+);)");
    for (std::sregex_iterator it(list.begin(), list.end(), constant), e; it != e; ++it)
        EXPECT_TRUE(listed.insert(std::stoi((*it)[1])).second) << "listed twice: " << (*it)[1];
    std::set<int> inTable;
    for (const auto& m : dh::rt::messageTable()) inTable.insert(m.number);
    EXPECT_EQ(listed, inTable);
}
