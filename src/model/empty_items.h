// model/empty_items.h: dropping emptied items from the end of the item table,
// and removing the items a comparison added to print them.
#pragma once

namespace ClipStuff {

// gTN becomes one more than the highest item with a field other than 0 (0
// when every item is empty); empty items below it stay where they are.
void FindTN();

}  // namespace ClipStuff

namespace MainCode {

// Empties every item marked -2 in ScratchLongs (added by a comparison), its
// IDs included, compacts the item table, drops the empty items at its end and clears
// ComparePaperwork and gProgressType.
void CompareRestore();

}  // namespace MainCode
