// Rounding to a step, truncation and reading numbers from text.
#include "platform/rt/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rt = dh::rt;

TEST(Round, HalvesGoAwayFromZeroOnTheDecimalValue) {
    struct Case {
        double x, step, out;
    };
    const Case cases[] = {
        {2.675, 0.01, 2.68},   {1.005, 0.01, 1.01},     {-2.675, 0.01, -2.68},   {0.145, 0.01, 0.15},
        {0.125, 0.01, 0.13},   {-0.125, 0.01, -0.13},   {2.5, 1, 3},             {-2.5, 1, -3},
        {0.5, 1, 1},           {-0.49, 1, 0},           {2.4999, 1, 2},          {1.15, 0.1, 1.2},
        {1.25, 0.1, 1.3},      {-1.05, 0.1, -1.1},      {1234.5, 10, 1230},      {1235, 10, 1240},
        {-1235, 10, -1240},    {1.025, 0.05, 1.05},     {1.024, 0.05, 1.0},      {1.075, 0.05, 1.1},
        {0.12345, 0.0001, 0.1235}, {0.00005, 0.0001, 0.0001}, {0.1 + 0.2, 0.01, 0.3},
        {1234567.895, 0.01, 1234567.9}, {999999999.995, 0.01, 1000000000.0},
        {0.004, 0.01, 0},      {0, 0.01, 0},            {1e-300, 0.01, 0},       {1e300, 0.01, 1e300},
        {7.0, 0.01, 7.0},      {2.675, 0.1 * 0.1, 2.68},  // a step with binary noise of its own
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::round(c.x, c.step), c.out) << "round(" << c.x << ", " << c.step << ")";
    }
}

// Every value with three decimals from -100 to 100 rounds to cents and to
// twentieths exactly as integer arithmetic on its thousandths says.
TEST(Round, AgreesWithIntegerArithmeticOnThousandths) {
    for (long i = -100000; i <= 100000; ++i) {
        const double x = static_cast<double>(i) / 1000.0;
        const long a = std::labs(i);
        const double sign = i < 0 ? -1.0 : 1.0;
        const double cents = sign * static_cast<double>((a + 5) / 10) / 100.0;
        const double twentieths = sign * static_cast<double>((a + 25) / 50 * 5) / 100.0;
        if (rt::round(x, 0.01) != cents) FAIL() << x << " to 0.01 gave " << rt::round(x, 0.01);
        if (rt::round(x, 0.05) != twentieths) FAIL() << x << " to 0.05 gave " << rt::round(x, 0.05);
        if (rt::roundPlaces(x, 2) != cents) FAIL() << x << " to 2 places";
    }
}

TEST(Round, RunningTotalRoundedAfterEachAdditionStaysExact) {
    double total = 0;
    for (int i = 0; i < 10000; ++i) total = rt::round(total + 0.01, 0.01);
    EXPECT_EQ(total, 100.0);
}

TEST(Round, ZeroResultHasNoMinusSign) {
    EXPECT_FALSE(std::signbit(rt::round(-0.004, 0.01)));
    EXPECT_FALSE(std::signbit(rt::round(-0.0001, 0.01)));
    EXPECT_FALSE(std::signbit(rt::roundPlaces(-0.4, 0)));
    EXPECT_FALSE(std::signbit(rt::toNumber("-0.00")));
}

TEST(Round, BadStepOrValueLeavesTheValue) {
    EXPECT_EQ(rt::round(2.675, 0), 2.675);
    EXPECT_EQ(rt::round(2.675, -0.01), 2.675);
    EXPECT_TRUE(std::isnan(rt::round(std::nan(""), 0.01)));
    EXPECT_EQ(rt::round(std::numeric_limits<double>::infinity(), 0.01), std::numeric_limits<double>::infinity());
}

TEST(Round, PlacesCountDecimalDigits) {
    struct Case {
        double x;
        int places;
        double out;
    };
    for (const Case& c : {Case{2.675, 2, 2.68}, Case{1234.5, 0, 1235}, Case{-0.5, 0, -1}, Case{1250, -2, 1300},
                          Case{1249.99, -2, 1200}, Case{1.23456789, 4, 1.2346}, Case{0.1235, 3, 0.124},
                          Case{-1.0005, 3, -1.001}}) {
        EXPECT_EQ(rt::roundPlaces(c.x, c.places), c.out) << c.x << " to " << c.places;
    }
}

TEST(Truncate, CutsTowardZero) {
    struct Case {
        double x;
        long long out;
    };
    for (const Case& c : {Case{2.9, 2}, Case{-2.9, -2}, Case{-0.5, 0}, Case{0, 0}, Case{123456789012.99, 123456789012},
                          Case{0.29 * 100, 29}, Case{1.1 * 3, 3}, Case{-(0.29 * 100), -29}, Case{4.35 * 100, 435}}) {
        EXPECT_EQ(rt::truncate(c.x), c.out) << c.x;
    }
    EXPECT_EQ(rt::truncate(1e20), std::numeric_limits<long long>::max());
    EXPECT_EQ(rt::truncate(-1e20), std::numeric_limits<long long>::min());
    EXPECT_EQ(rt::truncate(std::nan("")), 0);
}

TEST(ToNumber, ReadsTheLeadingNumberAndGivesZeroOtherwise) {
    struct Case {
        const char* s;
        double out;
    };
    const Case cases[] = {
        {"", 0},      {"abc", 0},     {"12abc", 12},  {"  -1.5", -1.5}, {"+3", 3},     {".5", 0.5},
        {"12.", 12},  {"1.2.3", 1.2}, {"-", 0},       {".", 0},         {"1,5", 1},    {"1e5", 1},
        {" \t 7", 7}, {"- 5", 0},     {"00012", 12},  {"12 34", 12},    {"0.1", 0.1},  {"-0.01", -0.01},
        {"1234567.89", 1234567.89},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::toNumber(c.s), c.out) << '"' << c.s << '"';
}

TEST(NumericOnly, KeepsDigitsPointAndLeadingMinus) {
    struct Case {
        const char* s;
        const char* out;
    };
    for (const Case& c : {Case{"-1.234,50 din", "-1.23450"}, Case{"din -5", "-5"}, Case{"5-3", "53"},
                          Case{"abc", ""}, Case{"--5", "-5"}, Case{"1 234 567,89", "123456789"}, Case{"", ""},
                          Case{"čš12.5ž", "12.5"}}) {
        EXPECT_EQ(rt::numericOnly(c.s), c.out) << '"' << c.s << '"';
    }
    // The cleaned text reads back as the number it now shows.
    EXPECT_EQ(rt::toNumber(rt::numericOnly("-1.234,50 din")), -1.2345);
}
