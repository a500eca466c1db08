// counting/count_other.h: the count report of a text category (Text 1 to 4):
// per name the number of units carrying it, plainly or under a heading per
// hanging position, and the total, on the report's destination.
#pragma once

namespace MainCode2 {

// Writes the whole report of gCountCat into the open report, items in the
// order of ScratchList, only the names marked in ListMarks (and, by
// position, the marked positions) and only items passing the limit. The
// report stays open.
void CountOther();

}  // namespace MainCode2
