// counting/color_details.h: drawing the Color Frames window: the grid of
// instrument types with their frame details, the key of frame labels, their
// highlighted cells, the pointer over the grid and the repaint requests.
//
// Highlights are inversions: a selection change inverts the old cell away,
// changes the choice and inverts the new one in, so every routine here uses
// exactly the rows and cells the drawing uses.
#pragma once
#include <cstdint>
#include <string>

namespace Lists {

// Columns of the grid (DetailsColumn): 0 to 3 are the TypeDetails rows they
// edit, 6 and 7 the first and second dimension of the type's frame size.
constexpr int16_t DetailsNoColumn = -1;
constexpr int16_t DetailsStockColumn = 0;
constexpr int16_t DetailsLabelColumn = 1;
constexpr int16_t DetailsPerCircuitColumn = 2;
constexpr int16_t DetailsPerSheetColumn = 3;
constexpr int16_t DetailsFirstSizeColumn = 6;
constexpr int16_t DetailsSecondSizeColumn = 7;

// The grid and the key as drawn, twips of the window's inside; rows start a
// little below the top edge.
constexpr int DetailsLeft = 150, DetailsTop = 1080, DetailsRight = 6885, DetailsBottom = 2835;
constexpr int DetailsRowsTop = 1110;
constexpr int KeyLeft = 150, KeyTop = 3315, KeyRight = 6870, KeyBottom = 4110;
constexpr int KeyRowsTop = 3345;
// The key's three cells a row: the first from KeyCellLeft, each KeyCellWidth wide.
constexpr int KeyCellLeft = 180, KeyCellWidth = 2220, KeyColumns = 3;

// The window font's line height, and the pitches: the grid's that height
// plus 2 pixels, the key's plus 1 pixel, twips.
int ColorRowHeight();
int DetailsRowPitch();
int KeyRowPitch();
// Whole rows the grid shows, and its first row: the top scroll bar's value,
// 1 when that lies outside the list.
int DetailsVisibleRows();
int DetailsFirstRow();
// Rows of the key (its area over the pitch, to the nearest), and its first
// label: the bottom scroll bar's value.
int KeyVisibleRows();
int KeyFirstLabel();

// A size text: "7.50\" X 10.00\"", "6.00\" diameter", or "" for no size.
std::string FrameSizeText(int16_t first, int16_t second);

// Draws the grid from the top scroll bar's value, the chosen cell inverted.
// The frames per sheet of each drawn type whose label has a first dimension
// are computed again and kept, without marking the show changed.
void ShowColorDetails();
// Inverts the chosen cell (DetailsRow, DetailsColumn) when its row is shown.
void DoColorInverts();
// Draws the key from the bottom scroll bar's value, the chosen label inverted.
void ShowFramesKey();
// Inverts the chosen label's cell (FramesKeyLabel) when it is shown.
void FramesInverts();
// The window's pointer for the last mouse position and the modifier keys:
// the custom pointer over the editable cells while Ctrl and Shift are held.
void AutoColorCursor();
// Ask for a repaint of the grid or the key.
void ForceTopRefresh();
void ForceBottomRefresh();

}  // namespace Lists
