// worksheet/row_list.h: the worksheet's rows: the items that pass the View
// with its chosen value, range, marks, flag or group of names, under the
// active printout limit.
#pragma once
#include <cstdint>

namespace Display {

// The category View gIT selects on; 0 for Marked, Not Marked, Flagged and
// All; -1 for a value that is no View.
int16_t FNCurrentCCat();
// gWhere = FNCurrentCCat(), kept as it was for a value that is no View.
void SetgWhereEtc();
// Parses ChosenText for View gIT into gWhere, gChosenHIX, gChosenHIX2,
// ChosenIsRange, ChosenIsGroup and ChosenShown; names are looked up, never
// added.
void Chosen();
// Lists the items of the View, in item order, in RowList list 1 (gNF the last
// row) and clears every selection mask. It never sorts, scrolls or redraws.
// A name the text View's list lacks asks whether to look for items
// containing the text, once for each choice of View and text.
void Findem();

}  // namespace Display
