// print/page_area.cpp: page geometry and job flags at start.
#include "print/page_area.h"

// Holds the paper, margin and print-area edges and the print job's flags as shared globals that
// start at zero and are cleared together by one reset.
int16_t gPrintT = 0, gPrintL = 0, gPrintB = 0, gPrintR = 0;
int16_t gPaperT = 0, gPaperL = 0, gPaperB = 0, gPaperR = 0;
int16_t gMarginT = 0, gMarginL = 0, gMarginB = 0, gMarginR = 0;
int16_t gSomethingToPrint = 0;
int16_t gPrintItOut = 0;

void ResetPageArea() {
    gPrintT = gPrintL = gPrintB = gPrintR = 0;
    gPaperT = gPaperL = gPaperB = gPaperR = 0;
    gMarginT = gMarginL = gMarginB = gMarginR = 0;
    gSomethingToPrint = 0;
    gPrintItOut = 0;
}
