// state/error_state.cpp: the error record, the missing-font list and the kept
// worksheet view at their start values.
#include "state/error_state.h"

ErrorRecord LastError;
int16_t MissingFontCount;
pf::Arr<std::string, 0, 100> MissingFontNames;
pf::Arr<int16_t, 0, 100> MissingFontPlaces;
pf::Arr<int16_t, 0, 2000> WorksheetState;

void ResetErrorState() {
    LastError = {};
    MissingFontCount = 0;
    MissingFontNames.Fill(std::string());
    MissingFontPlaces.Fill(0);
    WorksheetState.Fill(0);
}
