// worksheet/cell_selection.h: the selected cells of the worksheet, Edit >
// Select All, and their highlight on the main window. The highlight inverts
// pixels, so drawing it and removing it are the same operation: a caller that
// changes gSel without a full redraw inverts the visible selection before and
// after the change.
#pragma once
#include <cstdint>

namespace Display3 {

// Toggles the cell of the category in the row (row -1: the first row showing
// the item) and inverts it on the window; a row scrolled out of view is left
// alone, and a category that is not a shown column is toggled unseen.
void ToggleSel(int16_t item, int16_t row, int16_t category);
// Clears the masks of rows 0 to gNF; draws nothing.
void ClearAllSel();
// Inverts, in the band from bandTop down bandHeight twips, the cells of the
// shown columns whose category bit is set in the mask.
void InvertRow(int32_t selMask, int16_t bandTop, int16_t bandHeight);
// Inverts every selected cell of every visible row.
void DoAllInverts();
// Writes every visible row's marker: the dot for a whole row, blank otherwise.
void DoAllDots();
// The edit line shows what the selected cells of the column a commit writes
// into (the current column, else the one Enter writes into) hold: their text
// when they all show the same, else nothing. All of it is selected, so
// typing replaces it, and it counts as not typed.
void RefreshEditLine();
// The same unless the user has typed into the edit line since it was last
// refreshed: the worksheet's painting calls it, so that a command that
// changed the selected cells leaves the edit line showing their new text.
void EditLineFollowsCells();

}  // namespace Display3

namespace Display {

// The top of visible row r's cells on the main window, twips; the same place
// the worksheet painting draws the row.
int16_t RowCellTop(int16_t row);
// Edit > Select All: while the main window is the active one and in worksheet
// mode, every row wholly selected and the worksheet drawn again.
void SelectAllCommand();

}  // namespace Display
