// print/printing_routine.cpp: the page routine of the ordinary paperwork pages.
#include "print/printing_routine.h"

#include <cstdint>

#include "core/error_trap.h"
#include "draw/output_surface.h"
#include "platform/drawing/printer.h"
#include "platform/windows/form.h"
#include "print/no_data.h"
#include "print/page_pictures.h"
#include "print/page_walk.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"

namespace MainCode3 {

// Prints or shows one page of an ordinary paperwork kind per call. PrintingRoutine supplies a
// drawing and a measuring function to DrawerPage, which reads the rows still due from PrintSteps,
// turns the output to the printer when printing, finds the last row that fits, draws, and turns
// the output back to a window. MoveToNextPage then stores where the next page starts, so the
// routine is called again until PrintStepDone is -1. Row 0 of PrintSteps is shared by all kinds
// and tells whether a printer page is under way.
void RouteBackToScreen() {
    gRouteToPrinter = 0;
    pf::Form* active = pf::ActiveForm();
    OutputForm = active ? active : &TheDisplayWnd();
    qw::SetTwips();
}

bool NothingToPrint(int16_t kind) {
    // A gNF of 0 still counts as data; only a negative one, or a cancelled job, ends the kind
    // here.
    if (gNF >= 0 && PrintCancelled == 0) return false;
    Layout2::SorryNoData();
    PrintSteps(kind, PrintStepDone) = -1;
    return true;
}

void StartPrinterPage() {
    // Ejects only a page already in use, such as the last one of the kind before; after
    // MoveToNextPage has turned the page the flag is 0, which avoids a blank sheet.
    if (PrintSteps(0, PrintStepPageStarted) != 0) pf::ThePrinter().NewPage();
    PrintSteps(0, PrintStepPageStarted) = -1;
}

void MoveToNextPage(int16_t kind, bool printing, int16_t last, int16_t page, int16_t lastDrawn) {
    if (printing && PrintSteps(kind, PrintStepDone) == 0) {
        // With last 40 and lastDrawn 25 the page is turned and row 26 comes next. When lastDrawn
        // is 40 the flag stays set, and the next StartPrinterPage turns the page.
        if (lastDrawn != last) {
            pf::ThePrinter().NewPage();
            PrintSteps(0, PrintStepPageStarted) = 0;
        }
    } else {
        // The page view shows a kind's first page only.
        lastDrawn = last;
    }
    PrintSteps(kind, PrintStepNextRow) = static_cast<int16_t>(lastDrawn + 1);
    PrintSteps(kind, PrintStepLastRow) = last;
    PrintSteps(kind, PrintStepFirstPage) = 0;
    PrintSteps(kind, PrintStepPageNumber) = static_cast<int16_t>(page + 1);
    if (lastDrawn >= last || PrintCancelled != 0) PrintSteps(kind, PrintStepDone) = -1;
}

void DrawerPage(ErrorTrap& trap, const PageDrawer& draw, const PageDrawer& measure) {
    const int16_t kind = gPwork;
    int16_t first = 0, last = 0, firstPage = 0, page = 0, lastFit = 0, lastDrawn = 0;
    bool nothing = false;
    trap(3, [&] { nothing = NothingToPrint(kind); });
    if (nothing) return;
    trap(4, [&] {
        first = PrintSteps(kind, PrintStepNextRow);
        // Without a measuring function lastFit keeps this value, and the drawer is given all
        // remaining rows.
        last = lastFit = PrintSteps(kind, PrintStepLastRow);
        firstPage = PrintSteps(kind, PrintStepFirstPage);
        page = PrintSteps(kind, PrintStepPageNumber);
        OutputForm = &TheDisplayWnd();
    });
    const bool printing = gPrintItOut != 0;
    trap(5, [&] {
        if (!printing) return;
        gRouteToPrinter = -1;
        qw::SetTwips();
    });
    trap(6, [&] {
        if (measure) lastFit = measure(page, first, last, firstPage);
    });
    trap(7, [&] {
        if (printing) StartPrinterPage();
    });
    trap(8, [&] { lastDrawn = draw(page, first, lastFit, firstPage); });
    trap(9, [&] {
        if (printing) RouteBackToScreen();
    });
    trap(10, [&] { MoveToNextPage(kind, printing, last, page, lastDrawn); });
}

void PrintingRoutine() {
    ErrorTrap trap("PrintingRoutine", "MainCode3");
    const int16_t kind = gPwork;
    int16_t ganging = 0;
    int16_t width = 0;
    trap(1, [&] {
        ganging = PInfo(kind, SlotGanging, AttrShown);
        width = static_cast<int16_t>(gPrintR - gPrintL);
    });
    trap(2, [&] {
        // Cleared before the page, because MoveToNextPage turns to a further page only while it is
        // 0.
        PrintSteps(kind, PrintStepDone) = 0;
        SetPictures();
    });
    DrawerPage(
        trap,
        [&](int16_t page, int16_t first, int16_t last, int16_t firstPage) {
            return FNPrintThePage(page, first, last, firstPage, PassNote, width, ganging);
        },
        [&](int16_t page, int16_t first, int16_t last, int16_t firstPage) {
            return MainCode2::FNPrePrintThePage(page, first, last, firstPage, PassNote, width, ganging);
        });
}

}  // namespace MainCode3
