// print/kind_routines.h: routines that particular paperwork kinds need: the
// Current Worksheet's columns, the ganging note under a row, the cheat
// sheet's block sort and the row lists of the two-column focus charts.
#pragma once
#include <cstdint>
#include <string>

namespace Print2 {

// Ganging modes of slot 18 (attribute 0).
enum GangingMode : int16_t { GangNone = 0, GangChannel = 1, GangDimmer = 2, GangCircuitNum = 3, GangCircuitName = 4 };

// Gives the Current Worksheet (kind 0) the screen columns of the worksheet's
// sort order, in screen order, as a whole printout with widths computed anew.
void SetupCWorkPrint();
// "Ganged by Chan w/ Pipe 1-3-4 Pipe 2-7": the positions and unit numbers of
// the other items that share the item's channel, dimmer or circuit, fitted to
// the width with "..."; "" when none does.
std::string FNGangedWithStr(int16_t item, int16_t mode, int16_t width);
// Sorts rows first..last of RowList list 1 by the category (1 to 20), keeping
// the order of equal keys.
void CheatBlockSort(int16_t first, int16_t last, int16_t category);
// Lists in RowList list (0 or 1) the items whose category has the value, in
// Position order, one row per unit number; a unit kept while later items of
// its number were dropped gets its UnitRepeatFlag. Sets gNF to the last row
// and ends the list with -1.
void F2FindemAndSort(int16_t category, int16_t value, int16_t list);
// Splits list 1 for a wrapped chart: the first half (the larger one) stays,
// the rest goes to list 0 from the last unit backwards; gNF the left's last row.
void F2WrapTail();

}  // namespace Print2
