// print/focus2_setup.h: the pairs of positions of the two-column focus
// charts: the default pairs, the 2-Column Focus Charts Setup's working copy
// (RowList list 0 the left column, list 1 the right one, ScratchList the
// positions that do not print), its drawing, hit test and the moves a drag
// makes.
#pragma once
#include <cstdint>

// The areas on the setup window, twips; all from F2AreasTop to F2AreasBottom.
constexpr int16_t F2AreasTop = 1155, F2AreasBottom = 3180;
constexpr int16_t F2LeftLeft = 75, F2LeftRight = 2220;
constexpr int16_t F2RightLeft = 2310, F2RightRight = 4455;
constexpr int16_t F2NoPrintLeft = 4815, F2NoPrintRight = 6960;

namespace PrePrint {

// Builds the default pairs when FocusChartSetup is empty (every position an
// item uses, in display order, each with "(none)"; (1, 0) stays 0, so the
// columns are fitted to the whole print width) and loads the working copy.
// Removes no phrase.
void F2Init();

}  // namespace PrePrint

namespace PrintChoices {

// ScratchList: the positions in neither column of the saved table, in the
// Position list's display order; (0) the count.
void F2NoPrintBuild();
// The same from the working copy, then the Do Not Print area drawn.
void F2NoPrintRefresh();
// Draws both columns from the working copy and the scroll bar's value.
void F2Refresh();
// Hit test at gMouseX, gMouseY: sets gHitArea and the row's rectangle and
// gives the row (1 up, counted from the scroll bar's value), 0 for none. At
// a press (mode -1) a row past an area's entries gives 0 and a right row
// reading "(none)" or "(wrap end around)" gives minus its row; at a release
// (mode 0) the right column and Do Not Print give any row.
int16_t FNF2MouseFind(int16_t mode);

// The rows an area shows at once, less one (one more is drawn when there are
// enough), and the scroll bars' page step.
int16_t F2RowsVisible();
int16_t F2PageStep();
// The distance between two rows, twips: drawing and hit test share it.
int16_t F2RowPitch();
// What a release does with the entry pressed on: the "(none)" switch, a move
// between or within the areas, or nothing. Right entries past the row count
// are cleared; ScratchList is rebuilt from the working copy.
void F2Drop(int16_t pickArea, int16_t pickRow, int16_t dropArea, int16_t dropRow);
// The "Clear" buttons: every left position to Do Not Print, or every right
// entry to "(none)". ScratchList is rebuilt.
void F2ClearLeft();
void F2ClearRight();

}  // namespace PrintChoices
