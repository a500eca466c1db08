// print/page_area.h: the page geometry of the paperwork kind in hand and the
// print job's running flags.
#pragma once
#include <cstdint>

// The print area of the current kind in twips (the paper less the margins).
extern int16_t gPrintT, gPrintL, gPrintB, gPrintR;
// The paper's edges and the margins of the current kind, twips.
extern int16_t gPaperT, gPaperL, gPaperB, gPaperR;
extern int16_t gMarginT, gMarginL, gMarginB, gMarginR;
// Not 0 while a print job runs.
extern int16_t gSomethingToPrint;
// -1 while pages are being sent to the printer.
extern int16_t gPrintItOut;

void ResetPageArea();
