// worksheet/view_stepping.h: stepping the View to the neighbouring value,
// name or group, the two arrows that do it, and the Utilities > Limits items.
#pragma once
#include <cstdint>

#include "state/worksheet_geometry_state.h"

namespace DisplayMouseCode {

// The previous and next steps of the View: a number View moves by ten stored
// units, a name View to the neighbouring name of its list, View All to the
// neighbouring group of rows; other Views do not step.
void DisplayLastClicked();
void DisplayNextClicked();

}  // namespace DisplayMouseCode

namespace Display4 {

// Where the worksheet's painting shows the View's previous and next arrows,
// right of the worksheet above its scroll bar, twips of the main window.
HotRect LastBtnRect();
HotRect NextBtnRect();
// A press on either arrow steps the View, following the sort again; false
// when the point lies on neither.
bool StepArrowPress(float x, float y);

}  // namespace Display4

namespace Display3 {

// Moves the current row to the first row of the previous (-1) or next (1)
// group of rows sharing the sort's first key, and scrolls it to the top.
void DisplayNext(int16_t direction);

}  // namespace Display3

namespace Display {

// Utilities > Limits: 0 clears the printout limit and finds the rows again,
// 1..10 makes that limit the active one and opens the Limits window on it.
void ChooseLimit(int index);

}  // namespace Display
