// counting/color_count.h: the color count in color frames: per marked color
// of the counting list, the frames its units take per frame size (or per
// instrument type without one) and its total, on the report's destination;
// plainly or under a heading per hanging position.
#pragma once
#include <cstdint>
#include <string>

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
// As FNCountColorRegular for the Position list's positions position to
// lastPosition (ScratchList sorted by position): each marked color with
// frames among a marked position's units, under the position's heading.
// Returns lastPosition + 1.
int16_t FNCountColorPositions(int16_t position, int16_t lastPosition);

}  // namespace MainCode1

namespace MainCode2 {

// One step of the color count by hanging position, as CountColorRoutine.
void CountColorPosRoutine();

}  // namespace MainCode2

namespace Count {

// The color text of the item as the count reads it: its entry of the list
// saved before the count, trimmed, footnote references broken down.
std::string ItemColorText(int16_t item);
// The color frames per circuit of the instrument type; while it has none the
// user is asked, and the answer is kept and marks the show changed.
int16_t FramesPerCircuit(int16_t type);
// The Reports window's color name field, in characters: the longest trimmed
// name of the counting list, at least 15, and 3 more.
int ColorNameChars();

}  // namespace Count
