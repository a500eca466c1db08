// prefs/sorting_state.cpp: the Sorting window's definition at start.
#include "prefs/sorting_state.h"

int16_t gSortBy = 0;

void ResetSortingState() { gSortBy = 0; }
