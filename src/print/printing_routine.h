// print/printing_routine.h: one ordinary paperwork page per call, on the
// printer while a print job prints, else in the page view.
#pragma once
#include <cstdint>
#include <functional>

class ErrorTrap;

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

// What the page routines share. With no rows found or the job cancelled: the
// nothing-to-show message and the kind marked done; true then.
bool NothingToPrint(int16_t kind);
// A printer page left open by what printed before is ejected; the page about
// to be drawn is marked started.
void StartPrinterPage();
// After a page of the kind whose last drawn row is lastDrawn: a printed page
// that does not hold the run's last row is ejected (the page view counts its
// one page as the whole run), the counters move on to the next page and the
// kind is marked done after its last row or once the job is cancelled.
void MoveToNextPage(int16_t kind, bool printing, int16_t last, int16_t page, int16_t lastDrawn);
// Draws a page from the kind's counters: page, first row, last row, first-page flag.
using PageDrawer = std::function<int16_t(int16_t, int16_t, int16_t, int16_t)>;
// One page of kind gPwork from its counters: the measuring pass, when there
// is one, gives the last row that fits and draw draws up to it, on a printer
// page of its own while printing; it gives the last row drawn and the
// counters move on. Statements 3 to 10 of the caller's trap.
void DrawerPage(ErrorTrap& trap, const PageDrawer& draw, const PageDrawer& measure = nullptr);

}  // namespace MainCode3
