// dimmers/auto_assign_pass.h: the allocation pass of automatic dimmer
// assigning: which items may receive a dimmer, the order candidates are
// served in, the pass that puts them on dimmers by load, twofer set and
// capacity, the mark of an assigned item, and the renumbering of added ranges.
//
// The candidates are rows 0 to gNF: RowList list 0 the item, list 1 its done
// flag (1 once placed), ScratchList -1 for a row no range can take.
#pragma once
#include <cstdint>

namespace Utilities {

// The ScratchTable column that holds, at an item's row, the sequence of the
// added range it was placed in (0 none); the renumbering reads it.
constexpr int PlacedSequenceColumn = 1;

// +1 for a range of dimmers; -1 for a range of non-dims, whose negative
// numbers are walked by magnitude (N1, N2, ...).
int RangeDirection(int16_t system, int r);
// Whether range r of the system owns dimmer entries.
bool RangeHasEntries(int16_t system, int r);

// Whether the item may receive a dimmer now: it has none, it belongs to the
// current system, and its instrument type's kind is the one assigned to (or
// every kind is).
bool FNAssignOK(int16_t item);
// FNAssignOK without the test of the item's dimmer: whether its dimmer may be erased.
bool FNEraseOK(int16_t item);
// For each candidate row, ScratchList gets the first range of the chosen type
// that can take its item alone, or -1; the result is -1 when any row got -1.
int16_t FNGetAutoLoads();
// Orders the candidates by Position, Channel and Unit# (sort definition 20,
// which it overwrites); done flags and ScratchList move along.
void AutoDimSort();
// Places the candidates on dimmers; -1 when some twofer set found no place.
int16_t FNAutoAssignDo();
// Adds the chosen mark letter to the item's marks when marking is chosen.
void MarkAssigned(int16_t item);
// After ranges were added: the used ones laid out one after another in racks
// of 6 from dimmer 1, their items renumbered without gaps (items that shared a
// dimmer still share one); added ranges that got nothing read "(Not Needed)".
void ADimRenumber();

}  // namespace Utilities
