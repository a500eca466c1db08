// print/printout_finders.h: what every printout finder shares: the sort
// order, View and major of a kind, the item test of a pass, finding and
// sorting its rows, and the rows of the unused numbers of a range.
#pragma once
#include <cstdint>

// The items a number range takes: every one whose value of the major lies
// in it (the items-without pass asks for 0 to 0), or, on a main pass, only
// those with a value: 0 is no value in every numbered category but System,
// whose 0 is system A.
enum class RangeItems : bool { All, WithValue };

namespace PrintChoices {

// Sort order and View of kinds 0 to 19 (the Worksheet takes the saved
// worksheet's), then the kind's major, gPwork and PworkTitle.
void SetMajor(int16_t kind);
// Fills RowList list 1 (rows 0 to gNF) in item order with the items of the
// pass: those of the control system and limit in hand whose major (gWhere)
// has the marks gChosenHIX, a value from gChosenHIX to gChosenHIX2, or a name
// chosen in GroupChoice.
void PFindem(RangeItems items = RangeItems::All);
// Inserts a row for every whole number of category from gChosenHIX (rounded
// to a whole number first) to high that no row carries; nothing for a
// category whose numbers have no whole step. The walk ends at the rounded
// top, at the last row, and when the row list is full.
void FillInUnused(int16_t category, int16_t high);
// The whole number of the row: a pseudo row -n gives n, an item its value of
// the category rounded down to its whole number (channel 12A gives 120).
int16_t FNGetRootNumber(int16_t row, int16_t category);
// Puts the pseudo row -number at row, moving rows row..gNF down by one;
// gNF is the caller's to raise.
void InsertNumHere(int16_t row, int16_t number);

}  // namespace PrintChoices

namespace MainCode3 {

// SetMajor of gPwork, gWhere its major, the next page the first of a run, and
// the nothing-to-show message due again.
void SetPages();
// PFindem, then the rows sorted by gDIO with their selection cleared, and the
// unused numbers when the kind prints them.
void FindSort(RangeItems items = RangeItems::All);
// The found rows 0 to gNF sorted by gDIO, their selection cleared; nothing
// when none was found.
void SortFoundRows();

}  // namespace MainCode3
