// counting/count_positions.h: what the counts broken down by hanging position
// share: the marked names of a list, the run of rows of one position in the
// item order, and a position's heading on the text destinations.
#pragma once
#include <cstdint>
#include <string>

namespace Count {

// The trimmed name at display position p of list, and whether it is marked
// for counting in ListMarks.
bool MarkedEntry(int16_t list, int16_t p, std::string& name);
// The first and last row of ScratchList (sorted by position) whose item
// hangs on the Position slot: its first run only; both stay -1 when none does.
void PositionRows(int16_t position, int16_t& firstRow, int16_t& lastRow);
// The position's heading on the Reports window, the clipboard or the report
// file; the printer draws its own.
void PositionHeadingText(const std::string& position);

}  // namespace Count
