#include "platform/rt/decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using dh::rt::Decimal;
using dh::rt::DecimalError;

namespace {

Decimal D(const char* s) { return Decimal::parse(s); }

}  // namespace

TEST(Decimal, ParseAndPrint) {
    struct Case {
        const char* text;
        int minPlaces;
        const char* expected;
    } cases[] = {
        {"123.45", 0, "123.45"},
        {"-123.45", 0, "-123.45"},
        {"1,5", 0, "1.5"},
        {"  7 ", 0, "7"},
        {"+3.10", 0, "3.1"},
        {"+3.10", 2, "3.10"},
        {"12.5", 4, "12.5000"},
        {".5", 0, "0.5"},
        {"5.", 0, "5"},
        {"-0", 0, "0"},
        {"0.00000001", 0, "0.00000001"},
        {"0.000000005", 0, "0.00000001"},    // ninth place rounds half away from zero
        {"-0.000000005", 0, "-0.00000001"},
        {"0.000000004999", 0, "0"},
        {"99999999999999999999999.99999999", 0, "99999999999999999999999.99999999"},  // 31 digits
    };
    for (const auto& c : cases) EXPECT_EQ(D(c.text).toString(c.minPlaces), c.expected) << c.text;
}

TEST(Decimal, ParseRefusesAnythingElse) {
    for (const char* bad : {"", " ", "abc", "1.2.3", "1e5", "--1", "1 000", ".", "-", "1,234.5", "12a", "0x10"})
        EXPECT_THROW(Decimal::parse(bad), DecimalError) << '"' << bad << '"';
}

TEST(Decimal, MoreThan31DigitsOverflow) {
    EXPECT_THROW(D("100000000000000000000000"), DecimalError);  // 24 whole digits + 8 places
    EXPECT_THROW(D("99999999999999999999999.999999995"), DecimalError);  // rounds up past the limit
    Decimal big = D("99999999999999999999999.99999999");
    EXPECT_THROW(big + D("0.00000001"), DecimalError);
    EXPECT_THROW(-big - D("0.00000001"), DecimalError);
    EXPECT_THROW(big * Decimal(2), DecimalError);
    EXPECT_THROW(big / D("0.5"), DecimalError);
    EXPECT_THROW(big / D("0.00000001"), DecimalError);
}

TEST(Decimal, RoundsHalfAwayFromZero) {
    struct Case {
        const char* value;
        int places;
        const char* expected;
    } cases[] = {
        {"2.675", 2, "2.68"},   {"-2.675", 2, "-2.68"}, {"2.665", 2, "2.67"},  {"1.005", 2, "1.01"},
        {"2.674999", 2, "2.67"}, {"0.5", 0, "1"},       {"-0.5", 0, "-1"},     {"0.49999999", 0, "0"},
        {"-0.004", 2, "0"},     {"1234.5", -1, "1230"}, {"1235", -1, "1240"},  {"7.12345678", 8, "7.12345678"},
        {"7.12345678", 12, "7.12345678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D(c.value).rounded(c.places).toString(), c.expected) << c.value << " to " << c.places;
}

TEST(Decimal, AddAndSubtractExactly) {
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    EXPECT_EQ(D("100.00") - D("99.99"), D("0.01"));
    Decimal sum;
    for (int i = 0; i < 1000; ++i) sum += D("0.01");
    EXPECT_EQ(sum, Decimal(10));
    sum -= D("10.5");
    EXPECT_EQ(sum.toString(), "-0.5");
    EXPECT_EQ((-D("3.25")).toString(), "-3.25");
}

TEST(Decimal, MultiplyRoundsToEightPlaces) {
    struct Case {
        const char* a;
        const char* b;
        const char* expected;
    } cases[] = {
        {"1.5", "2", "3"},
        {"1.00000001", "0.5", "0.50000001"},    // 0.500000005 rounds away from zero
        {"-1.00000001", "0.5", "-0.50000001"},
        {"-1.5", "-1.5", "2.25"},
        {"0.00000001", "0.00000001", "0"},
        {"12345678901234.56", "1000000", "12345678901234560000"},
        // the product of the units needs more than 128 bits
        {"200000000000.5", "250000000000", "50000000000125000000000"},
        {"345678901234.56789012", "234567890123.45678901", "81085170522787392222124.92332907"},
        {"-333333333333.33333333", "299999999999.99999999", "-99999999999999999995666.66666667"},
    };
    for (const auto& c : cases) EXPECT_EQ((D(c.a) * D(c.b)).toString(), c.expected) << c.a << " * " << c.b;
}

TEST(Decimal, DivideRoundsToEightPlaces) {
    struct Case {
        const char* a;
        const char* b;
        const char* expected;
    } cases[] = {
        {"1", "3", "0.33333333"},
        {"2", "3", "0.66666667"},
        {"-2", "3", "-0.66666667"},
        {"2", "-3", "-0.66666667"},
        {"10", "4", "2.5"},
        {"0.00000001", "2", "0.00000001"},
        {"1", "0.00000003", "33333333.33333333"},
        // the scaled dividend needs more than 128 bits
        {"50000000000000000000000", "7", "7142857142857142857142.85714286"},
        {"81085170522787392222124.92332907", "234567890123.45678901", "345678901234.56789012"},
    };
    for (const auto& c : cases) EXPECT_EQ((D(c.a) / D(c.b)).toString(), c.expected) << c.a << " / " << c.b;
}

TEST(Decimal, DivisionByZeroThrows) {
    EXPECT_THROW(Decimal(1) / Decimal(0), DecimalError);
    EXPECT_THROW(Decimal() / D("0.000"), DecimalError);
}

TEST(Decimal, ToIntTruncatesTowardZero) {
    EXPECT_EQ(D("12.99").toInt(), 12);
    EXPECT_EQ(D("-12.99").toInt(), -12);
    EXPECT_EQ(Decimal(LLONG_MIN).toInt(), LLONG_MIN);
    EXPECT_EQ(Decimal(LLONG_MAX).toInt(), LLONG_MAX);
    EXPECT_THROW((Decimal(LLONG_MAX) + Decimal(1)).toInt(), DecimalError);
}

TEST(Decimal, FromDoubleRoundsTheDecimalDigits) {
    struct Case {
        double value;
        int places;
        const char* expected;
    } cases[] = {
        {2.675, 2, "2.68"},        // the double is 2.67499999...
        {1.005, 2, "1.01"},
        {-2.675, 2, "-2.68"},
        {0.1 + 0.2, 8, "0.3"},
        {4.35 * 100, 0, "435"},    // computed as 434.99999999999994
        {1.015 * 100, 0, "102"},   // computed as 101.49999999999999
        {5e-9, 8, "0.00000001"},
        {4e-9, 8, "0"},
        {1.5e-7, 8, "0.00000015"},
        {123456.789, 8, "123456.789"},
        {9007199254740993.0, 0, "9007199254740992"},
        {1e22, 2, "10000000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.value, c.places).toString(), c.expected) << c.value;
}

TEST(Decimal, FromDoubleRefusesWhatCannotBeHeld) {
    EXPECT_THROW(Decimal::fromDouble(std::nan("")), DecimalError);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity()), DecimalError);
    EXPECT_THROW(Decimal::fromDouble(1e300), DecimalError);
}

TEST(Decimal, ToDoubleIsTheNearestDouble) {
    for (const char* s : {"0.1", "0.3", "-1234.56", "2.675", "99999999.99999999", "0.00000001"})
        EXPECT_EQ(D(s).toDouble(), std::stod(s)) << s;
}

TEST(Decimal, ComparesByValue) {
    EXPECT_LT(D("-1"), D("-0.99999999"));
    EXPECT_GT(D("10"), D("9.99999999"));
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_EQ(D("-2").sign(), -1);
    EXPECT_EQ(D("0.00").sign(), 0);
    EXPECT_TRUE(D("-0.00").isZero());
    EXPECT_EQ(D("3").sign(), 1);
}

TEST(Decimal, FittedChecksTheFieldDigits) {
    // a DECIMAL field of 5 digits with 2 places holds -999.99 .. 999.99
    EXPECT_EQ(D("123.456").fitted(5, 2).toString(), "123.46");
    EXPECT_EQ(D("-999.994").fitted(5, 2).toString(), "-999.99");
    EXPECT_EQ(D("0.001").fitted(5, 2).toString(), "0");
    EXPECT_THROW(D("999.995").fitted(5, 2), DecimalError);
    EXPECT_THROW(D("1234.5").fitted(5, 2), DecimalError);
    EXPECT_EQ(D("12345678901234567").fitted(17, 0).toString(), "12345678901234567");
    EXPECT_THROW(D("0.999").fitted(2, 2), DecimalError);  // rounds to 1.00: no whole digit allowed
}
