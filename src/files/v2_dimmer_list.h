// files/v2_dimmer_list.h: how much of the bad-dimmer list a version-2 show filled.
#pragma once
#include <cstdint>

// Last index used in BadDimmersV2; -1 when there are none.
extern int16_t BadDimmerLastV2;

void ResetV2DimmerList();
