// state/print_choices_state.h: what the custom-drawn windows of the print
// road keep between their events: the last mouse point, the category last
// chosen in a category pop-up and the drags of the Cheat Sheet Setup and
// the 2-Column Focus Charts Setup.
#pragma once
#include <cstdint>

// The last mouse point on the custom-drawn window being handled, whole twips.
extern int16_t gMouseX;
extern int16_t gMouseY;
// The category 0..20 last chosen in a category pop-up (the Limits window's
// and the flag condition's share it).
extern int16_t PopupCategory;

// The Cheat Sheet Setup's lists: 1 the included categories, 2 the others.
// A drag from a row of one list to a row of either (its outline is DragRect)
// and the last mouse point it moved to; the list under the mouse (0 none) and
// that row's rectangle as the last hit test found them.
struct CheatDragState {
    bool mouseDown;
    int16_t fromList, fromRow;
    int16_t lastX, lastY;
    int16_t mouseList;
    int16_t rowLeft, rowTop, rowRight, rowBottom;
};
extern CheatDragState CheatDrag;

// The 2-Column Focus Charts Setup's drag. The areas a hit test finds:
constexpr int16_t F2AreaNone = 0, F2AreaLeft = 1, F2AreaRight = 2, F2AreaNoPrint = 3;
// The area under the last hit test and its row's rectangle, twips.
extern int16_t gHitArea;
extern int16_t gHitLeft, gHitTop, gHitRight, gHitBottom;
// -1 while a drag runs (its outline is DragRect) and the last point it moved to.
extern int16_t gDragging;
extern int16_t gDragLastX, gDragLastY;
// The area and hit-test row at the press and at the release.
extern int16_t gPickArea, gPickRow, gDropArea, gDropRow;
// -1 once a release in the setup landed in an area; its OK marks the show
// changed and clears it.
extern int16_t FocusChartChanged;

void ResetPrintChoicesState();
