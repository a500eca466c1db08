// dimmers/version2_dimmers.cpp: entries and bad dimmers for a version-2 show.
#include "dimmers/version2_dimmers.h"

#include <algorithm>

#include "core/error_trap.h"
#include "model/dimmer_storage.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"

namespace {

// Marks the dimmer Bad in every range of system A that has entries.
void MarkBad(int16_t dimmer, int ranges) {
    const auto& range = DimmerRanges(SystemA);
    for (int r = 1; r <= ranges; ++r) {
        const int first = range(r, RangeFirstSlot), last = range(r, RangeLastSlot);
        // A range refused its entries for want of room has none to mark.
        if (first <= 0 || last <= 0) continue;
        for (int slot = first; slot <= last; ++slot)
            if (DimmerDetails(slot, DetailNumber) == dimmer) DimmerDetails(slot, DetailStatus) = StatusBad;
    }
}

}  // namespace

namespace DimNotes {

void Dims2to3() {
    ErrorTrap trap("Dims2to3", "DimNotes");
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(2, [] { gSysNum = SystemA; });
    const int ranges = gHD(SystemA);
    if (ranges > 0) {
        trap(3, [&] {
            for (int r = 1; r <= ranges; ++r) {
                CurrentDimRange = int16_t(r);
                QW2::CheckDimStorage();
            }
        });
        trap(4, [] { CurrentDimRange = 1; });
        trap(5, [&] {
            // The file's list has room for 101 numbers, whatever its count says.
            const int last = std::min<int>(BadDimmerLastV2, BadDimmersV2.UBound);
            for (int m = 0; m <= last; ++m)
                if (BadDimmersV2(m) != 0) MarkBad(BadDimmersV2(m), ranges);
        });
    }
    trap(6, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace DimNotes
