// dimmers/round_up.h: rounding a fraction up to a whole number.
#pragma once
#include <cstdint>

namespace Utilities {

// x rounded up to the next whole number (a whole x unchanged); error 6 beyond 32 bits.
int32_t FNLongRU(float x);

}  // namespace Utilities
