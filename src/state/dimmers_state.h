// state/dimmers_state.h: what the dimmer windows keep between calls.
#pragma once
#include <cstdint>

#include "platform/runtime/checked_array.h"
#include "state/dimmer_tables.h"

// The Dimmer Details window: the slot of the dimmer last clicked, the anchor
// of Shift-click runs; -1 none.
extern int16_t DimClickAnchor;
// The Dimmer Details window's selection, one flag per DimmerDetails slot
// (-1 selected, 0 not). Its own table, so that reports and checks run while
// the window stays open never change which dimmers an attribute click sets.
extern pf::Arr<int16_t, 0, MaxDimmerEntries> DimSelection;
// -1 only while DimNotes::ControlSync moves the Dimmers window's scroll bar:
// its change handler then takes nothing from the edit row.
extern int16_t DimSyncFlag;
// Watts per phase (0 none, 1 A, 2 B, 3 C) of the range the Dimmer Details
// window shows; the technical reports use it as work space.
extern pf::Arr<int32_t, 0, 3> PhaseLoads;

void ResetDimmersState();
