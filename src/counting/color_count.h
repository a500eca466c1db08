// counting/color_count.h: the color count in color frames: per marked color
// of the counting list, the frames its units take per frame size (or per
// instrument type without one) and its total, on the report's destination.
#pragma once
#include <cstdint>

namespace MainCode {

// Writes the report of counting-list positions position to lastPosition over
// ScratchList rows firstRow to lastRow into the open report, and stores the
// next page number in PrintSteps(23, 7); returns lastPosition + 1. Asks the
// frames per circuit of a type that has none yet.
int16_t FNCountColorRegular(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow);

}  // namespace MainCode

namespace MainCode1 {

// One step of the color count from PrintSteps row 23: the whole report, on
// the printer while printing; the done flag set once it is written, when
// there are no items, or after a cancel.
void CountColorRoutine();

}  // namespace MainCode1
