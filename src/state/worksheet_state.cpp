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
pf::Arr<int16_t, 0, 25> SortCategory;
pf::Arr<int16_t, 0, 25> ViewCategory;

namespace {
constexpr int16_t ViewAll = 23;
constexpr int16_t FactorySortCategory[20] = {12, 1, 2, 11, 13, 14, 15, 16, 5, 6,
                                             7, 8, 9, 10, 17, 18, 19, 20, 0, -1};
constexpr int16_t FactoryViewCategory[24] = {-1, 1,  2,  12, 11, 13, 14, 15, 5,  16, 4,  6,
                                             7,  8,  9,  10, 17, 18, 19, 20, -1, -1, -1, -1};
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
    SortCategory.Fill(-1);
    ViewCategory.Fill(-1);
    for (int k = 0; k <= 19; ++k) SortCategory(k) = FactorySortCategory[k];
    for (int v = 1; v <= 23; ++v) ViewCategory(v) = FactoryViewCategory[v];
}
