// model/progress.h: telling the user a long job is busy: the hourglass or the
// progress window for counted steps, the ticking watch pointer otherwise.
#pragma once
#include <cstdint>
#include <string>

// Start of the running job, whole second of the day; 0 or less = not yet.
extern int32_t ProgressStart;
// When not empty, shown in place of the job's own text.
extern std::string ProgressCaption;
// Second of the day at which the watch pointer last moved.
extern int32_t WatchSecond;
// Cursor resource loaded as the custom pointer now; 0 = none.
extern int32_t MouseIconId;

// The watch pointer's cursor resources: first 509, last 515, step 2.
constexpr int16_t WatchFirstFrame = 509;
constexpr int16_t WatchLastFrame = 515;

void ResetProgress();
// The clock's time of day in seconds since midnight, rounded to a whole second.
int32_t WholeSecondOfDay();

namespace QW1 {
// After each step of a counted job; done > total closes the progress window.
void ShowProgress(int16_t done, int16_t total, const std::string& what);
}  // namespace QW1

namespace QW2 {
// Moves the watch pointer at most once per clock second; returns the frame to pass next.
int16_t FNanimatedWatch(int16_t first, int16_t last, int16_t current);
}  // namespace QW2
