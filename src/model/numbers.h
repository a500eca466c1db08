// model/numbers.h: the program's three roundings, counters and wrapping steps.
#pragma once
#include <cstdint>
#include <utility>

namespace QW2 {

// x to a whole number by its first decimal, 5 and above away from zero
// (2.45 gives 2, -2.5 gives -3).
int16_t FNRW(float x);
// x to two decimals by its third decimal, 5 and above away from zero.
float FNRound(float x);
// x (never negative) to a whole number by its first decimal, 5 and above up.
int16_t FNRoundWhole(float x);
// The greater of a and b.
int16_t MaxOf(int16_t a, int16_t b);
// value + 1, back to low past high.
void StepUpWrap(int16_t low, int16_t high, int16_t& value);
// value - 1, back to high below low.
void StepDownWrap(int16_t low, int16_t high, int16_t& value);

}  // namespace QW2

namespace qw {

// n + 1; overflow at 32767 reaches the caller's trap.
void BumpCount(int16_t& n);

}  // namespace qw

namespace QW1 {

template <class T>
void SwapValues(T& a, T& b) {
    std::swap(a, b);
}

}  // namespace QW1
