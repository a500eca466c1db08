// print/dimmer_pages.h: the Dimmer Information paperwork (kind 21) of control
// system gSysNum: its dimmer ranges as a table over as many pages as they
// need, then a page of its DMX universes.
#pragma once
#include <cstdint>

namespace Print2 {

// The next dimmer page of gSysNum from gPwork's PrintSteps row; done at once,
// with no page, when the system has no ranges.
void PrintDimmerPage();
// Draws one dimmer page from range first (0 counts as 1), numbered page, and
// returns the last range drawn: at least one, and the system's note under
// the table when the page ends with the last range.
int16_t FNPrintTheDimmers(int16_t first, int16_t page);
// The universes page of gSysNum when one of its universes has a first
// dimmer; the step is done either way.
void PrintUnivPage();
// Draws the universes page: "System: " and the letter, then universes 1 to 10.
void PrintTheUniv();

}  // namespace Print2
