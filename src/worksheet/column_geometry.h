// worksheet/column_geometry.h: the left edge and width of every worksheet
// column of the current sort order.
#pragma once
#include <cstdint>

// Between two worksheet columns, and the least width of the mark column.
constexpr int GapPixels = 5;
constexpr int LeastMarkPixels = 16;

namespace Display {

// Lays out the shown columns of sort order gDIO across the main window's body
// in the worksheet font: numeric and code columns at the width of their
// largest text, text columns sharing the rest of BodyRight in proportion to
// their natural widths. Fills WorkColLeft and WorkColWidth; a hidden column
// gets left edge 0 and keeps its width.
void DisFig();
// The largest magnitude of the category's stored values over the listed rows;
// 100 when no row is listed.
int16_t FNFindHighUsed(int16_t category);

}  // namespace Display
