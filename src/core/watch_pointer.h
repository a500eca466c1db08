// core/watch_pointer.h: the watch pointer of a loop that cannot count its
// steps; its hand moves at most once a clock second, however often asked.
#pragma once
#include <cstdint>

// The watch pointer's cursor resources: first 509, last 515, step 2.
constexpr int16_t WatchFirstFrame = 509;
constexpr int16_t WatchLastFrame = 515;

// The clock's time of day in seconds since midnight, rounded to a whole second.
int32_t WholeSecondOfDay();
// The clock's day; a time of day past midnight starts again at 0.
constexpr int32_t MillisecondsPerDay = 86400000;
// The clock's time of day in milliseconds since midnight, rounded to a whole millisecond.
int32_t MillisecondOfDay();

namespace QW2 {

// Moves the watch pointer at most once per clock second; returns the frame to pass next.
int16_t FNanimatedWatch(int16_t first, int16_t last, int16_t current);

}  // namespace QW2
