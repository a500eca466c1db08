// layouts/builtin/sequences_10_to_23.cpp: the factory column sequences of
// kinds 10 to 23.
#include "layouts/builtin/sequences_10_to_23.h"

#include <array>

#include "layouts/builtin/cell_stores.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"

namespace Defaults {

namespace {

constexpr int FirstKind = KindNumber1;

// The count, then the column items; every later position holds 0.
constexpr std::array<std::array<int16_t, 51>, 14> kSequences10To23 = {{
    {8, 7, 1, 12, 3, 31, 11, 33, 100},  // 10 Number 1 Hookup
    {8, 8, 1, 12, 3, 31, 11, 33, 100},  // 11 Number 2 Hookup
    {8, 9, 1, 12, 3, 31, 11, 33, 100},  // 12 Number 3 Hookup
    {8, 10, 1, 12, 3, 31, 11, 33, 100},  // 13 Number 4 Hookup
    {9, 12, 3, 13, 4, 11, 33, 1, 2, 100},  // 14 Text 1 Schedule
    {9, 12, 3, 13, 4, 11, 33, 1, 2, 100},  // 15 Text 2 Schedule
    {9, 12, 3, 13, 4, 11, 33, 1, 2, 100},  // 16 Text 3 Schedule
    {9, 12, 3, 13, 4, 11, 33, 1, 2, 100},  // 17 Text 4 Schedule
    {8, 3, 13, 4, 11, 33, 1, 2, 100},  // 18 Focus Charts, one column
    {1, 100},  // 19 Focus Charts, two columns
    {1, 100},  // 20 Cheat Sheet
    {1, 100},  // 21 Dimmer Information
    {1, 100},  // 22 Footnotes
    {8, 3, 13, 4, 11, 33, 1, 2, 100},  // 23 Report
}};

}  // namespace

void MoreDefaults1() {
    ErrorTrap trap("MoreDefaults1", "Defaults");
    int16_t line = Builtin::FirstStoreLine;
    Builtin::StoreEach(trap, line, 14 * 51, [](int i) {
        PrintSeq(FirstKind + i / 51, i % 51) = kSequences10To23[i / 51][i % 51];
    });
}

}  // namespace Defaults
