// print/focus_charts.h: the focus charts in two columns (kind 19): the pairs
// of positions of FocusChartSetup printed one pair after the other, two
// positions side by side, one position wrapped over both columns, or one
// position alone in the one-column layout of kind 18.
#pragma once
#include <cstdint>
#include <string>

// The note every focus chart carries.
inline constexpr const char* FocusChartsNote = "Focus Charts include only the first occurrence of each unit number";

namespace MainCode3 {

// The kind's first step: the page index forgotten, the columns fitted to the
// whole print width (a default chart) or to half of it, the default pairs
// built when the show has none; no pair found yet.
void Focus2Init();

}  // namespace MainCode3

namespace MainCode4 {

// The rows of the next pair: left position in RowList list 1, the right one
// (or a wrapped position's second half, last unit first) in list 0, and the
// counters of its first page. With no pair left the kind moves on to its page
// index. The page view shows the first pair wrapped, and the first item's
// position when no item stands at the pair's left one.
void Focus2Find();
// One page of the pair found: two columns, or one page of kind 18 on kind
// 19's counters, so that page numbers run on. After the pair's last page
// the kind goes back to the find step.
void Focus2Print();

}  // namespace MainCode4

namespace MainCode2 {

// One two-column page of kind 19 in hand, on the printer page of its own
// while printing.
void F2PrintingRoutine();
// Draws one two-column page, columns w wide: rows first to last of list 1 in
// the left column and of list 0 in the right one, both from the same row, as
// far as they fit; returns the last row drawn.
int16_t FNF2PrintPage(int16_t w, int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                      int16_t ganging);

}  // namespace MainCode2
