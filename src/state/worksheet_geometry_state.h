// state/worksheet_geometry_state.h: the worksheet body's edges on the main
// window, the columns' left edges and widths per sort order, and the requests
// that make the next painting lay the columns out again.
#pragma once
#include <cstdint>

#include "platform/runtime/checked_array.h"

// The worksheet body on the main window, twips.
extern int16_t BodyTop;
extern int16_t BodyLeft;
extern int16_t BodyBottom;
extern int16_t BodyRight;
// Sort order 0..19 by category 0..22: each column's left edge (from the left
// of the window's inside) and width, twips.
extern pf::Arr2<int16_t, 0, 19, 0, 22> WorkColLeft;
extern pf::Arr2<int16_t, 0, 19, 0, 22> WorkColWidth;
// The text column the user widened to its list's widest name; 0 for none.
extern int16_t WidenedColumn;
// -1 asks the next painting to lay the columns out again; the painting clears it.
extern int16_t RefigureColumns;

// What the last painting of the worksheet drew: the row at the top of the
// body (the vertical scroll bar's value), the number of rows the body shows,
// and the rows' top and bottom edges, twips.
extern int16_t TopRow;
extern int16_t VisibleRows;
extern int16_t RowsTop;
extern int16_t RowsBottom;
// A rectangle the mouse handling tests, twips; right and bottom lie outside.
struct HotRect {
    int32_t left, top, right, bottom;
};
extern HotRect RowsHotRect;    // the rows' cells
extern HotRect MarkerHotRect;  // the row markers left of the cells
extern HotRect HeaderHotRect;  // the column titles
extern HotRect CornerHotRect;  // left of the titles

// Start values: the body below the toolbar inside the window frame, no widths yet.
void ResetWorksheetGeometry();
