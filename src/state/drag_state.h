// state/drag_state.h: the outline that follows the pointer while something is
// dragged in a custom-drawn window, and what a press on the page view or on
// the worksheet armed; there is one drag at a time.
#pragma once
#include <cstdint>

// Edges in twips of the window dragged on.
struct DragEdges {
    int32_t left, top, right, bottom;
};
extern DragEdges DragRect;
// DragRect as it was at the press.
extern DragEdges DragRectStart;
// The area in which a list entry's outline follows the pointer: the list and
// one row pitch above and below it, where the list scrolls.
extern DragEdges DragBounds;

// What a press on the main window armed: 0 nothing, 5 a block or column of
// the page view.
extern int16_t DragState;
// Layout slot of the block armed on the page view, -1 none.
extern int16_t DragSlot;

// A page-view drag's pointer positions in whole page twips: at the press,
// the one before the latest, the latest.
struct DragPoint {
    int16_t x, y;
};
extern DragPoint DragPress, DragLast, DragNow;

// The dragged column's place in the kind's column sequence and its column code.
extern int16_t DragColumn, DragColumnItem;
// The pointer showed the column-adjust shape when the button went down: the
// column drag sizes instead of moving.
extern bool ColumnSizing;
// The trash icon is shown inverted.
extern bool TrashLit;

// What a press on the worksheet armed (MouseAction): nothing, a column
// header, a row handle.
enum WorksheetMouseAction : int16_t {
    NoMouseAction = 0,
    HeaderPressed = 1,
    RowHandlePressed = 2,
};
extern int16_t MouseAction;
// The pressed screen column and its category.
extern int16_t DragCol, DragCat;
// The pointer of a worksheet or List Maintenance drag in window twips: the
// latest, and the one before.
extern int16_t DragX, DragY, DragLastX, DragLastY;
// -1 while a worksheet or List Maintenance drag follows the mouse, until the
// button comes up.
extern int16_t DragActive;
// The worksheet drag shows DragRect (a Shift press on a row handle shows none).
extern bool DragOutlined;

// No outline, nothing armed.
void ResetDragState();
