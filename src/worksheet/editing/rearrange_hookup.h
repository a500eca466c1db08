// worksheet/editing/rearrange_hookup.h: the Rearrange Hookup window's range
// table and its moving. Range row r (1 to 5000) holds its current start in
// RowList(0, r), its current end in RowList(1, r) and its new start in
// ScratchList(r), stored as the chosen category stores its values; a row
// whose start is 0 is empty. The routines read and write the window's lines.
#pragma once
#include <cstdint>

namespace Utilities {

// The category of the window's option 0 to 5: Channel, Dimmer, Number 1 to 4.
int16_t MoveCategoryOf(int option);
// The seven lines' texts into the rows they show, each converted for the
// chosen category (an empty text gives 0); a beep without a category.
void MoveGet();
// The rows from the scroll bar's position shown in the seven lines; a 0
// shows an empty box.
void MoveRefresh();
// Exchanges rows r and r + 1.
void MoveSwap(int16_t r);
// Filled rows in rising order of start, those with equal starts in their
// order, the empty rows behind them.
void MoveSort();
// Every item of control system gSysNum whose value in the category lies in
// a filled row's range (the first such row) moves by that row's new start
// less its start. An empty end or new start stands for the start, and an
// end that is a whole ten takes in its nine lettered values. Refused with a
// message, nothing moved, when there is no range, when a row holds an entry
// that did not convert, or when a value would leave its category's range or
// cross zero.
void MoveGo();

}  // namespace Utilities
