// state/rearrange_state.cpp: the Rearrange Hookup window's category and scroll place.
#include "state/rearrange_state.h"

int16_t MoveCategory;
int16_t MoveScrollPos;

void ResetRearrangeState() {
    MoveCategory = 0;
    MoveScrollPos = 1;
}
