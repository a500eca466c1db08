// draw/drag_rect.h: the drag outline, drawn by inverting the window's pixels
// under it, so that a second call at the same place removes it.
#pragma once
#include <cstdint>

#include "state/drag_state.h"

namespace pf {
class Surface;
}

namespace Lists {

// How often a list scrolls one row while a thing dragged on it is held
// beyond its edge, milliseconds.
constexpr int DragScrollMilliseconds = 50;

// Whether the point lies in the edges: the left and top ones inside, the
// right and bottom ones outside.
bool InsideEdges(const DragEdges& edges, int x, int y);

// Inverts the outline of DragRect on the window; its draw mode and fill
// pattern are as before afterwards.
void DrawDragRect(pf::Surface& window);
// Moves the drawn outline by (dx, dy) twips: erased, moved, drawn again. With
// cornerOnly its top-left corner stays, as a block resized by its tag.
void MoveDragRect(pf::Surface& window, int32_t dx, int32_t dy, bool cornerOnly = false);

}  // namespace Lists
