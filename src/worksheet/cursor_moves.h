// worksheet/cursor_moves.h: moving the current cell with the arrow keys, and
// paging the worksheet with the vertical scroll bar.
#pragma once
#include <cstdint>

namespace pf {
class Form;
class ScrollBar;
}  // namespace pf

namespace Display3 {

// The selection collapses to one row, one row above the first selected row
// (below the last one), with that row's selected cells; the current cell
// moves with it. 1 when the view had to scroll, else 0; nothing moves with
// fewer than two rows, no selection, or the selection at the first (last) row.
int16_t FNUpArrow();
int16_t FNDownArrow();
// The current cell moves one shown column left (-1) or right (1) on its row,
// wrapping at the ends, and becomes the one selected cell. Always 0.
int16_t FNLeftRightArrow(int16_t direction);

}  // namespace Display3

namespace Display2 {

// Moves the bar by delta within low..high; when its value changed, the form
// is repainted.
void PageMove(pf::Form& form, pf::ScrollBar& bar, int16_t delta, int16_t high, int16_t low);
// Sets the bar to value when it differs.
void GoHomeEnd(pf::ScrollBar& bar, int16_t value);

}  // namespace Display2
