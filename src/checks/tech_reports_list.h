// checks/tech_reports_list.h: the list of technical reports drawn on the
// Technical Reports window, and its hit test. The ticks are ScratchList 1 to
// 12 (-1 ticked) while the window is open.
#pragma once
#include <cstdint>

namespace Report1 {

// Draws the rows from the scroll bar's first one in the window's font slot,
// each with its check cell, and sets the count line.
void TechRefresh();
// The report (1 to 12) under the last press (MouseY and the scroll bar), or -1.
int16_t FNTechCheckRow();

}  // namespace Report1
