// files/v2_dimmer_list.cpp: the version-2 bad-dimmer list's last index.
#include "files/v2_dimmer_list.h"

int16_t BadDimmerLastV2 = -1;

void ResetV2DimmerList() { BadDimmerLastV2 = -1; }
