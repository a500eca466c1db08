// draw/widest_texts.h: how much room the show's values need: the widest or
// average name of a phrase list, a text column's natural width, the highest
// value of a category, and the highest and lowest numbers per control system.
#pragma once
#include <cstdint>

namespace pf {
class Surface;
}

// Modes of QW1::FNMaxWidth below 0 (0 and above: the list's own names, widest).
constexpr int16_t WidthAverageItems = -1;  // the names all items use, average
constexpr int16_t WidthAverageRows = -2;   // the names the listed rows use, average
constexpr int16_t WidthWidestRows = -3;    // the names the listed rows use, widest

namespace QW1 {

// Width in twips of the names of phrase list 0-9 by mode, measured in the
// output's current font; never below 20 output pixels. The list's own names
// carry 15 output pixels of margin.
int16_t FNMaxWidth(pf::Surface& window, int16_t list, int16_t mode);
// Natural width of a text column at screen column 0-22: mode 1 the average
// over all items; else the widest name of the list when the column's category
// is the widened one, the average over the listed rows when not; never below 300.
int16_t FNCatWidthGet(pf::Surface& window, int16_t list, int16_t mode, int16_t widened, int16_t column);
// The highest stored value of category 1-10 (raised to the current system's
// last dimmer range or highest channel), or for 11-20 the slot of the widest
// phrase; 0 without items or for another category.
int16_t FNFindHighest(int16_t category);
// Rebuilds HighNums and LowNums and raises each system's highest channel
// setting to the highest channel its items use.
void CheckHighs();

}  // namespace QW1
