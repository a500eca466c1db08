// model/numbers.cpp: roundings, counters and wrapping steps.
#include "model/numbers.h"

#include <cmath>

#include "core/error_trap.h"
#include "platform/runtime/rt.h"

namespace QW2 {

namespace {

float Sign(float x) { return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f); }

// A whole double into 16 bits; error 6 outside.
int16_t Whole16(double value) {
    // The negated range also catches NaN, which fails both comparisons; the cast below is
    // undefined for such values.
    if (!(value >= -32768.0 && value <= 32767.0)) pf::Raise(pf::ErrOverflow);
    return static_cast<int16_t>(value);
}

}  // namespace

// The products are single precision, as the values are: 2.45 times 10 is 24.5.
int16_t FNRW(float x) {
    // Cutting to tenths first keeps later decimals out: 2.49 becomes 24, then 29 / 10 is cut to 2;
    // -2.5 goes to -25, -30, -3.
    ErrorTrap trap("FNRW", "QW2");
    int16_t result = 0;
    trap(1, [&] {
        const double t = std::trunc(10.0f * x);
        result = Whole16(std::trunc((t + 5.0 * Sign(x)) / 10.0));
    });
    return result;
}

float FNRound(float x) {
    ErrorTrap trap("FNRound", "QW2");
    float result = 0;
    trap(1, [&] {
        const double t = std::trunc(1000.0f * x);
        const double u = std::trunc((t + 5.0 * Sign(x)) / 10.0);
        result = pf::CSng(u / 100.0);
    });
    return result;
}

// Floor instead of truncation sends a negative half upward: -2.5 gives -2 here but -3 from FNRW.
int16_t FNRoundWhole(float x) {
    ErrorTrap trap("FNRoundWhole", "QW2");
    int16_t result = 0;
    trap(1, [&] {
        const double t = std::floor(10.0f * x);
        result = Whole16(std::floor((t + 5.0) / 10.0));
    });
    return result;
}

int16_t MaxOf(int16_t a, int16_t b) { return a > b ? a : b; }

// A value already above high also lands on low, but one well under low just moves up by one.
void StepUpWrap(int16_t low, int16_t high, int16_t& value) {
    value = pf::ToInt16(value + 1);
    if (value > high) value = low;
}

void StepDownWrap(int16_t low, int16_t high, int16_t& value) {
    value = pf::ToInt16(value - 1);
    if (value < low) value = high;
}

}  // namespace QW2

namespace qw {

// When the conversion raises, the assignment is not reached and n keeps its value.
void BumpCount(int16_t& n) { n = pf::ToInt16(n + 1); }

}  // namespace qw
