// model/row_lists.h: the row lists of the current find, the per-row selection
// masks, the sort definitions and the shared work arrays.
#pragma once
#include <cstdint>

#include "platform/checked_array.h"

// Item number on each row: list 1 the rows of the current find (worksheet and
// printing), list 0 a second list (focus charts, reports, dimmer assigning).
extern pf::Arr2<int16_t, 0, 1, 0, 7000> RowList;
// Last row in use of list 1; -1 = none.
extern int16_t gNF;
// Per worksheet row, bit 2^c set = the cell of category c is selected.
extern pf::Arr<int32_t, 0, 5000> gSel;
// 33 sort definitions: entry 0 the number of keys, entries 1..n the categories.
extern pf::Arr2<int16_t, 0, 32, 0, 21> SortOrders;
// Work arrays shared by many commands in turn; no lasting meaning.
extern pf::Arr<int16_t, 0, 7000> ScratchList;
extern pf::Arr<int32_t, 0, 7000> ScratchLongs;
extern pf::Arr2<int16_t, 0, 7000, 0, 5> ScratchTable;

// Sort definitions with a fixed use.
constexpr int SortDefDimmerAssign = 20;
constexpr int SortDefCompact = 30;
constexpr int SortDefScratch = 31;

// Row lists, selection, work arrays and sort definitions back at their start
// values, with the tables kept beside them: printout limits, progress state,
// missing fonts and worksheet state, print steps, paperwork titles and header
// overrides, frame sizes, title lines and notes, report state, redraw requests.
void ResetWorkTables();
