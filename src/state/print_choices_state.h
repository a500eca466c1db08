// state/print_choices_state.h: what the custom-drawn windows of the print
// road keep between their events: the last mouse point and the category last
// chosen in a category pop-up.
#pragma once
#include <cstdint>

// The last mouse point on the custom-drawn window being handled, whole twips.
extern int16_t gMouseX;
extern int16_t gMouseY;
// The category 0..20 last chosen in a category pop-up (the Limits window's
// and the flag condition's share it).
extern int16_t PopupCategory;

void ResetPrintChoicesState();
