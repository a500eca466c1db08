// layouts/builtin/circuit_name_hookup.cpp: the factory page blocks of the Circuit Name Hookup (kind
// 5).
#include "layouts/builtin/circuit_name_hookup.h"

#include "layouts/builtin/cell_stores.h"

namespace DefaultsMore2 {

namespace {

// Kind 5, the Circuit Name Hookup: slot by slot, attributes 0 to 20.
constexpr Builtin::Plane kCircuitNameHookup = {{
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
    {    0,    0,   21,   18,   18,   14,    4,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0},  // 16 Fixed-text size tag (14, 15: 8 screen pixels, worked out)
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    1,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 17 Stacked lines
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    1,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 18 Ganging note
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    5,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 19 Column headers
    {   -1,    0,   21,   14,   15,   11,    3,    1,    1,    1,    0,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 20 Major column
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    0,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 21 Body rows
    {   -1,    0,   21,   10,   12,    9,    2,    1,    0,    0,    4,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 22 Footnotes, left footer
    {   -1,    0,   21,   10,   12,    9,    2,    1,   -1,    0,    8,    0,    0,   36,   56,  136,    0,    0,    0,    0,    0},  // 23 Right footer
}};

}  // namespace

void MoreDefaults5() {
    ErrorTrap trap("MoreDefaults5", "DefaultsMore2");
    int16_t line = Builtin::FirstStoreLine;
    Builtin::StorePlane(trap, line, 5, kCircuitNameHookup,
        {{16, 14, 0, &Builtin::EightScreenPixels},
         {16, 15, 0, &Builtin::EightScreenPixels}});
}

}  // namespace DefaultsMore2
