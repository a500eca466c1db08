// state/print_state.h: the print engine's per-kind state, the kind in hand,
// its page geometry and the job's running flags.
#pragma once
#include <cstdint>

#include "platform/checked_array.h"

// Per paperwork kind 0..23, the state of its print steps (columns 0..40).
extern pf::Arr2<int16_t, 0, 23, 0, 40> PrintSteps;
// Column of the flag "printed once per control system" (-1) and of the system being printed.
constexpr int PrintStepSplitFlag = 30;
constexpr int PrintStepSystem = 31;
// The paperwork kind being printed or shown, 0..23.
extern int16_t gPwork;

// The print area of the current kind in twips (the paper less the margins).
extern int16_t gPrintT, gPrintL, gPrintB, gPrintR;
// The paper's edges and the margins of the current kind, twips.
extern int16_t gPaperT, gPaperL, gPaperB, gPaperR;
extern int16_t gMarginT, gMarginL, gMarginB, gMarginR;
// The printer's printable page in twips, taken again after a layout file is read.
extern int16_t PrintableHeight, PrintableWidth;
// Not 0 while a print job runs.
extern int16_t gSomethingToPrint;
// -1 while pages are being sent to the printer.
extern int16_t gPrintItOut;

void ResetPrintState();
