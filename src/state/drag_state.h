// state/drag_state.h: the outline that follows the pointer while something is
// dragged in a custom-drawn window; there is one at a time.
#pragma once
#include <cstdint>

// Edges in twips of the window dragged on.
struct DragEdges {
    int32_t left, top, right, bottom;
};
extern DragEdges DragRect;

// No outline.
void ResetDragState();
