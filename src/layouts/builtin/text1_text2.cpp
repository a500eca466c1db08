// layouts/builtin/text1_text2.cpp: the factory page blocks of the Text 1 and Text 2 Schedules
// (kinds 14 and 15).
#include "layouts/builtin/text1_text2.h"

#include "layouts/builtin/cell_stores.h"

namespace Defaults8 {

namespace {

// Kind 14, the Text 1 Schedule: slot by slot, attributes 0 to 20.
constexpr Builtin::Plane kText1Schedule = {{
    {   -1,    0,   21,   18,   18,   14,    4,    0,    0,    0,    6,    0,    0,   36,   56,  122,    0,    0,    0,    0,    0},  // 0 Show title
    {   -1,    0,   21,   18,   18,   14,    4,    0,    1,    0,   18,    0,    0,  250,   56,  286,   -1,    0,    0,    0,    0},  // 1 Paperwork title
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
    {   -1,    0,   21,   14,   15,   11,    3,    1,    1,    1,    0,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 20 Major column
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 21 Body rows
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    4,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 22 Footnotes, left footer
    {   -1,    0,   21,   10,   12,    9,    2,    1,   -1,    0,    8,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 23 Right footer
}};

}  // namespace

// The Text 2 Schedule holds 0 in attribute 2 and the stored heights of
// slots 12 and 14 to 18; every other cell is the Text 1 Schedule's.
void MoreDefaults11() {
    ErrorTrap trap("MoreDefaults11", "Defaults8");
    int16_t line = Builtin::FirstStoreLine;
    Builtin::StorePlane(trap, line, 14, kText1Schedule);
    Builtin::StorePlane(trap, line, 15, kText1Schedule,
        {{12, 2, 0}, {12, 4, 0}, {12, 5, 0}, {12, 6, 0}, {14, 2, 0}, {14, 4, 0},
         {14, 5, 0}, {14, 6, 0}, {15, 2, 0}, {15, 4, 0}, {15, 5, 0}, {15, 6, 0},
         {15, 7, 0}, {16, 2, 0}, {16, 4, 0}, {16, 5, 0}, {16, 6, 0}, {17, 2, 0},
         {17, 4, 0}, {17, 5, 0}, {17, 6, 0}, {17, 7, 0}, {18, 2, 0}, {18, 4, 0},
         {18, 5, 0}, {18, 6, 0}, {18, 7, 0}});
}

}  // namespace Defaults8
