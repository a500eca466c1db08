// platform/runtime/datetime.h: the one injectable clock, dates and times as text, and chance.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

DateTime Now();
// Seconds since midnight, with fractions.
double Timer();
// Whole seconds that keep counting across midnight (for elapsed times).
int64_t ClockSeconds();

// Dates and times through the patterns the program uses: "mm-dd-yyyy",
// "hh:mm:ss", "dd mmm yyyy", "Short Time", "mm/dd", "dddd mmm dd,yyyy @ hh:mm:ss",
// "ddd, mmm d yyyy", "hh:mm AMPM". Placeholders: d dd ddd dddd (day, weekday
// name), m mm mmm mmmm (month; minutes right after an hour or before seconds),
// yy yyyy, h hh, n nn, s ss, and AMPM, AM/PM or A/P for the 12-hour clock; names
// in English; every other character is kept. Named: "Short Time" (17:45),
// "Long Time", "Short Date", "Long Date".
std::string FormatDate(const DateTime& when, std::string_view pattern);

// A number in [0, 1); Randomize seeds it from the clock's Timer, so the same
// reading gives the same sequence.
float Rnd();
void Randomize();

// Tests set the time and move it on; the real clock returns with UseSystemClock
// and with the script's reset.
// Everything above reads this one clock.
void SetTestClock(const DateTime& start);
void AdvanceTestClock(double seconds);
void UseSystemClock();

}  // namespace pf
