// print/note_measuring.h: the measuring twins of the notes under a page's
// header: the control-system and limit lines, the step note and the key to
// marks. Each takes the y its note begins at and returns the y below it.
#pragma once
#include <cstdint>
#include <string_view>

namespace PrePrint {

// On page number 1: the control-system line of a kind printed per system while
// more than one is in use, and the line of the active printing limit.
int16_t FNPreLimitedNote(int16_t y, int16_t page);
// The step note (such as "NON-DIMS:"); an empty note takes no room.
int16_t FNPreMiscNote(int16_t y, std::string_view text);
// On page number 1 when wanted (-1) and gPwork's sequence has the Mark
// column: "Key to Marks:" and one line per mark any row of the printout carries.
int16_t FNPreAsteriskNote(int16_t y, int16_t page, int16_t wanted);

}  // namespace PrePrint
