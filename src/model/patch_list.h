// model/patch_list.h: the soft-patch changes a comparison collects, one row
// per dimmer in ScratchTable.
#pragma once
#include <cstdint>

// ScratchTable while it holds the patch list: the count in row 1 of column
// 0, then per row 1..count the dimmer, the channel before and the channel now.
constexpr int PatchCountRow = 1;
constexpr int PatchCountColumn = 0;
constexpr int PatchDimmerColumn = 1;
constexpr int PatchBeforeColumn = 2;
constexpr int PatchAfterColumn = 3;
constexpr int PatchListCapacity = 7000;

namespace Misc {

// Records the dimmer's channel before and after; for a dimmer already listed
// only a side still 0 takes a non-zero channel. Dimmers below 1 are ignored,
// and a dimmer past the list's capacity is dropped.
void AddToPatchList(int16_t dimmer, int16_t before, int16_t after);

}  // namespace Misc
