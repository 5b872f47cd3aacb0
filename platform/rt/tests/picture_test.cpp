#include "platform/rt/picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <variant>

#include "platform/rt/date.h"

using dh::rt::Decimal;
using dh::rt::deformat;
using dh::rt::deformatDecimal;
using dh::rt::format;
using dh::rt::PictureError;
using dh::rt::pictureWidth;

namespace {

// Day numbers (day 4 is 1 January 1801) and clock values used below.
constexpr long long k5Jan2024 = 81457;
constexpr long long k15Aug2024 = 81680;
constexpr long long k31Dec1999 = 72686;
constexpr long long k1Jan2024 = 81453;
constexpr long long k090503 = ((9 * 60 + 5) * 60 + 3) * 100 + 1;  // 9:05:03
constexpr long long k134500 = (13 * 3600 + 45 * 60) * 100 + 1;    // 13:45:00

using Value = std::variant<double, long long, Decimal, std::string_view>;

std::string formatValue(const Value& v, std::string_view picture) {
    return std::visit([&](const auto& x) { return format(x, picture); }, v);
}

}  // namespace

TEST(Picture, FormatsEveryFamily) {
    struct Case {
        const char* picture;
        Value value;
        const char* expected;
    } cases[] = {
        // numbers: grouped with ',' and a decimal point, right-aligned in the width
        {"n-12.2", 1234.5, "    1,234.50"},
        {"@n-12.2", -1234.5, "   -1,234.50"},
        {"n12.2", -1234.5, "    1,234.50"},  // no '-': the absolute value
        {"N12.2", 1234567.891, "1,234,567.89"},
        {"n-12", -1234567LL, "  -1,234,567"},
        {"n-14.2", 0.0, "          0.00"},
        {"n-7.2", -0.004, "   0.00"},  // rounds to zero: no minus
        {"n12.2", 2.675, "        2.68"},
        {"n3", 12.5, " 13"},
        {"n-4.0", -2.5, "  -3"},
        {"n1", 7LL, "7"},
        {"n-30", LLONG_MAX, "     9,223,372,036,854,775,807"},
        {"n-25.8", Decimal::parse("-12345678901.12345678"), " -12,345,678,901.12345678"},
        {"n-12.2", Decimal::parse("1234.565"), "    1,234.57"},
        {"n5", std::string_view("00123"), "  123"},
        {"n-12.2", std::string_view("-1,234.5"), "   -1,234.50"},
        {"n5", std::string_view("abc"), "    0"},
        // no grouping, decimal comma
        {"n-_17.2", -1234567.891, "      -1234567.89"},
        {"N_5", 81234LL, "81234"},
        {"N_5", 1234LL, " 1234"},
        {"n_12`2", 1234.5, "     1234,50"},
        {"n-15`2", -1234567.5, "  -1.234.567,50"},
        {"n12`2b", 0.0, "            "},
        // leading zeros
        {"n05", 42LL, "00042"},
        {"@N03", 7.0, "007"},
        {"n-05", -42LL, "-0042"},
        {"n08.2", 12.5, "00012.50"},
        {"n010", 12345678LL, "0012345678"},
        // blank when zero
        {"n05b", 0LL, "     "},
        {"N03B", 5LL, "005"},
        {"n-14.2b", 0.004, "              "},
        {"@n-17.2B", 0.0, "                 "},
        // does not fit
        {"n6.2", 1234.56, "######"},
        {"n3", 1000LL, "###"},
        {"n-5", -12345LL, "#####"},
        {"n10", 1e300, "##########"},
        {"n10", std::nan(""), "##########"},
        // dates: day first, the leading day padded with a blank
        {"d5", k5Jan2024, " 5/01/24"},
        {"@D5", k31Dec1999, "31/12/99"},
        {"d6", k5Jan2024, " 5/01/2024"},
        {"d6.", k5Jan2024, " 5.01.2024"},
        {"D6-", k5Jan2024, " 5-01-2024"},
        {"@d6.b", k31Dec1999, "31.12.1999"},
        {"d5-", k5Jan2024, " 5-01-24"},
        {"d5b", 0LL, "        "},
        {"d5", 0LL, "        "},
        {"d6", 4LL, " 1/01/1801"},
        {"d2", k15Aug2024, "15/08/2024"},
        {"d3", k5Jan2024, " 5 jan 2024"},
        {"d4", k15Aug2024, "15. avgust 2024"},
        {"d7", k15Aug2024, "15 avg 24"},
        {"d8", k5Jan2024, " 5 jan 2024"},
        {"d9", k5Jan2024, "24/01/05"},
        {"D10", k5Jan2024, "2024/01/05"},
        {"d11", k5Jan2024, "240105"},
        {"d12", k5Jan2024, "20240105"},
        {"d13", k5Jan2024, " 1/24"},
        {"d14.", k5Jan2024, " 1.2024"},
        {"d15", k5Jan2024, "24/01"},
        {"d16", k5Jan2024, "2024/01"},
        {"D17", k5Jan2024, "05.01.2024"},
        {"d18", k5Jan2024, "5. januar 2024."},
        {"d6", double(k5Jan2024), " 5/01/2024"},
        {"D17", std::string_view("81457"), "05.01.2024"},
        {"D10", std::string_view("5.1.2024"), "2024/01/05"},
        // times: clock values, hundredths of a second since midnight plus one
        {"t1", k090503, " 9:05"},
        {"t2", k090503, "0905"},
        {"t3", k134500, " 1:45PM"},
        {"@t4", k090503, " 9:05:03"},
        {"T4", k134500, "13:45:00"},
        {"t5", k090503, "090503"},
        {"t6", 1LL, "12:00:00AM"},
        {"T7", k090503, "09:05"},
        {"t8", 8640000LL, "23:59:59"},
        {"t1b", 0LL, "     "},
        {"t4", 0LL, "        "},
        // strings: cut or padded by characters
        {"s5", std::string_view("Šarac Žika"), "Šarac"},
        {"@s10", std::string_view("abc"), "abc       "},
        {"S4", 12.5, "12.5"},
        // patterns
        {"@P##-P", std::string_view("01"), "01-"},
        {"@P##-P", std::string_view("01-"), "01-"},
        {"@P###-##-##P", 1234567LL, "123-45-67"},
        {"P##-##P", 34LL, "00-34"},
        {"pStrana <<#p", 7LL, "Strana   7"},
        {"@pStrana <<#p", 123LL, "Strana 123"},
        {"pStrana <<#p", 0LL, "Strana   0"},
        {"pPage <<#p", 10LL, "Page  10"},
        {"pPage <<<#p", 1005LL, "Page 1005"},
        {"pStrana <<#p", 1234LL, "##########"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatValue(c.value, c.picture), c.expected) << c.picture;
}

TEST(Picture, WidthOfEachFamily) {
    struct Case {
        const char* picture;
        size_t width;
    } cases[] = {
        {"n-12.2", 12}, {"N_5", 5},   {"n05b", 5},  {"@s25", 25}, {"d5", 8},
        {"d6.", 10},    {"D10", 10},  {"D17", 10},  {"d4", 18},   {"t1", 5},
        {"t4", 8},      {"t6", 10},   {"@P##-P", 3}, {"pStrana <<#p", 10},
    };
    for (const auto& c : cases) EXPECT_EQ(pictureWidth(c.picture), c.width) << c.picture;
}

TEST(Picture, DeformatReadsTypedText) {
    struct Case {
        const char* text;
        const char* picture;
        double expected;
    } cases[] = {
        // numbers: the picture's own form, plain digits, or a lone decimal comma
        {"1,234.50", "n-12.2", 1234.5},
        {"1234.5", "n-12.2", 1234.5},
        {"  -1,234.50", "n-12.2", -1234.5},
        {"7-", "n-7", -7},
        {"12,5", "n12.2", 12.5},
        {"1,234", "n12.2", 1234},
        {".5", "n5.2", 0.5},
        {"5.", "n5.2", 5},
        {"1,234,567", "n12", 1234567},
        {"1.234,56", "n-15`2", 1234.56},
        {"12.5", "n_12`2", 12.5},
        {"1.234", "n_12`2", 1234},
        {"00042", "n05", 42},
        {"12.345", "n-14.2", 12.35},
        {"", "n5", 0},
        {"   ", "n-14.2", 0},
        {"-0", "n5", 0},
        // dates
        {"05.01.2024", "d6.", k5Jan2024},
        {"5.1.2024", "d6", k5Jan2024},
        {"05.01.24", "d5", k5Jan2024},
        {" 5/01/24", "d5", k5Jan2024},
        {"050124", "d5", k5Jan2024},
        {"05012024", "D17", k5Jan2024},
        {"31-12-99", "D6-", k31Dec1999},
        {"2024-01-05", "d6", k5Jan2024},
        {"2024/01/05", "D10", k5Jan2024},
        {"5.1.2024", "D10", k5Jan2024},
        {"24/01/05", "d9", k5Jan2024},
        {"20240105", "d12", k5Jan2024},
        {"5. januar 2024.", "d18", k5Jan2024},
        {"05 JAN 2024", "d8", k5Jan2024},
        {"01/2024", "d14", k1Jan2024},
        {"29.02.2024", "d6", 81512},
        {"", "d6", 0},
        // times
        {"09:05:03", "t4", k090503},
        {" 9:05:03", "t4", k090503},
        {"9.05.03", "t4", k090503},
        {"090503", "t5", k090503},
        {"13:45", "t1", k134500},
        {"1345", "t2", k134500},
        {"1:45PM", "t3", k134500},
        {"12:00:00am", "t6", 1},
        {"", "t4", 0},
        // patterns
        {"Strana  12", "pStrana <<#p", 12},
        {"123-45-67", "@P###-##-##P", 1234567},
        // strings hold a plain number
        {"12.5", "s10", 12.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deformat(c.text, c.picture), c.expected) << '"' << c.text << "\" " << c.picture;
        EXPECT_EQ(deformat(c.text, c.picture, true), c.expected) << '"' << c.text << "\" " << c.picture;
    }
}

TEST(Picture, DeformatGivesBackWhatFormatShowed) {
    struct Case {
        const char* picture;
        const char* value;
    } cases[] = {
        {"n-12.2", "-1234.56"},  {"n-_17.2", "-9876543.21"}, {"n-15`2", "-1234567.5"},
        {"n_12`2", "99.99"},     {"n05", "42"},              {"n-20.8", "-1234.12345678"},
        {"N_5", "81457"},        {"n-12", "-1234567"},       {"P###-##-##P", "1234567"},
    };
    for (const auto& c : cases) {
        Decimal v = Decimal::parse(c.value);
        EXPECT_EQ(deformatDecimal(format(v, c.picture), c.picture), v) << c.picture << ' ' << c.value;
    }
    for (const char* picture : {"d1", "d2", "d3", "d4", "d5", "d6.", "D6-", "d7", "d8", "d9", "D10", "d11", "d12",
                                "D17", "d18"})
        for (long long day : {k31Dec1999, k5Jan2024, k15Aug2024})
            EXPECT_EQ(deformat(format(day, picture), picture), double(day)) << picture << ' ' << day;
    for (const char* picture : {"d2", "d6", "D10", "d12", "D17", "d18"})
        EXPECT_EQ(deformat(format(4LL, picture), picture), 4.0) << picture;
    for (const char* picture : {"d13", "d14", "d15", "d16"})
        EXPECT_EQ(deformat(format(k15Aug2024, picture), picture), double(dh::rt::date(8, 1, 2024))) << picture;
    for (const char* picture : {"t1", "t2", "t3", "T7"})
        EXPECT_EQ(deformat(format(k134500, picture), picture), double(k134500)) << picture;
    for (const char* picture : {"t4", "t5", "t6", "t8"})
        for (long long clock : {1LL, k090503, k134500, 8640000LL - 99})
            EXPECT_EQ(deformat(format(clock, picture), picture), double(clock)) << picture << ' ' << clock;
}

TEST(Picture, BadTypedTextGivesZeroOrThrowsWhenStrict) {
    struct Case {
        const char* text;
        const char* picture;
    } cases[] = {
        {"abc", "n5"},          {"12a", "n5"},          {"1.2.3", "n-12.2"},    {"1,2,3", "n12.2"},
        {"-5", "n5"},           {"1,234.5.6", "n12.2"}, {"--5", "n-5"},         {"1,23,456", "n12"},
        {"12,5.3", "n12.2"},    {"1,2345.5", "n12.2"},  {".", "n5.2"},          {"-", "n-5"},
        {"31.02.2024", "d6"},   {"29.02.2023", "d6."},  {"32.01.2024", "d6"},   {"13.13.2024", "d6"},
        {"5.1", "d6"},          {"abc", "d6"},          {"1234567", "d6"},      {"5.1.202", "d6"},
        {"05.01.2024x", "d6"},  {"1.2.3.4", "d6"},      {"5 smarch 2024", "d8"}, {"00.01.2024", "d6"},
        {"25:00", "t1"},        {"12:60", "t1"},        {"10:00:61", "t4"},     {"13PM", "t3"},
        {"1:2:3:4", "t4"},      {"x", "t4"},            {"1234567", "t5"},      {"9:", "t1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deformat(c.text, c.picture), 0.0) << '"' << c.text << "\" " << c.picture;
        EXPECT_THROW(deformat(c.text, c.picture, true), PictureError) << '"' << c.text << "\" " << c.picture;
        EXPECT_THROW(deformatDecimal(c.text, c.picture, true), PictureError) << c.text;
    }
}

TEST(Picture, UnreadablePictureThrows) {
    for (const char* bad : {"", "@", "x5", "n", "n-", "n0", "n5.2q", "n5,2", "d", "d0", "d19", "d6x", "t", "t9",
                            "t4-", "s", "sX", "s5b", "p##", "@P##"}) {
        EXPECT_THROW(format(1.0, bad), PictureError) << '"' << bad << '"';
        EXPECT_THROW(format(std::string_view("1"), bad), PictureError) << '"' << bad << '"';
        EXPECT_THROW(deformat("1", bad), PictureError) << '"' << bad << '"';
        EXPECT_THROW(pictureWidth(bad), PictureError) << '"' << bad << '"';
    }
}
