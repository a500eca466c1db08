// print/column_headers.h: the column-header band (slot 19) and the title
// line that opens a block of rows (slot 20), each with its measuring twin.
// Each takes the y its block begins at and returns the y below it.
#pragma once
#include <cstdint>
#include <string_view>

namespace PrePrint {

// Measures the band of column headers from x, width wide; clears slot 19's
// record so that the drawing records the first band it draws.
int16_t FNPreColumnHeaders(int16_t y, int16_t x, int16_t width);
// Measures the boxed title one body line below y.
int16_t FNPreTitleName(std::string_view text, int16_t y, int16_t x);

}  // namespace PrePrint

namespace Print {

// Draws a header in each category column of gPwork's sequence (its long,
// medium or short name, the first that fits), the vertical lines through the
// band and slot 19's box.
int16_t FNPrintColumnHeaders(int16_t y, int16_t x, int16_t width);
// Draws the title centred in slot 20's box, one body line below y.
int16_t FNPrintTitleName(std::string_view text, int16_t y, int16_t x);

}  // namespace Print
