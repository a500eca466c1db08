// interchange/merge/merge_choices.h: the File Merge window's drawn list of
// categories with their check marks, its "all" button, and the choices read
// into the merge options when OK is pressed.
#pragma once
#include <cstdint>

namespace Merge {

// Where the list is drawn, twips; rows start below its top.
constexpr int16_t ListTop = 3045, ListLeft = 285, ListBottom = 4335, ListRight = 3990;
constexpr int16_t FirstRowTop = 3075;
// The room the rows are counted in.
constexpr int16_t ListRoom = 1170;

// True when some field of the map feeds category c.
bool CategoryAvailable(int c);
// One row: the height of "Testy" in the window's font, one pixel more.
int16_t RowPitch();
// The list from the scroll bar's value; an unavailable category loses its mark.
void MergeRefresh();
// The "all" button: every mark off when any is on, else every available one on.
void MergeMouse();
// A press on the window at MouseDownY: the row's mark toggled, or a beep for
// a category no field feeds.
void MergeClick();
// The merge options from the window: elements 0..49 of ScratchList cleared,
// then what is ticked; false when nothing at all is chosen, or after the
// message about a mark that is no mark letter.
bool FNMergeGetInfo();

}  // namespace Merge
