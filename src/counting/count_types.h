// counting/count_types.h: the instrument type count: units per type and
// wattage, plainly or under a heading per hanging position, with the lights
// and other totals, or set against each type's stock, on the report's
// destination.
#pragma once
#include <cstdint>
#include <string>

namespace Count {

// Writes the whole report into the open report: the items in the order of
// ScratchList 0 to gTN - 1, the types marked in ListMarks and not slot 0.
// stockMode -1 writes the stock layout (stock, in use, remaining, more
// needed) instead of the wattage lines and totals. The report stays open.
void CountTypesRegular(int16_t stockMode);
// The Reports window's field of an instrument type name, in characters: the
// longest trimmed name of the Instrument Type list, at least 15, and 3 more.
int WindowTypeChars();

}  // namespace Count

namespace Count2 {

// Writes one line of the stock layout on gReportWhere and returns the new y
// (twips, the printer's; unchanged elsewhere). The widths are twips on the
// printer and characters in the window; numbers of 0 are left empty.
int16_t FNShowStockResults(int16_t left, const std::string& name, int16_t stock, int16_t inUse, int16_t remaining,
                           int16_t moreNeeded, int16_t typeWidth, int16_t stockWidth, int16_t inUseWidth,
                           int16_t remainingWidth, int16_t moreWidth, int16_t y);

}  // namespace Count2
