// worksheet/color_flags.h: the six color flags: whether an item meets one,
// the text that describes a flag, and the mouse-over texts that use them.
#pragma once
#include <cstdint>
#include <string>

namespace Display {

// -1 when the item meets the flag (on, of the item's instrument kind or any
// kind, and its relation holds), else 0; a flag or item out of range is
// reported and counts as not met.
int16_t FNColorFlag(int16_t item, int16_t flag);
// "<medium name> is|is not|contains|does not contain <"text"|[nothing]>";
// "" for a flag outside 1 to 6.
std::string FNMakeFlagStr(int16_t flag);
// The main window's mouse-over text at the last mouse position: on a row's
// flag strip the description of the first flag its item meets, elsewhere on
// a row the full text of the cell under the mouse, "" off the rows. The row
// found becomes HoverRow, the row the cell editing reads.
std::string FNMagicBoxStr();
// The main window's mouse-over label shows FNMagicBoxStr.
void ShowHoverText();
// Works FlagValue out again for flags whose relation is "is" or "is not", by
// looking the text up only: no name is added to a phrase list and no warning
// is shown; a name the open show lacks gives a value no item holds.
void FigureFlagValues();

}  // namespace Display

namespace Display4 {

// FNMakeFlagStr for a flag given as a general number; "" unless 0 < flag < 7.
std::string FNMakeFlagTextStr(double flag);
// The Choosing Flags window's mouse-over text at the mouse position (twips):
// the description of the flag whose color box lies under it, "" off the boxes.
std::string FNMagicFlagStr(double x, double y);

}  // namespace Display4
