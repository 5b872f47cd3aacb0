#include "platform/report/fonts.h"

#include <gtest/gtest.h>

namespace dh::report {
namespace {

constexpr double kMmPerPt = 25.4 / 72;

TEST(Fonts, WindowsNamesMapToMetricCompatibleFaces) {
    struct Case { const char* name; FontFamily family; };
    for (const Case& c : {Case{"Arial", FontFamily::Sans}, Case{"MS Sans Serif", FontFamily::Sans},
                          Case{"Microsoft Sans Serif", FontFamily::Sans}, Case{"Times New Roman", FontFamily::Serif},
                          Case{"times new roman", FontFamily::Serif}, Case{"Courier New", FontFamily::Mono},
                          Case{"Arial Narrow", FontFamily::Narrow}, Case{"Elfring Bar Code 39 d Hb", FontFamily::Sans}}) {
        EXPECT_EQ(familyOf(c.name), c.family) << c.name;
    }
    EXPECT_EQ(familyName(FontFamily::Serif), "Liberation Serif");
}

TEST(Fonts, WidthsComeFromTheFaceMetrics) {
    // Courier New is fixed pitch: 1229 of 2048 units per character.
    Font mono("Courier New", 10);
    EXPECT_NEAR(textWidth("ABCDE", mono), 5 * 1229.0 / 2048 * 10 * kMmPerPt, 1e-9);
    EXPECT_NEAR(textWidth("čćžšđ", mono), textWidth("ABCDE", mono), 1e-9);
    // Arial: "M" is 1706 units, "i" 455; bold is wider; size scales linearly.
    Font arial("Arial", 10);
    EXPECT_NEAR(textWidth("M", arial), 1706.0 / 2048 * 10 * kMmPerPt, 1e-9);
    EXPECT_NEAR(textWidth("i", arial), 455.0 / 2048 * 10 * kMmPerPt, 1e-9);
    EXPECT_GT(textWidth("Strana", Font("Arial", 10, true)), textWidth("Strana", arial));
    EXPECT_NEAR(textWidth("Strana", Font("Arial", 20)), 2 * textWidth("Strana", arial), 1e-9);
    EXPECT_EQ(textWidth("", arial), 0);
    // Serbian letters have their own widths, not a fallback.
    EXPECT_NEAR(textWidth("Č", arial), textWidth("C", arial), 1e-9);
    EXPECT_NEAR(lineHeight(arial), (1854.0 + 434) / 2048 * 10 * kMmPerPt, 1e-9);
}

TEST(Fonts, WrapBreaksAtBlanksWithinTheWidth) {
    Font mono("Courier New", 10);
    const double ch = 1229.0 / 2048 * 10 * kMmPerPt;
    struct Case { const char* text; double chars; std::vector<std::string> lines; };
    const Case cases[] = {
        {"jedan dva tri", 9, {"jedan dva", "tri"}},
        {"jedan dva tri", 13, {"jedan dva tri"}},
        {"jedan   dva", 7, {"jedan", "dva"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"prvi red\ndrugi\r\n\ntreći", 20, {"prvi red", "drugi", "", "treći"}},
        {"", 10, {}},
        {"x\n", 10, {"x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapText(c.text, mono, c.chars * ch + 1e-6), c.lines) << c.text << " in " << c.chars;
}

}  // namespace
}  // namespace dh::report
