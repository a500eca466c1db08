// draw/pictures.h: the graphic blocks of a page layout and the program's
// numbered bitmaps, drawn at their natural size.
#pragma once
#include <cstdint>

namespace pf {
class Surface;
}

namespace QW1 {

// Draws the picture of graphic block slot (13 the kind's body picture, any
// other the shared header picture) at (x, y) plus the block's offsets, on the
// printer or OutputForm. Returns the picture's bottom edge, or the block's top
// when the block is off or its file is missing. With remember the drawn
// rectangle goes to attributes 17 to 20 of the slot (only for a block that is on).
int16_t FNDrawPict(int16_t slot, int16_t y, int16_t x, bool remember);
// Draws the numbered bitmap with its top-left corner at (left, top), on the
// printer or the window.
void DrawPicture(pf::Surface& window, int number, int16_t top, int16_t left);

}  // namespace QW1
