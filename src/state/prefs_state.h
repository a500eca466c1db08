// state/prefs_state.h: the sort definitions, the one the Sorting window shows,
// and the default circuit and twofer ratings of the preferences.
#pragma once
#include <cstdint>

#include "platform/checked_array.h"

// 33 sort definitions: entry 0 the number of keys, entries 1..n the categories.
extern pf::Arr2<int16_t, 0, 32, 0, 21> SortOrders;
// Sort definitions with a fixed use.
constexpr int SortDefDimmerAssign = 20;
constexpr int SortDefCompact = 30;
constexpr int SortDefScratch = 31;

// A row 0 to 32 of SortOrders; 0 whenever the Sorting window opens.
extern int16_t gSortBy;

// Ratings in amperes, kept in the preferences file and put back when a show is emptied.
extern int16_t DefaultCircuitAmps;
extern int16_t DefaultTwoferAmps;

void ResetPrefsState();
