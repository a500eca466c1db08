// worksheet/scrolling.h: moving the drawn worksheet rows on the main window.
#pragma once
#include <cstdint>

namespace Scrolling {

// Moves the pixels of the rows' rectangle (BodyLeft, RowsTop)-(BodyRight,
// RowsBottom) by dx, dy twips, clipped to it; what the move uncovers is left
// for the caller to draw.
void ScrollWorksheet(int16_t dx, int16_t dy);

}  // namespace Scrolling
