// state/dimmers_state.cpp: the dimmer windows' state at start.
#include "state/dimmers_state.h"

int16_t DimClickAnchor;
pf::Arr<int16_t, 0, MaxDimmerEntries> DimSelection;
int16_t DimSyncFlag;
pf::Arr<int32_t, 0, 3> PhaseLoads;

void ResetDimmersState() {
    DimClickAnchor = -1;
    DimSelection.Fill(0);
    DimSyncFlag = 0;
    PhaseLoads.Fill(0);
}
