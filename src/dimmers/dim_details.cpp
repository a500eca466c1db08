// dimmers/dim_details.cpp: a dimmer's entry, found through its range's run of slots.
#include "dimmers/dim_details.h"

#include "core/error_trap.h"
#include "model/dimmer_storage.h"
#include "state/dimmer_tables.h"

namespace Utilities {

int16_t FNLocateDimDetail(int16_t value, int16_t system) {
    ErrorTrap trap("FNLocateDimDetail", "Utilities");
    int16_t result = -1;
    trap(1, [&] {
        if (system < 0 || system >= SystemCount) system = 0;
        const int16_t range = QW2::FNFindDimRange(value, system);
        if (range <= 0) return;
        const int first = DimmerRanges(system)(range, RangeFirstSlot);
        const int last = DimmerRanges(system)(range, RangeLastSlot);
        if (first <= 0 || last <= 0) return;
        // A value with a letter is not a whole dimmer number and matches no entry.
        const float number = static_cast<float>(value) / 10.0f;
        for (int slot = first; slot <= last; ++slot) {
            if (static_cast<float>(DimmerDetails(slot, DetailNumber)) == number) {
                result = static_cast<int16_t>(slot);
                return;
            }
        }
    });
    return result;
}

}  // namespace Utilities
