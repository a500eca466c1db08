// counting/color_sheets.h: the color count in gel sheets: per marked single
// color of the counting list, the sheets of it that its units' frames are cut
// from, and the total of all sheets, on the report's destination.
#pragma once
#include <cstdint>

namespace MainCode1 {

// Writes the lines of counting-list positions position to lastPosition over
// ScratchList rows firstRow to lastRow, and after the last position the
// total line, into the open report; adds each color's sheets to
// PrintSteps(23, 12) and stores the next page number in PrintSteps(23, 7).
// Returns lastPosition + 1. Asks the frames per circuit, and the frames per
// sheet of a type whose frame label does not give it, when a type has none.
int16_t FNCountColorSheets(int16_t position, int16_t lastPosition, int16_t firstRow, int16_t lastRow);
// One step of the gel sheet count from PrintSteps row 23, as CountColorRoutine.
void CountSheetsRoutine();

}  // namespace MainCode1
