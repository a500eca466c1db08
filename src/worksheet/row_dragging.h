// worksheet/row_dragging.h: dragging a column title or a row marker on the
// worksheet, the release that moves the column or the rows or acts as a
// click, the unit order a move fixes in the Hanging Position View, and the
// padlock that locks or unlocks that order.
#pragma once
#include <cstdint>

namespace Display4 {

// The outline follows the main window's mouse-move events while a drag is
// under way (DragActive): moved by the pointer's step; a row drag beyond the
// body's top or bottom starts the scrolling timer, which stops inside it.
void FollowDrag();
// One tick of the scrolling timer: one row toward the pointer, as long as
// the scroll bar allows (down to one short of its end).
void DragScrollTick();
// The main window's release while a drag is under way: the drag ends there.
void EndDrag(int button, float x, float y);
// The release at (x, y), twips, of what a press armed (MouseAction): a title
// dropped on another column moves it in the current sort order's columns,
// else the column's cells are selected, or cleared when any was; a row
// dropped on another moves there with its selection, else acts as a click on
// its marker; with Ctrl the row moves through MoveEm (below the rows: to the
// end), else its cells are toggled; with Shift the rows from the anchor are
// selected whole. In the Hanging Position View a row move fixes the listed
// units' order (item field 21) and locks the position.
void DisplayMouseUp(int button, float x, float y);
// Moves the row fromRow to toRow (gNF + 1: after the last row), the rows
// between shifting one place with their selection. Sorted by position the
// whole unit moves (every listed row of the unit number and position), its
// rows in their order, to just before the row at toRow; the unit's rows are
// selected whole first and every other row cleared.
void MoveEm(int16_t fromRow, int16_t toRow);

}  // namespace Display4

namespace DisplayMouseCode {

// The padlock in the Hanging Position View: locks the listed units in their
// present order or unlocks them, and marks the show changed. In other Views
// it is only drawn again.
void LockPictClicked();

}  // namespace DisplayMouseCode
