// state/print_choices_state.cpp: the print road's window state and its reset.
#include "state/print_choices_state.h"

int16_t gMouseX;
int16_t gMouseY;
int16_t PopupCategory;
CheatDragState CheatDrag;
int16_t gHitArea;
int16_t gHitLeft, gHitTop, gHitRight, gHitBottom;
int16_t gDragging;
int16_t gDragLastX, gDragLastY;
int16_t gPickArea, gPickRow, gDropArea, gDropRow;
int16_t FocusChartChanged;

void ResetPrintChoicesState() {
    gMouseX = 0;
    gMouseY = 0;
    PopupCategory = 0;
    CheatDrag = CheatDragState{};
    gHitArea = F2AreaNone;
    gHitLeft = gHitTop = gHitRight = gHitBottom = 0;
    gDragging = 0;
    gDragLastX = gDragLastY = 0;
    gPickArea = gPickRow = gDropArea = gDropRow = 0;
    FocusChartChanged = 0;
}
