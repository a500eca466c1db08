// dimmers/dim_details_state.cpp: the Dimmer Details window's selection anchor.
#include "dimmers/dim_details_state.h"

int16_t DimClickAnchor = -1;

void ResetDimDetailsState() { DimClickAnchor = -1; }
