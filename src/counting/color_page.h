// counting/color_page.h: the Color Frames page appended to a color count's
// report: per instrument type its frame label, cut size, frames per circuit
// and frames per sheet, on the report's destination.
#pragma once
#include <cstdint>

namespace Print2 {

// Appends the page (over as many printed pages as it takes) to the open
// report and leaves the report open, drawing routed to the screen. Keeps the
// frames per sheet of every type whose frame label has two dimensions. The
// page is written whole even when the count before it was cancelled.
void PrintColorPage();
// Draws the page's column header on the printer from y down; returns the y
// below it.
int16_t FNPrintColorHeader(int16_t y);

}  // namespace Print2
