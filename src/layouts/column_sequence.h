// layouts/column_sequence.h: the column sequence of a paperwork kind: its end
// marker, whether it holds an item, and adding an item.
#pragma once
#include <cstdint>

namespace Layout {

// Position (1 to count) of the first end marker of the kind's sequence; -1 when
// there is none. A kind outside 0 to 23 is reported as an error.
int16_t FNFindTerm(int16_t kind);
// -1 when the item code stands anywhere in the current kind's sequence, before
// or after the end marker; else 0.
int16_t FNInPrintSeq(int16_t itemCode);
// Adds a column item to the current kind's sequence: before the end marker, or
// after it for the two-column focus charts; -1 when added, 0 when the sequence
// is full (with a message). Marks the layouts changed.
int16_t FNAddTypToSeq(int16_t itemCode);

// Whether positions 1 to count of the kind's sequence hold the item code.
bool SequenceHolds(int kind, int itemCode);

}  // namespace Layout
