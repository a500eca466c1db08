// draw/drag_rect.cpp: the drag outline.
#include "draw/drag_rect.h"

#include "core/error_trap.h"
#include "platform/drawing/surface.h"
#include "state/drag_state.h"

namespace Lists {

bool InsideEdges(const DragEdges& edges, int x, int y) {
    return x >= edges.left && x < edges.right && y >= edges.top && y < edges.bottom;
}

void DrawDragRect(pf::Surface& window) {
    ErrorTrap trap("DrawDragRect", "Lists");
    int mode = pf::DrawModeCopyPen, fill = pf::FillSolid;
    trap(1, [&] {
        mode = window.DrawMode();
        fill = window.FillPattern();
    });
    trap(2, [&] {
        window.SetDrawMode(pf::DrawModeInvert);
        window.SetFillPattern(pf::FillTransparent);
    });
    trap(3, [&] { window.DrawBox(DragRect.left, DragRect.top, DragRect.right, DragRect.bottom); });
    trap(4, [&] {
        window.SetDrawMode(mode);
        window.SetFillPattern(fill);
    });
}

void MoveDragRect(pf::Surface& window, int32_t dx, int32_t dy, bool cornerOnly) {
    DrawDragRect(window);
    if (!cornerOnly) {
        DragRect.left += dx;
        DragRect.top += dy;
    }
    DragRect.right += dx;
    DragRect.bottom += dy;
    DrawDragRect(window);
}

}  // namespace Lists
