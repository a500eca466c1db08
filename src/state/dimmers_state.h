// state/dimmers_state.h: what the dimmer windows keep between calls.
#pragma once
#include <cstdint>

// The Dimmer Details window: the slot of the dimmer last clicked, the anchor
// of Shift-click runs; -1 none.
extern int16_t DimClickAnchor;

void ResetDimmersState();
