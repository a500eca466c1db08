// dimmers/dim_notes.h: the Dimmers window's boxes to the dimmer tables and
// back: the edit row's range and the current system's own fields.
#pragma once
#include "dimmers/range_entry.h"

class ControlWnd;

// The Dimmers window while it is loaded and showing, else null.
ControlWnd* ShownControlWnd();
// Whether the Dimmers window (ControlWnd) is loaded and showing.
bool ControlWndVisible();

namespace DimNotes {

// Takes the edit row, while the window shows, into the system and range row
// it was filled for; recounts gHD of the current system when there is none.
void GetDimEF();
// Fills the edit row from range CurrentDimRange of system gSysNum while the
// window shows; a row outside 1-60 becomes 1 first.
void SetDimEF();
// Takes the system fields (note, ratings, voltage, highest numbers) while the
// window shows into the system they were filled for, warning when the
// ratings look too high (unless quiet).
void GetDimMiscEFs(RatingsWarning warning = RatingsWarning::Warn);
// Fills the system fields from system gSysNum.
void SetDimMiscEFs();

}  // namespace DimNotes

namespace MainCode {

// Takes the Dimmers window's pending edits into the tables when it is open.
void SaveControlWnd();
// The same, only when a box differs from what the tables show: a take marks
// the show changed even when nothing differs, and a show being closed asks
// to be saved only for a real edit.
void SaveChangedControlWnd();

}  // namespace MainCode
