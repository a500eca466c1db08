// model/print_limits.h: the test of an item against the active printout limit, its description for headings, and the per-system filter.
#pragma once
#include <cstdint>
#include <string>

namespace QW1 {
// -1 when the item passes the active limit, else 0.
int16_t FNLimitOK(int16_t item);
// Works limit n's value (1 to 10) out again from its text for the show in the
// tables (QW1::FNLookedUpNum), for "is" and "is not"; false when its text
// names a list name the show lacks, or a number its format cannot hold.
bool FindLimitAgain(int16_t n);
}  // namespace QW1

namespace qw {
// "Limited to ..." for the active limit; "" when none is active.
std::string FNMakeLimitStr();
// The name limit n (1 to 10) goes by while the user has given it none.
std::string DefaultLimitLabel(int n);
}  // namespace qw

namespace QW2 {
// -1 when the item may appear on kind gPwork for the control system being printed.
int16_t FNSysOK(int16_t item);
}  // namespace QW2
