// dimmers/auto_assign_run.h: one automatic dimmer assigning run over the
// current control system with the choices of state/auto_assign_state.h, the
// removal of a range it uses, and the spares question asked before a run.
#pragma once
#include <cstdint>

namespace Utilities {

// The whole run: the ranges prepared (new ranges of the chosen capacities, or
// the free dimmers of the existing ones), old assignments erased where asked,
// the candidates placed (striplights first when chosen), the added ranges
// renumbered. Leaves its outcomes in AutoAssignNoWatts and AutoAssignNotFit.
void AutoDimmerAssign();
// Removes range r (1 to 60) of the current system with its dimmer entries;
// the ranges after it move up and gHD drops by one. r of 0 or less: nothing.
void DelDmrRange(int16_t r);
// go, or 0 when a range of the current system has a rack smaller than the
// spares asked for and the user answers No to going ahead.
int16_t FNCheckRackSpares(int16_t go);

}  // namespace Utilities
