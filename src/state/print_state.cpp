// state/print_state.cpp: the print engine's state at start.
#include "state/print_state.h"

pf::Arr2<int16_t, 0, 23, 0, 40> PrintSteps;
int16_t gPwork;
int16_t gPrintT, gPrintL, gPrintB, gPrintR;
int16_t gPaperT, gPaperL, gPaperB, gPaperR;
int16_t gMarginT, gMarginL, gMarginB, gMarginR;
int16_t PrintableHeight, PrintableWidth;
int16_t PrinterOffsetX, PrinterOffsetY;
int16_t gSomethingToPrint;
int16_t gPrintItOut;
int16_t ComparePaperwork;
int16_t PageIndexesAllowed;
std::string PassNote;
std::string PworkTitle;
int16_t FirstPageNumber;
int16_t SpecialsOnHold;

void ResetPrintState() {
    PrintSteps.Fill(0);
    gPwork = 0;
    gPrintT = gPrintL = gPrintB = gPrintR = 0;
    gPaperT = gPaperL = gPaperB = gPaperR = 0;
    gMarginT = gMarginL = gMarginB = gMarginR = 0;
    PrintableHeight = PrintableWidth = 0;
    PrinterOffsetX = PrinterOffsetY = 0;
    gSomethingToPrint = 0;
    gPrintItOut = 0;
    ComparePaperwork = 0;
    PageIndexesAllowed = -1;
    PassNote.clear();
    PworkTitle.clear();
    FirstPageNumber = 1;
    SpecialsOnHold = 0;
}
