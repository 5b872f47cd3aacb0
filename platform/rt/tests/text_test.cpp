// Text functions: character counts over UTF-8, Serbian letter case, widths,
// searches and the windows-1250 conversion.
#include "platform/rt/text.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <string>
#include <vector>

namespace rt = dh::rt;

// Two texts and the sign of comparing the first with the second.
struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

TEST(Text, LengthCountsCharactersNotBytes) {
    struct Case {
        const char* s;
        size_t n;
    };
    for (const Case& c : {Case{"", 0}, Case{"abc", 3}, Case{"čćšžđ", 5}, Case{"Đorđe ", 6},
                          Case{"€ 5", 3}, Case{"😀x", 2}, Case{"ČĆŠŽĐ   ", 8}}) {
        EXPECT_EQ(rt::len(c.s), c.n) << c.s;
    }
    // A malformed byte counts as one character of its own.
    EXPECT_EQ(rt::len("a\xC3"), 2u);
    EXPECT_EQ(rt::len("\xFF\xFE"), 2u);
}

TEST(Text, ClipDropsTrailingBlanksTrimBoth) {
    struct Case {
        const char* s;
        const char* clipped;
        const char* trimmed;
    };
    for (const Case& c : {Case{"", "", ""}, Case{"   ", "", ""}, Case{"ab  ", "ab", "ab"},
                          Case{"  ab", "  ab", "ab"}, Case{" š ž  ", " š ž", "š ž"}, Case{"đ", "đ", "đ"}}) {
        EXPECT_EQ(rt::clip(c.s), c.clipped) << '"' << c.s << '"';
        EXPECT_EQ(rt::trim(c.s), c.trimmed) << '"' << c.s << '"';
    }
}

TEST(Text, SubTakesCharactersFromOneBasedPosition) {
    struct Case {
        const char* s;
        long start, count;
        const char* out;
    };
    const Case cases[] = {
        {"Šećer", 1, 2, "Še"}, {"Šećer", 2, 3, "eće"}, {"Šećer", 3, 1, "ć"},     {"Šećer", 4, 10, "er"},
        {"Šećer", 5, 1, "r"},  {"Šećer", 6, 1, ""},    {"Šećer", 0, 3, ""},      {"Šećer", -1, 3, ""},
        {"Šećer", 2, 0, ""},   {"Šećer", 2, -1, ""},   {"0123456789", 7, 3, "678"}, {"", 1, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::sub(c.s, c.start, c.count), c.out) << c.s << " " << c.start << "," << c.count;
    }
}

TEST(Text, UpperAndLowerFoldSerbianLetters) {
    EXPECT_EQ(rt::upper("čćšžđ dž lj nj abc"), "ČĆŠŽĐ DŽ LJ NJ ABC");
    EXPECT_EQ(rt::lower("ČĆŠŽĐ DŽ LJ NJ ABC"), "čćšžđ dž lj nj abc");
    EXPECT_EQ(rt::upper("Početno stanje 123 €"), "POČETNO STANJE 123 €");
    // Bytes that are not UTF-8 are passed through untouched.
    EXPECT_EQ(rt::upper("a\xFF" "b"), "A\xFF" "B");
}

// Every letter of windows-1250 gets the case the C library's Unicode tables
// give it (the micro sign stays a unit sign, not a Greek capital).
TEST(Text, CaseOfEveryWindows1250LetterMatchesUnicode) {
    locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) GTEST_SKIP() << "no C.UTF-8 locale";
    for (int b = 0x20; b < 0x100; ++b) {
        const std::string ch = rt::fromCp1250(std::string(1, static_cast<char>(b)));
        if (ch == "µ") continue;
        // The one character as a code point (at most three bytes here).
        const unsigned char c0 = ch[0];
        wchar_t u = c0;
        if (c0 >= 0xE0)
            u = ((c0 & 0x0F) << 12) | ((ch[1] & 0x3F) << 6) | (ch[2] & 0x3F);
        else if (c0 >= 0x80)
            u = ((c0 & 0x1F) << 6) | (ch[1] & 0x3F);
        const wchar_t up = towupper_l(u, loc);
        const wchar_t lo = towlower_l(u, loc);
        auto utf8 = [](wchar_t c) {
            std::string out;
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
            return out;
        };
        EXPECT_EQ(rt::upper(ch), utf8(up)) << "byte " << b;
        EXPECT_EQ(rt::lower(ch), utf8(lo)) << "byte " << b;
    }
    freelocale(loc);
}

TEST(Text, AlignInAWidthOfCharacters) {
    struct Case {
        const char* s;
        size_t width;
        const char* l;
        const char* r;
        const char* c;
    };
    const Case cases[] = {
        {"čaj", 6, "čaj   ", "   čaj", " čaj  "},
        {"  đak ", 6, "đak   ", "   đak", " đak  "},
        {"šuma", 4, "šuma", "šuma", "šuma"},
        {"Šumadija", 4, "Šuma", "Šuma", "Šuma"},
        {"", 3, "   ", "   ", "   "},
        {"ab", 0, "", "", ""},
        {"x", 4, "x   ", "   x", " x  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.s << "\" in " << c.width);
        EXPECT_EQ(rt::left(c.s, c.width), c.l);
        EXPECT_EQ(rt::right(c.s, c.width), c.r);
        EXPECT_EQ(rt::center(c.s, c.width), c.c);
        EXPECT_EQ(rt::len(rt::center(c.s, c.width)), c.width);
    }
}

TEST(Text, AllRepeatsToNCharacters) {
    EXPECT_EQ(rt::all("-", 5), "-----");
    EXPECT_EQ(rt::all("ž", 3), "žžž");
    EXPECT_EQ(rt::all("ab", 5), "ababa");
    EXPECT_EQ(rt::all("x", 0), "");
    EXPECT_EQ(rt::all("", 2), "  ");
}

TEST(Text, InstringGivesCharacterPosition) {
    struct Case {
        const char* needle;
        const char* s;
        size_t start;
        size_t pos;
    };
    const Case cases[] = {
        {"AVANS", "AVANS ZA ROBU", 1, 1}, {"ROBU", "AVANS ZA ROBU", 1, 10}, {"ž", "čćšžđ", 1, 4},
        {"đ", "čćšžđ đ", 6, 7},           {"x", "abc", 1, 0},               {"a", "abca", 2, 4},
        {"a", "abc", 4, 0},               {"", "abc", 1, 0},                {"a", "abc", 0, 1},
        {"avans", "AVANS", 1, 0},  // case matters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::instring(c.needle, c.s, c.start), c.pos) << c.needle << " in " << c.s << " from " << c.start;
    }
}

TEST(Text, InstringStepLooksOnlyAtStepPositions) {
    // The word looked for in steps of its own length: found at 1, 6, 11, 16 only.
    struct Case {
        const char* s;
        size_t pos;
    };
    for (const Case& c : {Case{"AVANS-123", 1}, Case{"12345AVANS", 6}, Case{"0123456789AVANS", 11},
                          Case{"012345678901234AVANS", 16}, Case{"1AVANS", 0}, Case{"1234AVANS", 0},
                          Case{"ččččAVANS", 0}, Case{"čččččAVANS", 6}, Case{"", 0}}) {
        EXPECT_EQ(rt::instringStep("AVANS", c.s, 5), c.pos) << c.s;
    }
    EXPECT_EQ(rt::instringStep("b", "abab", 2, 2), 2u);
    EXPECT_EQ(rt::instringStep("b", "abab", 2, 1), 0u);
    EXPECT_EQ(rt::instringStep("b", "abab", 0, 1), 0u);
}

TEST(Text, ContainsNoCaseFoldsSerbianLetters) {
    EXPECT_TRUE(rt::containsNoCase("Avansni račun", "AVANS"));
    EXPECT_TRUE(rt::containsNoCase("ŠEĆER KRISTAL", "šećer"));
    EXPECT_TRUE(rt::containsNoCase("đak", "ĐA"));
    EXPECT_TRUE(rt::containsNoCase("anything", ""));
    EXPECT_FALSE(rt::containsNoCase("secer", "šećer"));
    EXPECT_FALSE(rt::containsNoCase("", "a"));
}

TEST(Text, CompareNoCaseIgnoresCaseAndTrailingBlanks) {
    const CompareCase cases[] = {
        {"DA", "da", 0},       {"DA  ", "da", 0},      {"čokolada", "ČOKOLADA   ", 0}, {"", "   ", 0},
        {" DA", "DA", -1},     {"ANA", "ANB", -1},     {"anb", "ANA", 1},            {"AB", "ABC", -1},
        {"ž", "Z", 1},         {"10", "9", -1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.a << "\" vs \"" << c.b << '"');
        EXPECT_EQ(rt::compareNoCase(c.a, c.b), c.sign);
        EXPECT_EQ(rt::compareNoCase(c.b, c.a), -c.sign);
    }
}

TEST(Text, CaseFoldCoversLatinAndCyrillicLetters) {
    EXPECT_EQ(rt::upper("čćšžđ abc ljnjdž"), "ČĆŠŽĐ ABC LJNJDŽ");
    EXPECT_EQ(rt::lower("ČĆŠŽĐ ÄÖ ЂЈЉЊЋЏ Ш"), "čćšžđ äö ђјљњћџ ш");
    EXPECT_EQ(rt::upper("ÿ"), "Ÿ");
    EXPECT_EQ(rt::lower("a\xff" "b"), "a\xff" "b");  // invalid UTF-8 kept
}

TEST(Text, CompareFoldedOrdersByLowerCaseCodePoints) {
    EXPECT_EQ(rt::compareFolded("ČAČAK", "čačak"), 0);
    EXPECT_LT(rt::compareFolded("Zrenjanin", "Čačak"), 0);  // č (U+010D) after z
    EXPECT_GT(rt::compareFolded("A", "_"), 0);  // a (0x61) after _ (0x5F)
    EXPECT_LT(rt::compareFolded("ab", "ABC"), 0);
    EXPECT_GT(rt::compareFolded("abc ", "abc"), 0);  // trailing blanks count
}

TEST(Text, CompareFoldedMixesAsciiAndOtherCharacters) {
    const CompareCase cases[] = {
        {"Abč", "aBz", 1},              // č (U+010D) after z, after two ASCII letters
        {"ZZZ1", "zzzš", -1},           // 1 before š
        {"x~", "XŠ", -1},               // ~ (0x7E) before š (Š folded)
        {"Ła", "łA", 0},
        {"a\xff", "aZ", 1},             // a malformed byte after every letter
        {"POŽAREVAC", "požarevac", 0},
        {"A1", "ač", -1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.a << "\" vs \"" << c.b << '"');
        EXPECT_EQ(rt::compareFolded(c.a, c.b), c.sign);
        EXPECT_EQ(rt::compareFolded(c.b, c.a), -c.sign);
    }
}

TEST(Text, ZeroPadFillsToWidth) {
    struct Case {
        long long v;
        size_t width;
        const char* out;
    };
    for (const Case& c : {Case{7, 5, "00007"}, Case{12345, 5, "12345"}, Case{123456, 5, "123456"},
                          Case{0, 3, "000"}, Case{0, 0, "0"}, Case{-7, 5, "-0007"},
                          Case{79627, 5, "79627"}, Case{123, 7, "0000123"}}) {
        EXPECT_EQ(rt::zeroPad(c.v, c.width), c.out) << c.v << " in " << c.width;
    }
}

TEST(Text, FixedAndCTextCountCharacters) {
    struct Case {
        const char* s;
        size_t n;
        const char* fixed;
        const char* ctext;
    };
    const Case cases[] = {
        {"ćevap", 7, "ćevap  ", "ćevap"}, {"ćevap", 5, "ćevap", "ćeva"}, {"ćevap", 3, "ćev", "će"},
        {"", 2, "  ", ""},                {"abc", 0, "", ""},            {"žž", 1, "ž", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.s << "\" n=" << c.n);
        EXPECT_EQ(rt::fixedText(c.s, c.n), c.fixed);
        EXPECT_EQ(rt::cText(c.s, c.n), c.ctext);
    }
}

TEST(Cp1250, SerbianLettersHaveTheirBytes) {
    EXPECT_EQ(rt::toCp1250("čćšžđČĆŠŽĐ"), "\xE8\xE6\x9A\x9E\xF0\xC8\xC6\x8A\x8E\xD0");
    EXPECT_EQ(rt::fromCp1250("\xE8\xE6\x9A\x9E\xF0\xC8\xC6\x8A\x8E\xD0"), "čćšžđČĆŠŽĐ");
    EXPECT_EQ(rt::toCp1250("€ „navodnici“ – 5"), "\x80 \x84navodnici\x93 \x96 5");
    EXPECT_EQ(rt::toCp1250(""), "");
}

// Each defined byte decodes to what the C library's own converter says.
TEST(Cp1250, EveryDefinedByteMatchesTheSystemConverter) {
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no windows-1250 in iconv";
    int checked = 0;
    for (int b = 0; b < 0x100; ++b) {
        char in[1] = {static_cast<char>(b)};
        char out[8];
        char* ip = in;
        char* op = out;
        size_t il = 1, ol = sizeof out;
        if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            continue;  // one of the five undefined bytes
        }
        EXPECT_EQ(rt::fromCp1250(std::string(1, static_cast<char>(b))), std::string(out, op)) << "byte " << b;
        ++checked;
    }
    iconv_close(cd);
    EXPECT_EQ(checked, 251);
}

TEST(Cp1250, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 0x100; ++b) all += static_cast<char>(b);
    const std::string utf8 = rt::fromCp1250(all);
    EXPECT_TRUE(rt::fitsCp1250(utf8));
    EXPECT_EQ(rt::toCp1250(utf8), all);
    // The undefined bytes come through as the C1 control of the same value.
    EXPECT_EQ(rt::fromCp1250("\x81\x83\x88\x90\x98"), "\u0081\u0083\u0088\u0090\u0098");
}

TEST(Cp1250, CharacterOutsideTheCodePageIsRefusedByName) {
    for (const char* s : {"Жарко", "Ñandu", "smile 😀", "øre", "a\xC3"}) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(rt::fitsCp1250(s));
        EXPECT_THROW(rt::toCp1250(s), rt::EncodingError);
    }
    try {
        rt::toCp1250("čaj Жарко");
        FAIL() << "no error";
    } catch (const rt::EncodingError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Ж"), std::string::npos) << what;
        EXPECT_NE(what.find("U+0416"), std::string::npos) << what;
    }
}

TEST(Cp1250, ReplacementStandsForEachMissingCharacter) {
    EXPECT_EQ(rt::toCp1250("čЖ😀a", '?'), "\xE8??a");
    EXPECT_EQ(rt::toCp1250("a\xC3" "b", '?'), "a?b");
}
