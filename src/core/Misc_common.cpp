// core/Misc_common.cpp: the missing-font list and the kept worksheet state.
#include "core/Misc_common.h"

int16_t MissingFontCount = 0;
pf::Arr<std::string, 0, 100> MissingFontNames;
pf::Arr<int16_t, 0, 100> MissingFontPlaces;
pf::Arr<int16_t, 0, 2000> WorksheetState;

void ResetCommonRoutines() {
    MissingFontCount = 0;
    MissingFontNames.Fill(std::string());
    MissingFontPlaces.Fill(0);
    WorksheetState.Fill(0);
}
