// dimmers/phase_loads.h: the Dimmer Details window drawn and kept on the
// current range: the range's load per phase, the list of its dimmers, and
// the two windows following each other from range to range.
#pragma once
#include <cstdint>
#include <string>

#include "dimmers/range_entry.h"

class DimDetailsWnd;

// The start of the refusals of a range without start and end numbers; the
// line that follows names what was refused.
inline constexpr const char* NeedRangeNumbersText =
    "Sorry!\r\nYou need to enter starting and ending dimmer numbers\r\n";

// Whether range CurrentDimRange (1-60) of system gSysNum has its run of
// DimmerDetails entries.
bool CurrentRangeHasDimmers();

namespace DimNotes {

// A phase's watts in amperes at the voltage, halves to even; 0 at 0 volts.
int16_t PhaseAmps(int32_t watts, int16_t volts);
// The list's row height: "Test" in the window's font, whole twips.
int16_t DetailRowHeight(DimDetailsWnd& w);
// The scroll bar on the range's first..last slot, its value on the first.
void ShowRangeInBar(DimDetailsWnd& w);

// Fills the range label and the phase captions, then draws the list.
void DrawPhasesWnd();
// Draws the list of the range's dimmers and sets the scroll bar.
void DrawPhasesBottom();
// Sums PhaseLoads (while "Calc Loads" is ticked), then DrawPhasesWnd. The
// Dimmer Details window's paint and activation calculate quietly (see
// RatingsWarning).
void CalcPhaseLoads(RatingsWarning warning = RatingsWarning::Warn);
// Brings a shown Dimmer Details window to the current range.
void PhaseSync();
// Brings a shown Dimmers window to the current range row.
void ControlSync();

}  // namespace DimNotes
