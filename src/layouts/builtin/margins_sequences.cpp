// layouts/builtin/margins_sequences.cpp: the factory short-header heights
// and margins of every kind and the column sequences of kinds 0 to 9.
#include "layouts/builtin/margins_sequences.h"

#include <array>

#include "layouts/builtin/cell_stores.h"
#include "state/layout_tables.h"

namespace Defaults {

namespace {

// Short-header heights, hundredths of an inch, kinds 0 to 23.
constexpr std::array<int16_t, 24> kShortHeights = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Top, left, bottom, right in hundredths of an inch.
constexpr std::array<std::array<int16_t, 4>, 24> kMargins = {{
    {50, 75, 50, 50},  // 0 Worksheet
    {50, 75, 50, 50},  // 1 Marks Listing
    {50, 75, 50, 50},  // 2 Channel Hookup
    {50, 75, 50, 50},  // 3 Dimmer Hookup
    {50, 75, 50, 50},  // 4 Instrument Schedule
    {50, 75, 50, 50},  // 5 Circuit Name Hookup
    {50, 75, 50, 50},  // 6 Circuit# Hookup
    {50, 75, 50, 50},  // 7 System Hookup
    {50, 75, 50, 50},  // 8 Color Schedule
    {50, 75, 50, 50},  // 9 Template Schedule
    {50, 75, 50, 50},  // 10 Number 1 Hookup
    {50, 75, 50, 50},  // 11 Number 2 Hookup
    {50, 75, 50, 50},  // 12 Number 3 Hookup
    {50, 75, 50, 50},  // 13 Number 4 Hookup
    {50, 75, 50, 50},  // 14 Text 1 Schedule
    {50, 75, 50, 50},  // 15 Text 2 Schedule
    {50, 75, 50, 50},  // 16 Text 3 Schedule
    {50, 75, 50, 50},  // 17 Text 4 Schedule
    {0, 0, 0, 0},  // 18 Focus Charts, one column
    {0, 0, 0, 0},  // 19 Focus Charts, two columns
    {0, 7, 1, 8},  // 20 Cheat Sheet
    {3, 21, 7, 10},  // 21 Dimmer Information
    {40, 40, 40, 40},  // 22 Footnotes
    {40, 40, 40, 0},  // 23 Report
}};

// The count, then the column items; every later position holds 0. The
// Worksheet builds its row from the worksheet whenever it is printed.
constexpr std::array<std::array<int16_t, 51>, 10> kSequences = {{
    {0},  // 0 Worksheet
    {9, 12, 3, 13, 4, 11, 33, 1, 2, 100},  // 1 Marks Listing
    {7, 1, 12, 3, 31, 11, 33, 100},  // 2 Channel Hookup
    {9, 2, 1, 12, 3, 43, 31, 11, 33, 100},  // 3 Dimmer Hookup
    {8, 3, 13, 4, 11, 33, 1, 2, 100},  // 4 Instrument Schedule
    {8, 5, 2, 1, 30, 31, 33, 11, 100},  // 5 Circuit Name Hookup
    {9, 5, 2, 1, 12, 3, 31, 33, 11, 100},  // 6 Circuit# Hookup
    {8, 6, 1, 12, 3, 31, 11, 33, 100},  // 7 System Hookup
    {9, 12, 3, 13, 4, 11, 33, 1, 2, 100},  // 8 Color Schedule
    {9, 12, 3, 13, 4, 11, 33, 1, 2, 100},  // 9 Template Schedule
}};

}  // namespace

void MoreDefaults() {
    ErrorTrap trap("MoreDefaults", "Defaults");
    int16_t line = Builtin::FirstStoreLine;
    Builtin::StoreEach(trap, line, 24, [](int kind) { ShortHt(kind) = kShortHeights[kind]; });
    Builtin::StoreEach(trap, line, 24 * 4, [](int i) { Margins(i / 4, i % 4) = kMargins[i / 4][i % 4]; });
    Builtin::StoreEach(trap, line, 10 * 51, [](int i) { PrintSeq(i / 51, i % 51) = kSequences[i / 51][i % 51]; });
}

}  // namespace Defaults
