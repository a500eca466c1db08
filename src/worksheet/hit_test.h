// worksheet/hit_test.h: what lies under the mouse on the worksheet: the row,
// the screen column with its category, and the color-flag stripe.
#pragma once
#include <cstdint>

namespace Display {

// The listed row under (LastMouseX, LastMouseY), or -1. Copies the position
// into MouseX and MouseY and sets HoverCol and HoverCat (-1 none) and
// OnFlagStripe (-1 on the stripe that ends each row).
int16_t FNBodyFind();
// The row under MouseY by the rows' pitch, or -1 outside the drawn rows.
int16_t FNFindRow();
// The screen column 1..n under MouseX, or 0 left of the first column, right
// of the worksheet or on the External ID column.
int16_t FNColumnFind();

}  // namespace Display
