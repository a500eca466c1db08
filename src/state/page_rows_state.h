// state/page_rows_state.h: the row table that carries one printed row from
// figuring to measuring and drawing, the bottoms the rows of a page reach,
// and the focus charts' repeated-unit flags.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"

// The text figured for each column position of the row figured last (position
// 0 unused); the print engine empties it at each page and group start, so a
// text equal to the one above can be left out or dittoed.
extern pf::Arr<std::string, 0, 50> RowCellText;
// How each category column's cell of the row figured last prints, per kind.
constexpr int16_t CellNone = 0;
constexpr int16_t CellFull = -1;
constexpr int16_t CellDitto = 2;
extern pf::Arr2<int16_t, 0, 23, 0, 50> CellPrintMode;
// The lowest cell bottom (largest y, twips) the rows of a page reached since
// the print engine last set it: of all cells, and of the major column's cells.
// (The worksheet's own BodyBottom is the edge of its body on the window.)
extern int16_t PageBodyBottom;
extern int16_t PageMajorBottom;
// Per item: -1 on a unit a focus-chart list keeps while dropping later items
// with the same unit number (the chart writes "..." after its unit number).
extern pf::Arr<int16_t, 0, 5000> UnitRepeatFlag;

void ResetPageRows();
