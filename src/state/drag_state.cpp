// state/drag_state.cpp: the drag outline and what a page-view press armed.
#include "state/drag_state.h"

DragEdges DragRect;
DragEdges DragRectStart;
DragEdges DragBounds;
int16_t DragState;
int16_t DragSlot;
DragPoint DragPress, DragLast, DragNow;
int16_t DragColumn, DragColumnItem;
bool ColumnSizing;
bool TrashLit;
int16_t MouseAction;
int16_t DragCol, DragCat;
int16_t DragX, DragY, DragLastX, DragLastY;
int16_t DragActive;
bool DragOutlined;

void ResetDragState() {
    DragRect = {0, 0, 0, 0};
    DragRectStart = {0, 0, 0, 0};
    DragBounds = {0, 0, 0, 0};
    DragState = 0;
    DragSlot = -1;
    DragPress = DragLast = DragNow = {0, 0};
    DragColumn = DragColumnItem = 0;
    ColumnSizing = false;
    TrashLit = false;
    MouseAction = NoMouseAction;
    DragCol = DragCat = 0;
    DragX = DragY = DragLastX = DragLastY = 0;
    DragActive = 0;
    DragOutlined = false;
}
