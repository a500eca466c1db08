// worksheet/raise_lower.h: stepping the number in the edit line up or down by
// one unit of the current column (Edit > Raise#, Lower#, Ctrl+Up, Ctrl+Down).
#pragma once
#include <cstdint>
#include <string>

namespace Display2 {

// a + b, or limit when that is greater; a - b, or limit when that is smaller.
// Formed without 16-bit overflow.
int16_t FNPlus2Limit(int16_t a, int16_t b, int16_t limit);
int16_t FNMinus2Limit(int16_t a, int16_t b, int16_t limit);

// Steps text, a value of the current column gCid, one unit up (direction 1)
// or down (-1) by the column's interpretation, trimmed; returns the category
// to commit into, which LastClickCat becomes. A column without a number
// beeps and returns 0; a text that is no valid value (its warning shown)
// returns 0 and stays as it was. On 0 LastClickCat keeps its earlier value.
int16_t FNStepText(std::string& text, int16_t direction);
// The edit line's text stepped up or down as above and put back.
int16_t FNRaiseNumber();
int16_t FNLowerNumber();
// Edit > Raise# (1) and Lower# (-1): the edit line stepped and, unless that
// was refused, written into the selected cells after an undo copy. The
// cursor and the held text stay.
void RaiseLowerItem(int16_t direction);

}  // namespace Display2
