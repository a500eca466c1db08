// print/cheat_setup.h: the Cheat Sheet Setup's two lists of categories, the
// included ones in their order and the others, drawn on its window, hit
// tested and rearranged by dragging.
#pragma once
#include <cstdint>

// The lists' boxes on the window, twips; both from ListsTop to ListsBottom.
constexpr int16_t IncludedLeft = 225, IncludedRight = 2370;
constexpr int16_t ExcludedLeft = 2910, ExcludedRight = 5055;
constexpr int16_t ListsTop = 1470, ListsBottom = 3495;
// The lists as CheatDrag names them.
constexpr int16_t IncludedList = 1, ExcludedList = 2;

namespace Print2 {

// Fills the lists from the Cheat Sheet's column sequence: row list 0 the
// categories 0 to 20 it holds, in its order (its other column items are
// left out), row list 1 every other category in code order. Element 0 of
// each is its length.
void CheatInit();

}  // namespace Print2

namespace PrePrint {

// Draws both lists on the setup window from their scroll bars' values.
void CheatRefresh();
// The row (1 up) under gMouseX, gMouseY, counted from the first row shown,
// with CheatDrag's mouse list (0 when no list is under the mouse) and row
// rectangle; strict gives 0 below the list's last entry.
int16_t FNCheatMouseFind(int16_t strict);

}  // namespace PrePrint

namespace Print2 {

// The rows a list shows at once, less one (one more is shown when there are enough).
int16_t CheatRowsPerPage();
// The distance between two rows of a list, twips: drawing and hit test share it.
int16_t CheatRowPitch();
// Moves entry fromRow of list fromList to list toList: into the included
// list at toRow (counted after the entry left its place; past the end it is
// appended), to the end of the excluded list.
void MoveCheatCategory(int16_t fromList, int16_t fromRow, int16_t toList, int16_t toRow);

}  // namespace Print2
