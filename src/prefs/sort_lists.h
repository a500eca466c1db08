// prefs/sort_lists.h: the Sorting window's two lists of categories, the keys
// of the sort order shown and the others, drawn on the window, hit tested
// and rearranged by dragging.
#pragma once
#include <cstdint>

namespace Sort {

// The lists' rectangles on the window, twips: both from the top to the bottom.
constexpr int16_t SortListsTop = 1515, SortListsBottom = 3435;
constexpr int16_t KeysLeft = 945, KeysRight = 3585;
constexpr int16_t OthersLeft = 4680, OthersRight = 7320;
// The sort order whose every key may be moved, the first too.
constexpr int16_t CustomOrder = 19;

// Fills the lists for sort order gSortBy: its keys, then every other category
// 0 to 20 in ascending order.
void SortInit();
// The other categories' list again from the keys, ascending.
void FillOthers();
// Draws both lists from their scroll bars and sets the bars' ranges.
void SortRefresh();
// The line (1 up) under SortDrag's hit point, with the list under it and the
// line's rectangle in SortDrag; 0 for none. The keys' first line is refused
// but for the Custom order; a line past a list's end is refused when anyLine
// is -1.
int16_t FNSortMouseFind(int16_t anyLine);
// The drop of line fromLine of list fromList on line toLine of list toList:
// into the keys at toLine (counted after the category left its place; 0 or
// past the end appends), to the end of the others. A drop on its own line,
// or from the others into the others, changes nothing: false.
bool DropSortCategory(int16_t fromList, int16_t fromLine, int16_t toList, int16_t toLine);
// The keys into SortOrders row gSortBy (the count and the keys; the entries
// past them stay), the layouts and the settings marked changed.
void StoreSortKeys();
// A line's height in the lists' font, and the lines a list shows at once less one.
int16_t SortLineHeight();
int16_t SortLinesPerPage();

}  // namespace Sort
