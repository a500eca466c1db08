// layouts/column_edit.h: the page view's columns under the mouse: finding the
// column or focus-chart list line, the column pointers, and sizing, moving and
// removing a column or list line by a drag.
#pragma once
#include <cstdint>

#include "state/drag_state.h"

namespace Layout {

// The sequence position under the last mouse position on the column headers
// (slot 19) or, for the two-column focus charts, their list (slot 17).
// mode 0 (a press): the column whose start is the nearest left of the mouse;
// mode -1 (a drop): the one whose middle is. 0 none, -2 headers of a sequence
// without columns, -1 below the list's last line. A sequence without end
// marker gets one appended; a full one without marker is not edited (0).
int16_t FNFindLayoutCol(int16_t mode);
// The pointer while no drag is armed: column adjust on a column's right
// edge (setting ColumnSizing), column move elsewhere on the headers, else
// the default. The pointer is set only when it changes.
void AutoLayCursor();
// "Sorry!": the Cheat Sheet's columns are set when it is printed.
void CheatColumnsRefusal();
// A left press on the list (slot 17) or the column headers (slot 19): true
// when a column drag is armed (DragColumn, DragColumnItem; start = the first
// drag rectangle, its last 2 pixels when ColumnSizing). The Cheat Sheet's
// headers refuse with a message; the Worksheet and Report kinds take no drag.
bool ArmColumnDrag(int16_t slot, DragEdges& start);
// The release of a column drag away from its press, dx twips right of it:
// removed on the trash; sized when ColumnSizing (a width below 1 twip beeps
// and returns false); else moved to the place under the mouse. True: the
// layouts changed and the page wants drawing again.
bool DropColumn(bool onTrash, int32_t dx);

}  // namespace Layout
