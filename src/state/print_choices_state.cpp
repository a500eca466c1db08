// state/print_choices_state.cpp: the print road's window state and its reset.
#include "state/print_choices_state.h"

int16_t gMouseX;
int16_t gMouseY;
int16_t PopupCategory;
CheatDragState CheatDrag;

void ResetPrintChoicesState() {
    gMouseX = 0;
    gMouseY = 0;
    PopupCategory = 0;
    CheatDrag = CheatDragState{};
}
