// draw/drag_rect.h: the drag outline, drawn by inverting the window's pixels
// under it, so that a second call at the same place removes it.
#pragma once

namespace pf {
class Surface;
}

namespace Lists {

// Inverts the outline of DragRect on the window; its draw mode and fill
// pattern are as before afterwards.
void DrawDragRect(pf::Surface& window);

}  // namespace Lists
