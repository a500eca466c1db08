// print/special_pages.h: what the special pages (page index, footnotes,
// dimmer information, DMX universes) share: their page head and heading, and
// the printer page each one starts and leaves.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

class ErrorTrap;

namespace Print2 {

// The short header with the page number (none for 0) from gPrintT, gapPixels
// down to the long header, 3 pixels, and a line across the print area;
// returns the line's y.
int16_t FNSpecialPageHead(int16_t page, int16_t gapPixels);
// The heading left-aligned in the column-header font in a box from y as high
// as that slot's line and 2 pixels, kept as slot 19's drawn rectangle;
// returns the box's bottom.
int16_t FNSpecialPageHeading(std::string_view heading, int16_t y);
// While a job prints: drawing goes to the printer, on a new page when the
// last one holds output, and the page counts as started.
void StartSpecialPage();
// One page of a special page per call, from PrintSteps' next entry of gPwork
// (column 2) on, drawn by drawPage(first, page), which returns the last entry
// it drew. The kind is done once the last entry is drawn (lastOfAll for the
// next run); a page that does not end the run is ejected, the last page stays
// started. The page view draws the first page only. Its statements run in
// the caller's trap, numbered from 10.
void PrintSpecialPageStep(ErrorTrap& trap, int16_t last, int16_t lastOfAll,
                          const std::function<int16_t(int16_t first, int16_t page)>& drawPage);

}  // namespace Print2
