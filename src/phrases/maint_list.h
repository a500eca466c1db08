// phrases/maint_list.h: the List Maintenance window's table of one phrase
// list: its rows and columns, the selected rows inverted in the edited
// column, the kind pictures, and the scroll bar's range.
#pragma once
#include <cstdint>

namespace Lists {

// The list area of the window, twips of its inside.
constexpr int MaintListLeft = 150, MaintListTop = 960, MaintListRight = 8160, MaintListBottom = 5235;
// Where the names start (after the kind pictures), and the columns beyond
// them: a note, or a default wattage up to WattsRight and the stock after it.
constexpr int MaintNameLeft = 420, MaintDetailLeft = 4350, MaintWattsRight = 6262;

// The window font's line height, and the row pitch: that height plus 2
// pixels, twips.
int MaintRowHeight();
int MaintRowPitch();
// Whole rows the list area shows, and the scroll bar's page of rows.
int MaintVisibleRows();
int MaintPageRows();
// The scroll bar's value as the table uses it: the row count above the first
// row shown, 0 when it lies outside the list.
int MaintFirstRowOffset(int list);

// Draws the table of the list on the window, its selected rows inverted; a
// negative list only clears the area. May bring MaintEditColumn back into
// the list's columns.
void ShowMaintList(int16_t list);
// Inverts the selected rows shown across the edited column: twice restores
// the picture.
void DoMaintListInverts(int16_t list);
// Paints the kind pictures of the Instrument Type rows shown, nothing else.
void ShowKindsOnly();
// The scroll bar's range for the list, its value back to the first row.
void SetMaintListScroll(int16_t list);

}  // namespace Lists
