// layouts/builtin/worksheet_marks_channel.cpp: the factory page blocks of the Worksheet, the Marks
// Listing and the Channel Hookup (kinds 0 to 2).
#include "layouts/builtin/worksheet_marks_channel.h"

#include "layouts/builtin/cell_stores.h"

namespace Defaults9 {

namespace {

// Kind 2, the Channel Hookup: slot by slot, attributes 0 to 20.
constexpr Builtin::Plane kChannelHookup = {{
    {   -1,    0,   21,   18,   18,   14,    4,    0,    0,    0,    6,    0,    0,   36,   56,  122,    0,    0,    0,    0,    0},  // 0 Show title
    {   -1,    0,   21,   18,   18,   14,    4,    0,    1,    0,   18,    0,    2,  178,   20,  350,   -1,    0,    0,    0,    0},  // 1 Paperwork title
    {   -1,    0,   21,   12,   14,   10,    3,    1,   -1,    0,    8,    0,    0,   36,   56,   82,    0,    0,    0,    0,    0},  // 2 Page#
    {   -1,    0,   21,   12,   14,   10,    3,    1,   -1,    0,    8,    0,  300,  468,   30,  506,    0,    0,    0,    0,    0},  // 3 Date
    {    0,    0,   21,   12,   14,   10,    3,    1,   -1,    0,    8,    0,  920,   36,   56,  136,    0,    0,    0,    0,    0},  // 4 Time
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    4,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 5 Long header A
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    4,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 6 Long header B
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    4,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 7 Long header C
    {   -1,    0,   21,   10,   12,    9,    2,    1,   -1,    0,    8,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 8 Long header D
    {   -1,    0,   21,   10,   12,    9,    2,    1,   -1,    0,    8,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 9 Long header E
    {   -1,    0,   21,   10,   12,    9,    2,    1,   -1,    0,    8,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 10 Long header F
    {    0,    0,   21,   18,   18,   14,    4,    0,    0,    0,    0,    0,    0,    0,   56,  136,    0,    0,    0,    0,    0},  // 11 Header graphic
    {    0,    0,   21,   18,   18,   14,    4,    0,    0,    0,    0,    0,    0,    0,    8,    8,    0,    0,    0,    0,    0},  // 12 Spare
    {    0,    0,   21,   18,   18,   14,    4,    0,    0,    0,    0,    0,    0,    0,   56,  136,    0,    0,    0,    0,    0},  // 13 Body graphic
    {    0,    0,   21,   18,   18,   14,    4,    0,    0,    0,    0,    0,    0,    0,    8,    8,    0,    0,    0,    0,    0},  // 14 Spare
    {    0,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    3,    0,  540,  840, 2040,    0,    0,    0,    0,    0},  // 15 Fixed text
    {    0,    0,   21,   18,   18,   14,    4,    0,    0,    0,    0,    0,    0,    0,  120,  120,    0,    0,    0,    0,    0},  // 16 Fixed-text size tag
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    1,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 17 Stacked lines
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    1,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 18 Ganging note
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    5,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 19 Column headers
    {   -1,    0,   21,   14,   15,   11,    3,    1,    1,    1,    0,    1,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 20 Major column
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 21 Body rows
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    4,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 22 Footnotes, left footer
    {   -1,    0,   21,   10,   12,    9,    2,    1,   -1,    0,    8,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 23 Right footer
}};

}  // namespace

// The Worksheet takes the Channel Hookup's blocks whole, its spare slots
// 12 and 14 to 18 included, so every size it holds lies in 1 to 2048 and
// measuring it changes no size. The Marks Listing differs in 26 cells.
void MoreDefaults2() {
    ErrorTrap trap("MoreDefaults2", "Defaults9");
    int16_t line = Builtin::FirstStoreLine;
    Builtin::StorePlane(trap, line, 0, kChannelHookup);
    Builtin::StorePlane(trap, line, 1, kChannelHookup,
        {{1, 12, 0}, {1, 13, 250}, {1, 14, 56}, {1, 15, 286}, {12, 2, 1}, {12, 4, 24},
         {12, 5, 18}, {12, 7, 2}, {14, 2, 1}, {14, 4, 24}, {14, 5, 18}, {14, 7, 2},
         {15, 2, 1}, {15, 4, 13}, {15, 5, 10}, {16, 2, 1}, {16, 4, 24}, {16, 5, 18},
         {16, 7, 2}, {17, 2, 1}, {17, 4, 13}, {17, 5, 10}, {18, 2, 1}, {18, 4, 13},
         {18, 5, 10}, {20, 11, 0}});
    Builtin::StorePlane(trap, line, 2, kChannelHookup);
}

}  // namespace Defaults9
