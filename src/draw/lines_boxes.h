// draw/lines_boxes.h: lines, outlined, filled, erased and inverted rectangles,
// and the ten box styles of a layout block. Rectangles come as top, left,
// bottom, right and points as x, y, all in twips.
#pragma once
#include <cstdint>

namespace pf {
class Surface;
}

namespace QW2 {

// A line (box false), a box outlined with the pen and filled as the fill
// pattern says (box true, fill false), or a box filled with the pen colour.
void DrawLine(pf::Surface& window, int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool box, bool fill);
// A black outline; the colours and fill are put back afterwards.
void FrameRect(pf::Surface& window, int16_t top, int16_t left, int16_t bottom, int16_t right);
// Paints the rectangle white on a window (nothing on the printer) and leaves
// the pen black, the fill white and solid.
void EraseRect(pf::Surface& window, int16_t top, int16_t left, int16_t bottom, int16_t right);
// Inverts the screen pixels of the rectangle; twice restores them. No trap of its own.
void InvertArea(pf::Surface& window, int16_t top, int16_t left, int16_t bottom, int16_t right);
// Moves each edge n output pixels inward; a negative n enlarges.
void InsetRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t n);
// A custom-drawn list's area: erased, and framed two pixels outside it.
void ListArea(pf::Surface& window, int16_t top, int16_t left, int16_t bottom, int16_t right);

}  // namespace QW2

namespace QW1 {

// Box styles 0 to 9 of a layout block.
enum BoxStyle : int16_t {
    BoxNone = 0,
    BoxPlain = 1,
    BoxThick = 2,
    BoxShadow = 3,
    BoxFrame = 4,
    BoxTopBottomThin = 5,
    BoxTopBottomThick = 6,
    BoxTopBottomDouble = 7,
    BoxBottomThin = 8,
    BoxBottomDouble = 9
};

// Draws the box style around BoxRect on the printer or OutputForm and grows
// BoxRect by the room the box took; a style outside 0 to 9 draws nothing.
void BoxIt(int16_t style);

}  // namespace QW1
