// print/header_measuring.h: the measuring pass of the page headers and the
// picture blocks, and the room a box style takes around a block. They place
// what the drawing pass (print/page_headers.h, draw/pictures.h) draws, without
// drawing, and end at the same y.
#pragma once
#include <cstdint>

#include "state/output_state.h"

// The rectangle grown by the room of the box style on the current output:
// 2, 3 or 4 box units a side (a box unit is the printer's whole twips per
// pixel on the printer, 1 on a window), one more at right and bottom for the
// shadow, and the frame box's 2 pixels beyond its outline; other styles none.
TwipsRect GrownByBox(TwipsRect rect, int16_t style);

// The y below a long header that began at top, whose rows end at rowsBottom:
// below the comparison banner's two lines on comparison paperwork, and when
// any line was shown below the box of slot 5's style around the rows (to the
// banner's top). The rectangle that counted, the box or else the banner,
// goes to boxed when given.
int16_t LongHeaderEnd(int16_t top, int16_t rowsBottom, bool anyLine, TwipsRect* boxed);

namespace PrePrint {

// The lowest point of gPwork's short header for the page number: its text
// blocks with their box room, the header graphic and the short-header height.
int16_t FNPreShortHeader(int16_t page, int16_t y);
// The y below the long header that starts at y.
int16_t FNPreLongHeader(int16_t y);
// The bottom of graphic block slot (13 the body graphic, any other the header
// graphic) measured from (x, y) plus its offsets; its top when the block is
// off or has no picture. With store the rectangle goes to attributes 17 to 20.
// A picture reaching beyond 32767 twips is refused with a message, its block
// switched off and its file name cleared.
int16_t FNPreDrawPict(int16_t slot, int16_t y, int16_t x, bool store);
// Grows BoxRect by the room of the box style.
void PreBoxIt(int16_t style);

}  // namespace PrePrint
