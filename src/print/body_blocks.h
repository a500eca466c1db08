// print/body_blocks.h: the fixed-text block that follows each unit (slot 15),
// the footnotes block at the page foot and where the rows must stop above it.
#pragma once
#include <cstdint>

namespace PrePrint {

// The bottom of the fixed-text block placed from (x, y): the slot's offsets
// (attributes 12 to 15) bounded to 0.75 inch down, 6 inches across and 2.25
// inches tall, turned the right way round, 1.5 x 0.75 inch when they are 0.
// With record (-1) the block becomes the slot's record of the page.
int16_t FNPreMisc(int16_t slot, int16_t y, int16_t x, int16_t record);

}  // namespace PrePrint

namespace Print2 {

// Draws gPwork's fixed text (or a sample when it has none) in the block and
// returns its bottom, as PrePrint::FNPreMisc measures it.
int16_t FNDrawMisc(int16_t slot, int16_t y, int16_t x, int16_t record);
// The y at which the page's rows must stop: above the footers, and above the
// "NOTES:" block when the page refers to footnotes.
int16_t FNTopOfBottom();

}  // namespace Print2

namespace Print {

// "NOTES:" and each footnote the page refers to, once, in ascending order,
// above the footers; nothing when the page refers to none.
void PrintFootnotes();

}  // namespace Print
