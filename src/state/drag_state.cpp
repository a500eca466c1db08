// state/drag_state.cpp: the drag outline and its start value.
#include "state/drag_state.h"

DragEdges DragRect;

void ResetDragState() { DragRect = {0, 0, 0, 0}; }
