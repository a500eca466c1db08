// dimmers/round_up.cpp: rounding a fraction up to a whole number.
#include "dimmers/round_up.h"

#include <cmath>

#include "platform/runtime/rt.h"

namespace Utilities {

int32_t FNLongRU(float x) { return pf::CLng(std::ceil(static_cast<double>(x))); }

}  // namespace Utilities
