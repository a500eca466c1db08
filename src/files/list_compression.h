// files/list_compression.h: a phrase list's used names moved to its lowest
// slots, for the version-2 export, whose file keeps only a list's first slots.
#pragma once
#include <cstdint>
#include <vector>

namespace Export {

// Moves the list's used phrases (0-9) to slots 1 onwards in their order, the
// free slots after them, and lowers gHX to the last used slot (kept when none
// is used); marks the show changed. Slot 0 stays. The reverse order is left
// for QW2::HardToSorted.
void CompressList(int16_t list);
// Moves every slot s of the list to newSlot[s] (a permutation of the list's
// slots, s beyond the vector staying) with everything bound to it: its text,
// display order and reverse order entries, the items that use it, and the
// type details, notes, lock flag, focus-chart entries and counting marks of
// its slot. Every item keeps its phrase; the kept choices are found again
// once the command ends.
void DoListSwap(int16_t list, const std::vector<int16_t>& newSlot);

}  // namespace Export
