// dimmers/dim_details_state.h: the Dimmer Details window's selection anchor.
#pragma once
#include <cstdint>

// The slot of the dimmer last clicked, the anchor of Shift-click runs; -1 none.
extern int16_t DimClickAnchor;

void ResetDimDetailsState();
