// model/item_sort.h: the one item sort behind every ordered view of the show.
#pragma once
#include <cstdint>

namespace QW1 {

// Move mask bits: the arrays exchanged whenever the sort exchanges two positions.
constexpr int16_t MoveRowList0 = 1;
constexpr int16_t MoveRowList1 = 2;
constexpr int16_t MoveSelection = 4;
constexpr int16_t MoveScratchList = 8;

// Sorts positions 0..count-1 of RowList list 0, list 1, or ScratchList (list 2
// or more) by sort definition sortDef. Definition 30 compacts the item table
// (count is then gTN). Equal keys keep the order this procedure leaves them
// in, which users see: it is not a stable sort.
void SortF(int16_t sortDef, int16_t list, int16_t moveMask, int16_t count);

}  // namespace QW1
