// state/worksheet_state.cpp: the main window's mode and view at start.
#include "state/worksheet_state.h"

pf::Form* DisplayWndForm;
int16_t gWorkMode;
int16_t gCid;
int16_t gChosen;
int16_t gCsc;
int16_t gIT;
int16_t gDIO;
int16_t gWhere;
int16_t gChosenHIX;
int16_t gChosenHIX2;
int16_t ChosenIsRange;
int16_t ChosenIsGroup;
int16_t gProgressType;
int16_t FullRedraw;
int16_t ScrollToItem;

namespace {
constexpr int16_t ViewAll = 23;
}

void ResetWorksheetState() {
    DisplayWndForm = nullptr;
    gWorkMode = 0;
    gCid = 0;
    gChosen = 0;
    gCsc = 0;
    gIT = ViewAll;
    gDIO = 0;
    gWhere = 0;
    gChosenHIX = 0;
    gChosenHIX2 = 0;
    ChosenIsRange = 0;
    ChosenIsGroup = 0;
    gProgressType = 0;
    FullRedraw = 0;
    ScrollToItem = -1;
}
