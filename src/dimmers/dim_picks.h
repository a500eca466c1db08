// dimmers/dim_picks.h: choosing dimmers in the Dimmer Details list and
// giving the chosen ones an attribute.
#pragma once
#include <cstdint>

namespace DimNotes {

// The selection changed by the last press in the list (MouseY, ShiftDown,
// CtrlDown): plain selects the dimmer alone, Ctrl toggles it, Shift extends
// from the last clicked dimmer.
void DoPhaseClick();
// Attribute label n (1-5 type, 7-9 status, 10-13 phase, 14-15 control) set on
// the range's selected dimmers after the label's flash; 16 selects all of
// the range's dimmers, or none when any is selected.
void DimAttribClick(int16_t n);

}  // namespace DimNotes
