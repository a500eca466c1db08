// worksheet/editing/clear_delete.h: emptying the selected cells, and the
// question before whole items are removed. An item is removed by emptying
// all its fields; the compaction sort and ClipStuff::FindTN
// (model/empty_items.h) then drop it from the item table.
#pragma once
#include <cstdint>

namespace ClipStuff {

// Every selected cell of the listed rows becomes 0, over the sort order's
// whole column sequence, hidden columns too; fields outside the sequence
// keep their values. With undoKind other than 0 that undo copy is taken just
// before the first cell is emptied. No repaint, no re-find.
void ClearSelected(int16_t undoKind);
// pf::vbYes when the user agrees to remove the fully selected rows' items;
// pf::vbNo when declined, or at once when no row is fully selected.
int16_t FNDeleteQuestion();

}  // namespace ClipStuff
