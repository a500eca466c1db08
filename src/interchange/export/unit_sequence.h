// interchange/export/unit_sequence.h: the keys that put unit numbers in
// order, which the export writes as the Unit Sequence column.
#pragma once

namespace Export {

// ScratchTable(item, 0) for every item: number x 26 + letter for "12" and
// "12a", 16384 + letter x 256 + number for the letter-first "A12", so plain
// numbers come first, by number then letter.
void CalcUnSeqs();

}  // namespace Export
