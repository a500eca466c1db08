// worksheet/editing/adding_rows.h: the rows of the Adding Units window: showing and
// saving the ten fields, moving the focus row, clearing, moving a row, the
// View's row, and filling the rows from an item.
#pragma once
#include <cstdint>
#include <string>

namespace Adding {

// The row's text, trimmed.
std::string AddingRowText(int row);
// Stores the text as the row's text: control characters made blanks, cut or
// padded to 80 characters.
void SetAddingRowText(int row, std::string_view text);

// Labels of the shown rows from their categories; with row -1 every field's
// text too (and a focus row out of sight becomes the first row shown), else
// only the field that shows that row.
void SetAddingFields(int16_t row);
// The shown fields into their rows, and the Multiplier (1 when not a number of
// at least 1, the box then showing "1").
void SaveAddingFields();
// "List..." enabled for a focus row of a list category whose list has names;
// gSC set to that list.
void AddingQuickSet();
// The focus one row down (Plus) or up (Minus), scrolling by one row when it
// leaves the shown rows; the field gets the focus with its text selected.
void AddingPlus();
void AddingMinus();
// A field clicked or focused: the focus row becomes the row it shows.
void AddFieldClicked(int16_t field);
// Empties the rows from the focus row down to the last.
void ClearAddingRows();
// The field 0..9 whose row rectangle holds the point (twips of the window's
// inside), or -1.
int16_t FNAddingMouseFind(int x, int y);
// Moves row source to the place of row target; the rows between shift by one.
void MoveAddingRow(int source, int target);
// The category of the worksheet's View, or -1.
int16_t FNCurrentCat();
// The row of the View's category, or -1 (Mark's Views have none).
int16_t FNWorkingHere();
// Every row takes the item's text in its category (a negative item: nothing).
void DoSnapshot(int16_t item);

}  // namespace Adding
