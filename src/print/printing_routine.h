// print/printing_routine.h: one ordinary paperwork page per call, on the
// printer while a print job prints, else in the page view.
#pragma once

namespace MainCode3 {

// Lays out and draws the next page of kind gPwork from its PrintSteps row:
// measures which rows fit, draws them and moves the row's counters on to the
// next page; marks the kind done after its last row, with no rows, or once
// the job is cancelled. A printed page is ejected at once unless it holds the
// run's last row, which stays open for the next page of any kind.
void PrintingRoutine();

// Drawing goes back to the screen after a printed page: to the active window,
// or the main window when none is active.
void RouteBackToScreen();

}  // namespace MainCode3
