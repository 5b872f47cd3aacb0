// Day numbers and clock values: the Gregorian calendar mapped onto the
// runtime's day count, and the local date and time of the system clock.
#include "platform/rt/date.h"

#include <sys/time.h>

#include <ctime>

namespace dh::rt {
namespace {

// Days from 1 January 1970 to year-month-day of the proleptic Gregorian
// calendar. Any month 1..12 and day 1..31 are accepted; a day past the end of
// the month simply counts on into the next month.
long long daysFromCivil(long long y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153LL * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil.
Ymd civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return Ymd{static_cast<int>(y), m, d};
}

// Day 4 is 1 January 1801: the offset from days-since-1970 to day numbers.
const long long kOffset = 4 - daysFromCivil(1801, 1, 1);
// The last day number handled: 31 December 9999.
const long long kLastDay = daysFromCivil(9999, 12, 31) + kOffset;

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

// Months are normalised first (month 13 is January of the next year, month 0
// December of the previous one); the day then counts from the first of that
// month, so day 0 is the last day of the month before and day 32 of January
// is 1 February. A result outside day 1 (29 December 1800) .. 31 December
// 9999 gives 0, the "no date" value.
int32_t date(int month, int day, int year) {
    const long long m0 = static_cast<long long>(month) - 1;
    const long long y = static_cast<long long>(year) + floorDiv(m0, 12);
    const int m = static_cast<int>(m0 - floorDiv(m0, 12) * 12) + 1;
    if (y < 1700 || y > 10100) return 0;  // far outside the range; avoids overflow
    const long long n = daysFromCivil(y, m, 1) + kOffset + (static_cast<long long>(day) - 1);
    if (n < 1 || n > kLastDay) return 0;
    return static_cast<int32_t>(n);
}

// Year, month and day of a day number; {0,0,0} for 0 and for numbers outside
// the handled range.
Ymd split(int32_t dayNumber) {
    if (dayNumber < 1 || dayNumber > kLastDay) return Ymd{};
    return civilFromDays(dayNumber - kOffset);
}

int year(int32_t dayNumber) { return split(dayNumber).year; }
int month(int32_t dayNumber) { return split(dayNumber).month; }
int day(int32_t dayNumber) { return split(dayNumber).day; }

// Day 4 (1 January 1801) was a Thursday, so the day number modulo 7 is the
// weekday counted from Sunday.
int dayOfWeek(int32_t dayNumber) {
    const int r = dayNumber % 7;
    return r < 0 ? r + 7 : r;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days of month 1..12 of year; 0 for a month outside 1..12.
int monthLength(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

int32_t today() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return date(tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
}

int32_t clock() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    const std::time_t secs = tv.tv_sec;
    std::tm tm{};
    localtime_r(&secs, &tm);
    // A leap second (tm_sec 60) is held at the last hundredth of the day's second 59.
    const int sec = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    const int hundredths = tm.tm_sec > 59 ? 99 : static_cast<int>(tv.tv_usec / 10000);
    return makeClock(tm.tm_hour, tm.tm_min, sec, hundredths);
}

// Plain arithmetic: the caller passes a time of day (h 0..23, m and s 0..59,
// hundredths 0..99); larger values simply count on.
int32_t makeClock(int h, int m, int s, int hundredths) {
    return ((h * 60 + m) * 60 + s) * 100 + hundredths + 1;
}

// A clock value back into its parts; 0 ("no time") and negative values give
// all zeros.
void splitClock(int32_t clockValue, int& h, int& m, int& s, int& hundredths) {
    if (clockValue <= 0) {
        h = m = s = hundredths = 0;
        return;
    }
    int32_t v = clockValue - 1;
    hundredths = v % 100;
    v /= 100;
    s = v % 60;
    v /= 60;
    m = v % 60;
    h = v / 60;
}

}  // namespace dh::rt
