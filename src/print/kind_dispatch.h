// print/kind_dispatch.h: per paperwork kind, the find step of its first pass
// and its page routine. The print job and the page view both reach a kind's
// routines here, so a kind is connected to both by its entry alone.
#pragma once
#include <cstdint>

namespace Print {

struct KindRoutines {
    // Finds the rows of the kind's first pass (gPwork, control system gSysNum).
    void (*find)();
    // Draws the kind's next page on the printer or the output window.
    void (*page)();
};

// The routines of kind 0 to 23; error 9 outside.
const KindRoutines& RoutinesOf(int kind);

// The first and last footnote number 1 to 100 with text, both 0 when none has.
void FootnoteRange(int16_t& first, int16_t& last);

}  // namespace Print
