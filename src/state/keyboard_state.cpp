// state/keyboard_state.cpp: the main window's key state at start.
#include "state/keyboard_state.h"

int16_t CellMode;
int16_t LastClickCat;
int16_t AnchorRow;
int16_t AnchorCol;
bool EditLineTyped;

void ResetKeyboardState() {
    CellMode = -1;
    LastClickCat = 0;
    AnchorRow = -1;
    AnchorCol = -1;
    EditLineTyped = false;
}
