// dimmers/dim_details.h: finding a dimmer's own entry in the per-dimmer table.
#pragma once
#include <cstdint>

namespace Utilities {

// The DimmerDetails slot (1 to 5000) of the stored dimmer value (number x 10,
// negative non-dim) in the system (outside 0 to 5 read as 0); -1 when its
// range has no entry for it. A value with a letter never has an entry.
int16_t FNLocateDimDetail(int16_t value, int16_t system);

}  // namespace Utilities
