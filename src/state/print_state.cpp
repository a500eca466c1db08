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
std::string CompareFileText;
int16_t PageIndexesAllowed;
std::string PassNote;
int16_t FocusPairMode;
std::string PworkTitle;
int16_t FirstPageNumber;
int16_t SpecialsOnHold;
pf::Arr<int16_t, 0, 100> PageFootnoteCount;
pf::Arr<int16_t, 0, 100> PageFootnoteHeight;
pf::Arr2<int16_t, 0, 23, 0, 8> WhatToPrint;
pf::Arr2<int16_t, 0, 13, 0, 2000> PrintNameChoice;
pf::Arr<int16_t, 0, 50> WidestItems;
pf::Arr<int16_t, 0, 50> AverageWidths;
int16_t MajorColumnPos;
pf::Arr<int16_t, 0, 2000> PageIndexFirstPage;
int16_t NoDataTold;
int16_t BlockOriginY;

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
    CompareFileText.clear();
    PageIndexesAllowed = -1;
    PassNote.clear();
    FocusPairMode = 0;
    PworkTitle.clear();
    FirstPageNumber = 1;
    SpecialsOnHold = 0;
    PageFootnoteCount.Fill(0);
    PageFootnoteHeight.Fill(0);
    WhatToPrint.Fill(0);
    for (int kind = 0; kind <= 23; ++kind) WhatToPrint(kind, WhatSystem) = -1;
    PrintNameChoice.Fill(0);
    WidestItems.Fill(0);
    AverageWidths.Fill(0);
    MajorColumnPos = 0;
    PageIndexFirstPage.Fill(0);
    NoDataTold = 0;
    BlockOriginY = 0;
}
