// model/print_limits.h: the ten printout limits, the test of an item against
// the active one, its description for headings, and the per-system filter.
#pragma once
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

// Limits 1 to 10; entry 0 is never used.
extern pf::Arr<int16_t, 0, 10> LimitKinds;     // 1 Lights ... 32 Misc; 63 any kind
extern pf::Arr<int16_t, 0, 10> LimitCategory;  // 0 to 20; -1 = no category condition
extern pf::Arr<int16_t, 0, 10> LimitOperator;  // 0 is, 1 is not, 2 contains, 3 does not contain
extern pf::Arr<std::string, 0, 10> LimitText;
extern pf::Arr<int16_t, 0, 10> LimitValue;
extern pf::Arr<std::string, 0, 10> LimitLabel;
// The active limit, 1 to 10; 0 = none.
extern int16_t CurrentLimit;

constexpr int16_t LimitAnyKind = 63;

void ResetPrintLimits();

namespace QW1 {
// -1 when the item passes the active limit, else 0.
int16_t FNLimitOK(int16_t item);
}  // namespace QW1

namespace qw {
// "Limited to ..." for the active limit; "" when none is active.
std::string FNMakeLimitStr();
}  // namespace qw

namespace QW2 {
// -1 when the item may appear on kind gPwork for the control system being printed.
int16_t FNSysOK(int16_t item);
}  // namespace QW2
