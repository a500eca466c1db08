// state/dimmers_state.h: what the dimmer windows keep between calls.
#pragma once
#include <cstdint>

// The Dimmer Details window: the slot of the dimmer last clicked, the anchor
// of Shift-click runs; -1 none.
extern int16_t DimClickAnchor;
// -1 while the Dimmer Details window moves the Dimmers window's scroll bar:
// the boxes then show the row left and are not taken.
extern int16_t DimSyncFlag;

void ResetDimmersState();
