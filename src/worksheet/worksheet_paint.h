// worksheet/worksheet_paint.h: painting the worksheet on the main window.
#pragma once

namespace Display {

// Paints the worksheet in worksheet mode: the rule above the body, the
// column titles, the rows of the current find from TopRow (the vertical
// scroll bar's value), the lines, the padlock, the limit badge, the warning
// and the row count. FullRedraw seeks ScrollToItem's row for the top and,
// with RefigureColumns, lays the columns out and draws every row; otherwise
// a top row one step from the last painting's moves the drawn rows and draws
// only the row that came into view. Keeps VisibleRows, RowsTop, RowsBottom,
// the hot rectangles and the scroll bar's range, and clears both requests.
void DisplayRefresh();

}  // namespace Display
