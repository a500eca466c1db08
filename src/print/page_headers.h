// print/page_headers.h: the short and long page headers of gPwork's layout,
// drawn on the printer or the output window, and the placing rules that their
// measuring twins (print/header_measuring.h) share with them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "state/output_state.h"

// Where short-header slot 0..4 of gPwork goes for a text this wide: the
// block's stored right edge pulled in to the width for good, then its offsets
// below gPrintT and right of gPrintL, then the hug bits 2, 4, 8 and 16 in
// this order (a later bit wins).
TwipsRect PlaceShortHeaderBlock(int16_t slot, int16_t width);
// Keeps the rectangle as the slot's last placed block (attributes 17 to 20).
void StoreBlockRect(int16_t slot, const TwipsRect& rect);
// True when the two rectangles share an area at least one twip wide and tall;
// rectangles that only touch, and empty ones, do not overlap.
bool RectsOverlap(const TwipsRect& a, const TwipsRect& b);
// Places the show title (slot 0) for a text this wide, narrowing it by 4
// pixels at a time while it overlaps the neighbour and is still wider than the
// limit; the rectangle placed last is kept in the slot.
TwipsRect PlaceShowTitle(int16_t width, const TwipsRect& neighbour, int16_t limit);
// The left and right edges of a long-header line this wide that hugs a side
// (right wins over left); a line that hugs neither keeps its stored edges.
void HugLongHeaderLine(int16_t slot, int32_t width);
// The text of short-header slot 1 to 4 with its sample when empty, in
// capitals when the slot asks; pageText is slot 2's text ("" for no number).
std::string ShortHeaderText(int16_t slot, std::string_view pageText);
// The show title: the title line, else the show's file name, else "Untitled";
// in capitals when slot 0 asks.
std::string ShowTitleText();
// The comparison banner's two lines.
std::string ComparisonBannerText();
// Sets the banner's font (the column headers' made bold) and gives the room
// of its two lines, 2 pixels below the long header's rows.
TwipsRect ComparisonBannerRect(int16_t rowsBottom);

// A row of the long header: the ShowInfo lines and slots of its left and right texts.
struct LongHeaderRow {
    int leftLine, leftSlot, rightLine, rightSlot;
};
inline constexpr LongHeaderRow LongHeaderRows[3] = {{2, 5, 4, 8}, {3, 6, 5, 9}, {6, 7, 7, 10}};
// The row's height: the larger line height of the slots whose texts are not
// empty; 0 when both are.
int16_t LongHeaderRowHeight(const LongHeaderRow& row);

namespace qw {

// Draws the short header of gPwork for the page number (none for 0 or less)
// and returns the larger of y and the lowest point it reached.
int16_t FNPrintShortHeader(int16_t page, int16_t y);
// Draws the long header from y down and returns the y below it.
int16_t FNPrintLongHeader(int16_t y);

}  // namespace qw
