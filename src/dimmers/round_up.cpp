// dimmers/round_up.cpp: rounding up, to a multiple and to a whole number.
#include "dimmers/round_up.h"

#include <cmath>

#include "core/error_trap.h"
#include "platform/runtime/rt.h"

namespace Utilities {

int16_t FNRU(int16_t a, int16_t b) {
    ErrorTrap trap("FNRU", "Utilities");
    int16_t result = 0;
    trap(1, [&] { result = pf::ToInt16(b * pf::IntDiv(a, b) + b); });
    return result;
}

int32_t FNLongRU(float x) {
    ErrorTrap trap("FNLongRU", "Utilities");
    int32_t result = 0;
    trap(1, [&] { result = pf::CLng(std::ceil(static_cast<double>(x))); });
    return result;
}

}  // namespace Utilities
