// print/page_walk.h: the page walk of an ordinary paperwork page, in its
// measuring pass (which rows fit) and its drawing pass. Both passes take
// every y step the same way, so each row lands where it was measured.
#pragma once
#include <cstdint>
#include <string>

namespace MainCode2 {

// The last row of RowList list 1 from first to last that goes on the page:
// a group that does not fit moves whole to the next page unless it began on
// the page's first or second row; then the page ends after its last complete
// unit, or after the last row that fitted.
int16_t FNPrePrintThePage(int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                          int16_t width, int16_t ganging);

}  // namespace MainCode2

namespace MainCode3 {

// Draws the page with rows first to last (the measuring pass's result), its
// footnotes and footers; returns the last row drawn.
int16_t FNPrintThePage(int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                       int16_t width, int16_t ganging);

}  // namespace MainCode3
