// dimmers/range_list.h: the dimmer ranges of the current control system as a
// list: moving the edit row by keys, moving, deleting and sorting ranges.
#pragma once
#include <cstdint>

namespace DimNotes {

// The Up, Down, Home and End keys of the edit row's boxes: take the row and
// move the Dimmers window's scroll bar (End: to the last complete range).
// Those four keys are swallowed (keyCode 0) also when the row stays; -1 when
// the row moved, else 0.
int16_t FNCheckDimArrows(int& keyCode);
// Exchanges range CurrentDimRange with the one above (below), all thirteen
// fields and the label, and the edit row follows it; nothing at row 1 (60).
void MoveRangeUp();
void MoveRangeDown();
// Removes range CurrentDimRange and its dimmer entries; the ranges after it
// move up one, range 60 is left empty, and the edit row shows the range
// that followed.
void DelDimRange();
// Recounts gHD and sorts ranges 1 to gHD: grouped ranges by group, then the
// ungrouped; within a group dimmers by start, then non-dims by magnitude,
// then ranges without a start. Equal ranges keep their order.
void DimsRangeSort();
// Fields first to 12 and the labels of ranges a and b of system s change places.
void ExchangeRanges(int16_t s, int a, int b, int first);
// Range r of system s leaves the list: its dimmer entries go, the ranges
// after it move up one and range 60 is left empty. gHD is the caller's.
void RemoveRange(int16_t s, int r);

}  // namespace DimNotes
