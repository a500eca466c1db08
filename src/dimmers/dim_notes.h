// dimmers/dim_notes.h: taking the Dimmers window's pending edits into the
// dimmer tables. The window itself is built with the rest of the dimmer
// windows; until then it is never open, so there is nothing to take.
#pragma once

// Whether the Dimmers window (ControlWnd) is open and showing.
bool ControlWndVisible();

namespace DimNotes {

// Takes the window's current range row of system gSysNum into the range tables.
void GetDimEF();
// Takes the window's per-system fields (note, ratings, voltage, highest numbers).
void GetDimMiscEFs();

}  // namespace DimNotes

namespace MainCode {

// Takes the Dimmers window's pending edits into the tables when it is open.
void SaveControlWnd();

}  // namespace MainCode
