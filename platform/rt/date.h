// Dates are day numbers of the runtime's count: day 4 is 1 January 1801
// (so day 1 is 29 December 1800); 0 means "no date". Clock values are hundredths
// of a second since midnight plus one (the runtime's TIME: 1 is midnight,
// 8640000 is 23:59:59.99); 0 means "no time".
#pragma once
#include <cstdint>

namespace dh::rt {

struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
};

// DATE(month, day, year): the day number; months and days out of range roll
// over as the runtime does (month 13 is January of the next year, day 0 the
// last day of the previous month).
int32_t date(int month, int day, int year);
Ymd split(int32_t dayNumber);
int year(int32_t dayNumber);
int month(int32_t dayNumber);
int day(int32_t dayNumber);
// 0 Sunday .. 6 Saturday.
int dayOfWeek(int32_t dayNumber);
bool isLeapYear(int year);
int monthLength(int year, int month);
// Today's day number and the clock now, from the system clock in local time.
int32_t today();
int32_t clock();
// Clock value from hours, minutes, seconds and hundredths, and back.
int32_t makeClock(int h, int m, int s, int hundredths = 0);
void splitClock(int32_t clock, int& h, int& m, int& s, int& hundredths);

}  // namespace dh::rt
