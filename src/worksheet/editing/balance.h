// worksheet/editing/balance.h: Balance: the listed units copied again with
// the unit numbers running on from the highest listed, mirrored (last row
// first, once) or repeated (first row first, a number of passes).
#pragma once
#include <cstdint>

namespace Adding {

// mirror not 0: Mirror, else `repeat` passes; flip -1 flips the copies'
// Purpose; allItems -1 copies every listed row, else only the fully
// selected ones. Stops at a number above 250, a letter beyond Z or the item
// limit, keeping the copies made. The rows are not found again.
void Balance(int16_t mirror, int16_t flip, int16_t allItems, int16_t repeat);

}  // namespace Adding
