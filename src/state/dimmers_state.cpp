// state/dimmers_state.cpp: the dimmer windows' state at start.
#include "state/dimmers_state.h"

int16_t DimClickAnchor;
int16_t DimSyncFlag;

void ResetDimmersState() {
    DimClickAnchor = -1;
    DimSyncFlag = 0;
}
