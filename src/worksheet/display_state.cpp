// worksheet/display_state.cpp: the main window's mode and view at start.
#include "worksheet/display_state.h"

pf::Form* DisplayWndForm = nullptr;
int16_t gWorkMode = 0;
int16_t gCid = 0;
int16_t gChosen = 0;
int16_t gCsc = 0;
int16_t gIT = 23;
int16_t gDIO = 0;
int16_t gWhere = 0;
int16_t gChosenHIX = 0;
int16_t gChosenHIX2 = 0;
int16_t ChosenIsRange = 0;
int16_t ChosenIsGroup = 0;
int16_t gProgressType = 0;

void ResetDisplayState() {
    DisplayWndForm = nullptr;
    gWorkMode = 0;
    gCid = 0;
    gChosen = 0;
    gCsc = 0;
    gIT = 23;
    gDIO = 0;
    gWhere = 0;
    gChosenHIX = 0;
    gChosenHIX2 = 0;
    ChosenIsRange = 0;
    ChosenIsGroup = 0;
    gProgressType = 0;
}
