// state/print_choices_state.h: what the custom-drawn windows of the print
// road keep between their events: the last mouse point, the category last
// chosen in a category pop-up and the Cheat Sheet Setup's drag.
#pragma once
#include <cstdint>

// The last mouse point on the custom-drawn window being handled, whole twips.
extern int16_t gMouseX;
extern int16_t gMouseY;
// The category 0..20 last chosen in a category pop-up (the Limits window's
// and the flag condition's share it).
extern int16_t PopupCategory;

// The Cheat Sheet Setup's lists: 1 the included categories, 2 the others.
// A drag from a row of one list to a row of either, its outline in twips and
// the last mouse point it moved to; the list under the mouse (0 none) and
// that row's rectangle as the last hit test found them.
struct CheatDragState {
    bool mouseDown;
    int16_t fromList, fromRow;
    int16_t left, top, right, bottom;
    int16_t lastX, lastY;
    int16_t mouseList;
    int16_t rowLeft, rowTop, rowRight, rowBottom;
};
extern CheatDragState CheatDrag;

void ResetPrintChoicesState();
