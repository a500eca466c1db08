// dimmers/dim_notes.h: the Dimmers window's boxes to the dimmer tables and
// back: the edit row's range and the current system's own fields.
#pragma once

// Whether the Dimmers window (ControlWnd) is loaded and showing.
bool ControlWndVisible();

namespace DimNotes {

// Takes the edit row into range CurrentDimRange of system gSysNum while the
// window shows and the row is 1-60; recounts gHD of the system in every case.
void GetDimEF();
// Fills the edit row from the tables while the window shows; a row outside
// 1-60 becomes 1 first.
void SetDimEF();
// Takes the system fields (note, ratings, voltage, highest numbers) while the
// window shows, warning when the ratings look too high.
void GetDimMiscEFs();
// Fills the system fields from the tables.
void SetDimMiscEFs();

}  // namespace DimNotes

namespace MainCode {

// Takes the Dimmers window's pending edits into the tables when it is open.
void SaveControlWnd();

}  // namespace MainCode
