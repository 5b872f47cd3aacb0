// Day numbers, calendar rules and clock values.
#include "platform/rt/date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace rt = dh::rt;
namespace chr = std::chrono;

namespace {

// The day number of a date counted independently with std::chrono.
int32_t chronoDayNumber(int y, unsigned m, unsigned d) {
    const chr::sys_days base{chr::year{1801} / chr::January / 1};
    const chr::sys_days when{chr::year{y} / chr::month{m} / chr::day{d}};
    return static_cast<int32_t>(4 + (when - base).count());
}

}  // namespace

TEST(Date, DayFourIsFirstJanuary1801) {
    EXPECT_EQ(rt::date(1, 1, 1801), 4);
    // Counting back from day 4, day 1 is 29 December 1800.
    EXPECT_EQ(rt::date(12, 29, 1800), 1);
    rt::Ymd first = rt::split(1);
    EXPECT_EQ(first.year, 1800);
    EXPECT_EQ(first.month, 12);
    EXPECT_EQ(first.day, 29);
}

TEST(Date, KnownDayNumbersMatchAnIndependentCount) {
    struct Case {
        int y;
        unsigned m, d;
    };
    const Case cases[] = {{1801, 1, 1},  {1801, 12, 31}, {1900, 2, 28}, {1900, 3, 1},
                          {2000, 2, 29}, {2000, 3, 1},   {2019, 1, 1},  {2024, 2, 29},
                          {2025, 12, 31}, {2026, 1, 1},  {2100, 3, 1},  {9999, 12, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        const int32_t n = chronoDayNumber(c.y, c.m, c.d);
        EXPECT_EQ(rt::date(static_cast<int>(c.m), static_cast<int>(c.d), c.y), n);
        const rt::Ymd s = rt::split(n);
        EXPECT_EQ(s.year, c.y);
        EXPECT_EQ(s.month, static_cast<int>(c.m));
        EXPECT_EQ(s.day, static_cast<int>(c.d));
    }
    // A threshold date written as a literal in stored SQL text.
    EXPECT_EQ(rt::date(1, 1, 2019), 79627);
}

TEST(Date, EveryDayOfTheRangeSplitsAndRebuildsConsistently) {
    const int32_t last = rt::date(12, 31, 9999);
    chr::sys_days expected{chr::year{1800} / chr::December / 29};
    for (int32_t n = 1; n <= last; ++n, expected += chr::days{1}) {
        const chr::year_month_day ymd{expected};
        const rt::Ymd s = rt::split(n);
        if (s.year != static_cast<int>(ymd.year()) || s.month != static_cast<int>(unsigned(ymd.month())) ||
            s.day != static_cast<int>(unsigned(ymd.day()))) {
            FAIL() << "day " << n << " split as " << s.year << "-" << s.month << "-" << s.day;
        }
        if (rt::date(s.month, s.day, s.year) != n) FAIL() << "day " << n << " does not rebuild";
        if (rt::dayOfWeek(n) != static_cast<int>(chr::weekday{expected}.c_encoding()))
            FAIL() << "weekday of day " << n;
    }
}

TEST(Date, MonthAndDayRollOver) {
    struct Case {
        int m, d, y;
        int ey, em, ed;
    };
    const Case cases[] = {
        {13, 1, 2025, 2026, 1, 1},    // month 13 is January of the next year
        {0, 1, 2026, 2025, 12, 1},    // month 0 is December of the year before
        {-1, 1, 2026, 2025, 11, 1},
        {25, 1, 2024, 2026, 1, 1},
        {1, 0, 2026, 2025, 12, 31},   // day 0 is the last day of the month before
        {3, 0, 2024, 2024, 2, 29},
        {3, 0, 2023, 2023, 2, 28},
        {3, 0, 1900, 1900, 2, 28},
        {1, 32, 2026, 2026, 2, 1},    // day 32 of January is 1 February
        {2, 30, 2024, 2024, 3, 1},
        {2, 29, 2023, 2023, 3, 1},
        {1, -1, 2026, 2025, 12, 30},
        {1, 366, 2024, 2024, 12, 31},
        {12, 32, 2025, 2026, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "date(" << c.m << "," << c.d << "," << c.y << ")");
        const rt::Ymd s = rt::split(rt::date(c.m, c.d, c.y));
        EXPECT_EQ(s.year, c.ey);
        EXPECT_EQ(s.month, c.em);
        EXPECT_EQ(s.day, c.ed);
    }
}

TEST(Date, OutsideTheRangeIsNoDate) {
    EXPECT_EQ(rt::date(12, 28, 1800), 0);
    EXPECT_EQ(rt::date(1, 1, 1800), 0);
    EXPECT_EQ(rt::date(1, 1, 10000), 0);
    EXPECT_EQ(rt::date(12, 32, 9999), 0);
    EXPECT_EQ(rt::date(1, 1, -2147483647), 0);
    EXPECT_EQ(rt::date(2147483647, 2147483647, 2147483647), 0);
    for (int32_t n : {0, -1, rt::date(12, 31, 9999) + 1}) {
        const rt::Ymd s = rt::split(n);
        EXPECT_EQ(s.year, 0);
        EXPECT_EQ(s.month, 0);
        EXPECT_EQ(s.day, 0);
    }
}

TEST(Date, YearMonthDayOfADayNumber) {
    const int32_t n = rt::date(2, 29, 2000);
    EXPECT_EQ(rt::year(n), 2000);
    EXPECT_EQ(rt::month(n), 2);
    EXPECT_EQ(rt::day(n), 29);
    EXPECT_EQ(rt::year(0), 0);
}

TEST(Date, DayOfWeekCountsFromSunday) {
    EXPECT_EQ(rt::dayOfWeek(rt::date(1, 1, 1801)), 4);   // Thursday
    EXPECT_EQ(rt::dayOfWeek(rt::date(2, 29, 2000)), 2);  // Tuesday
    EXPECT_EQ(rt::dayOfWeek(rt::date(1, 4, 2026)), 0);   // Sunday
    EXPECT_EQ(rt::dayOfWeek(rt::date(1, 3, 2026)), 6);   // Saturday
}

TEST(Date, LeapYearsAndMonthLengths) {
    struct Case {
        int y;
        bool leap;
    };
    for (const Case& c : {Case{1800, false}, Case{1900, false}, Case{2000, true}, Case{2023, false},
                          Case{2024, true}, Case{2100, false}, Case{2400, true}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(rt::isLeapYear(c.y), c.leap);
        EXPECT_EQ(rt::monthLength(c.y, 2), c.leap ? 29 : 28);
    }
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(rt::monthLength(2025, m), lengths[m - 1]) << m;
    EXPECT_EQ(rt::monthLength(2025, 0), 0);
    EXPECT_EQ(rt::monthLength(2025, 13), 0);
}

TEST(Clock, ValuesCountHundredthsFromMidnightPlusOne) {
    struct Case {
        int h, m, s, hs;
        int32_t value;
    };
    const Case cases[] = {{0, 0, 0, 0, 1},
                          {0, 0, 0, 1, 2},
                          {0, 0, 1, 0, 101},
                          {0, 1, 0, 0, 6001},
                          {1, 0, 0, 0, 360001},
                          {12, 30, 15, 50, 4501551},
                          {23, 59, 59, 99, 8640000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rt::makeClock(c.h, c.m, c.s, c.hs), c.value);
        int h = -1, m = -1, s = -1, hs = -1;
        rt::splitClock(c.value, h, m, s, hs);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(s, c.s);
        EXPECT_EQ(hs, c.hs);
    }
    int h = -1, m = -1, s = -1, hs = -1;
    rt::splitClock(0, h, m, s, hs);
    EXPECT_EQ(h + m + s + hs, 0);
}

TEST(Clock, TodayAndClockFollowTheLocalTime) {
    // Read the local time before and after; when both fall on the same day
    // (always, unless the test runs across midnight) today() and clock() lie
    // between them.
    auto local = [] {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm;
    };
    const std::tm before = local();
    const int32_t d = rt::today();
    const int32_t c = rt::clock();
    const std::tm after = local();
    if (before.tm_yday != after.tm_yday) GTEST_SKIP() << "ran across midnight";
    EXPECT_EQ(d, chronoDayNumber(before.tm_year + 1900, before.tm_mon + 1, before.tm_mday));
    EXPECT_GE(c, rt::makeClock(before.tm_hour, before.tm_min, std::min(before.tm_sec, 59)));
    EXPECT_LE(c, rt::makeClock(after.tm_hour, after.tm_min, std::min(after.tm_sec, 59), 99));
}
