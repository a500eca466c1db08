// dimmers/round_up.h: rounding up, to a multiple and to a whole number.
#pragma once
#include <cstdint>

namespace Utilities {

// b x (a \ b) + b: the next multiple of b above a (a already a multiple gives
// the following one); the quotient truncates toward zero, so FNRU(-13, 12) is
// 0. A result beyond 16 bits or a b of 0 goes to the error entry and gives 0.
int16_t FNRU(int16_t a, int16_t b);
// x rounded up to the next whole number (a whole x unchanged). A result beyond
// 32 bits goes to the error entry and gives 0.
int32_t FNLongRU(float x);

}  // namespace Utilities
