// state/main_window_state.cpp: the main window's mouse and commit state at start.
#include "state/main_window_state.h"

int16_t LastMouseX;
int16_t LastMouseY;
int16_t MouseX;
int16_t MouseY;
int16_t PressX;
int16_t PressY;
int16_t HoverRow;
int16_t HoverCol;
int16_t HoverCat;
int16_t OnFlagStripe;
int16_t EditOneRow;
int16_t AnchorCat;
int16_t DoubleClickCat;
int16_t ClickHandled;

void ResetMainWindowState() {
    LastMouseX = LastMouseY = MouseX = MouseY = 0;
    PressX = PressY = 0;
    HoverRow = HoverCol = HoverCat = -1;
    OnFlagStripe = 0;
    EditOneRow = 0;
    AnchorCat = -1;
    DoubleClickCat = -1;
    ClickHandled = 0;
}
