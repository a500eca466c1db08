// counting/counting_state.cpp: the counting choice at start.
#include "counting/counting_state.h"

int16_t gCountCat = 0;
int16_t gCountHow = 0;

void ResetCountingState() {
    gCountCat = 0;
    gCountHow = 0;
}
