// print/blank_forms.h: the blank form of a paperwork kind, one page of its
// headers and ruled empty rows to be filled in by hand.
#pragma once
#include <cstdint>
#include <string>

namespace MainCode3 {

// Draws the blank form of gPwork: every kind but the two-column focus charts
// a grid of empty rows 36 pixels high under its column headers, ruled thin
// (39 pixels a row) or thick (41); the two-column focus charts two columns of
// entries, each an empty unit row over the labels of the kind's list lines.
// The rows go down to the first that would cross the page's foot; the right
// footer reads "---". First row, last row and ganging are not used; the
// result is always 0.
int16_t FNPrintTheBlanks(int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                         int16_t width, int16_t ganging);
// The blank form of gPwork as page 1, on a printer page of its own while a
// print job prints, else in the page view. Reads and moves
// none of the kind's counters.
void PrintBlanksRoutine();

}  // namespace MainCode3
