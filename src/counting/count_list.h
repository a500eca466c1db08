// counting/count_list.h: the Counting List's list drawn on its window: the
// rows with their marks, the entry under the mouse, the drag line, and the
// press, drag and drop that mark names and put them in order. Drawing, hit
// test and drag line share one row pitch, measured on "Testy" in Marlett 12.
#pragma once
#include <cstdint>

namespace pf {
class Surface;
}

// The list's frame and rows on the window, twips.
constexpr int16_t CntListLeft = 120, CntListTop = 1380, CntListRight = 4515, CntListBottom = 4335;
constexpr int16_t CntFirstRowTop = 1410;
constexpr int16_t CntListRowsHeight = 2955;

namespace Count2 {

// Twips from one row's top to the next: "Testy" in Marlett 12 plus one pixel.
int16_t RowPitch();
// The rows that fit in the list.
int16_t VisibleRows();
// Draws phrase list list (0-9) from the scroll bar's value; nothing for
// another list or an empty one.
void RefreshCntList(int16_t list);
// The entry of list gSC under MouseY: -2 below the last, -1 for 0 or less.
int16_t FNCountRow();
// The drag line above the entry's row in the window's draw mode; nothing for
// an entry of 0 or less or one scrolled off the top.
void DrawCntDragline(int16_t entry);

// The window's mouse, points in twips. A press on an entry starts a drag
// that the moves follow and the release ends; the scroll timer moves the
// list one entry per tick while the held pointer is above or below it.
void CountListMouseDown(int16_t x, int16_t y);
void CountListMouseMove(int16_t x, int16_t y);
void CountListMouseUp(int16_t x, int16_t y);
void CountListScrollTick();
// Check All: every name unmarked when any is marked, else every one marked.
void CheckAllNames();

}  // namespace Count2
