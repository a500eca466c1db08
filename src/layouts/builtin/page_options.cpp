// layouts/builtin/page_options.cpp: the factory page options of every kind.
#include "layouts/builtin/page_options.h"

#include <array>

#include "layouts/builtin/cell_stores.h"
#include "state/layout_tables.h"

namespace DefaultsMore4 {

namespace {

// Options 0 to 20 of kinds 0 to 23. The Worksheet's odd row is kept as it
// stands: nothing that reads it takes those values as on.
constexpr std::array<std::array<int16_t, 21>, 24> kPageOptions = {{
    {    24,     0,     0,     0, 29384,     0,     0,     0,     0,     0,    33,     0,    65,     0,    93,    -1,   125,     0,   134,     0,   143},  // 0 Worksheet
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,    -1,     0,     0,     0,     0,     0,     0,     0},  // 1 Marks Listing
    {     0,     3,     0,     0,    -1,     0,    -1,     0,     0,     0,     0,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0},  // 2 Channel Hookup
    {     0,     3,     0,     0,    -1,     0,    -1,     0,     0,     0,    -1,    -1,     0,     0,     0,    -1,     0,     0,     0,     0,     0},  // 3 Dimmer Hookup
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,    -1,     0,    -1,    -1,     0,     0,     0,     0},  // 4 Instrument Schedule
    {     0,     3,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,     0,     0,    -1,     0,     0,     0,     0,     0},  // 5 Circuit Name Hookup
    {     0,     3,     0,     0,    -1,     0,    -1,     0,     0,     0,     0,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0},  // 6 Circuit# Hookup
    {     0,     3,     0,     0,    -1,     0,    -1,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0},  // 7 System Hookup
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,    -1,     0,     0,     0,     0,     0,     0,     0},  // 8 Color Schedule
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,    -1,     0,     0,     0,     0,     0,     0,     0},  // 9 Template Schedule
    {     0,     3,     0,     0,    -1,     0,    -1,     0,     0,     0,     0,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0},  // 10 Number 1 Hookup
    {     0,     3,     0,     0,    -1,     0,    -1,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0},  // 11 Number 2 Hookup
    {     0,     3,     0,     0,    -1,     0,    -1,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0},  // 12 Number 3 Hookup
    {     0,     3,     0,     0,    -1,     0,    -1,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0},  // 13 Number 4 Hookup
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,    -1,     0,    -1,     0,     0,     0,     0,     0},  // 14 Text 1 Schedule
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,    -1,     0,    -1,     0,     0,     0,     0,     0},  // 15 Text 2 Schedule
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,    -1,     0,     0,     0,     0,     0,     0,     0},  // 16 Text 3 Schedule
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,    -1,     0,     0,     0,     0,     0,     0,     0},  // 17 Text 4 Schedule
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,    -1,    -1,     0,     0,    -1,     0,     0,     0,     0,     0},  // 18 Focus Charts, one column
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,    -1,    -1,     0,     0,    -1,     0,     0,     0,     0,     0},  // 19 Focus Charts, two columns
    {     0,     1,     0,     0,     0,     0,     0,     0,     0,     0,    -1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0},  // 20 Cheat Sheet
    {     0,     1,     0,     0,    -1,     0,    -1,     0,     0,     0,     0,    -1,    -1,     0,     0,    -1,     0,     0,     0,     0,     0},  // 21 Dimmer Information
    {     0,     1,     0,     0,    -1,     0,    -1,     0,     0,     0,     0,    -1,    -1,     0,     0,    -1,     0,     0,     0,     0,     0},  // 22 Footnotes
    {     0,     1,     0,     0,     0,     0,    -1,     0,     0,     0,     0,     0,    -1,     0,     0,    -1,     0,     0,     0,     0,     0},  // 23 Report
}};

}  // namespace

// Copies the constant option table into PageOpts, one trapped store per cell, so the live table
// starts from factory values while the constant one stays untouched. StoreEach drives the loop and
// counts the statement numbers, the trap decides after each store whether to go on, and the lambda
// turns the running index into a kind and an option. Values are copied as they stand, with no
// check or conversion, so the Worksheet's odd row arrives unchanged. If the trap leaves early, the
// cells not yet reached keep what they held before the call.
void MoreDefaults3() {
    // One trap serves the whole call, because its resume-once-then-leave rule has to count
    // failures across all the cells; a new trap for each cell would forget the earlier failure.
    // The strings repeat the procedure's and the namespace's names as plain text, so renaming
    // either one in code leaves them behind.
    ErrorTrap trap("MoreDefaults3", "DefaultsMore4");
    // StoreEach takes this by reference and raises it once per attempted store, so a store's
    // number is 8 plus its index. The 504 cells use 8 to 511, which fits easily in 16 bits.
    int16_t line = Builtin::FirstStoreLine;
    // The index runs through all 21 options of one kind before it moves to the next. Index 64, for
    // example, gives kind 64 / 21 = 3 and option 64 % 21 = 1, so it stores 3 for the Dimmer Hookup
    // under statement number 72. The count, the divisor and the remainder must all agree with the
    // table's 24 rows of 21, or values land in the wrong cells or the index runs past the table.
    // Reordering the loop would also change which number a failing cell reports.
    Builtin::StoreEach(trap, line, 24 * 21,
                       [](int i) { PageOpts(i / 21, i % 21) = kPageOptions[i / 21][i % 21]; });
}

}  // namespace DefaultsMore4
