// worksheet/worksheet_redraw.h: what the next worksheet painting is asked to do.
#pragma once
#include <cstdint>

// -1 asks the worksheet for a full redraw; the painting clears it.
extern int16_t FullRedraw;
// The item whose row the next full redraw brings to the top; -1 none.
extern int16_t ScrollToItem;

void ResetWorksheetRedraw();
