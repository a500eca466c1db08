// state/compare_state.cpp: the comparison's count of records left out.
#include "state/compare_state.h"

int32_t CompareLeftOut;

void ResetCompareState() { CompareLeftOut = 0; }
