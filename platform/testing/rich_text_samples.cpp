// Rich-text documents for tests. See rich_text_samples.h.
#include "platform/testing/rich_text_samples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dh::testing {

rt::RichFormat richFormat(std::string font, int halfPoints, int charset) {
    rt::RichFormat f;
    f.font = std::move(font);
    f.halfPoints = halfPoints;
    f.charset = charset;
    return f;
}

rt::RichParagraph richParagraph(std::vector<rt::RichRun> runs, rt::RichAlign align, rt::RichList list) {
    rt::RichParagraph p;
    p.runs = std::move(runs);
    p.align = align;
    p.list = list;
    return p;
}

std::string richTextFixture(const std::string& name) {
    const char* dir = std::getenv("DH_SOURCE_DIR");
    EXPECT_NE(dir, nullptr) << "DH_SOURCE_DIR not set";
    std::ifstream in(std::filesystem::path(dir ? dir : ".") / "platform/rt/tests/fixtures" / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace dh::testing
