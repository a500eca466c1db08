// prefs/sorting_state.h: the sort definition the Sorting window shows.
#pragma once
#include <cstdint>

// A row 0 to 32 of SortOrders; 0 whenever the Sorting window opens.
extern int16_t gSortBy;

void ResetSortingState();
