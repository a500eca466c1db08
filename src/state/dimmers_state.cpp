// state/dimmers_state.cpp: the dimmer windows' state at start.
#include "state/dimmers_state.h"

int16_t DimClickAnchor;

void ResetDimmersState() { DimClickAnchor = -1; }
