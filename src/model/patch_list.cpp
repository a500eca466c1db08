// model/patch_list.cpp: adding to the soft-patch change list.
#include "model/patch_list.h"

#include "core/error_trap.h"
#include "model/numbers.h"
#include "state/show_state.h"

namespace Misc {

void AddToPatchList(int16_t dimmer, int16_t before, int16_t after) {
    ErrorTrap trap("AddToPatchList", "Misc");
    trap(1, [&] {
        if (dimmer < 1) return;
        int16_t& count = ScratchTable(PatchCountRow, PatchCountColumn);
        int row = 0;
        for (int r = 1; r <= count && r <= PatchListCapacity; ++r) {
            if (ScratchTable(r, PatchDimmerColumn) == dimmer) {
                row = r;
                break;
            }
        }
        if (row > 0) {
            // The first channel seen on each side is the one kept.
            if (ScratchTable(row, PatchBeforeColumn) == 0 && before != 0) ScratchTable(row, PatchBeforeColumn) = before;
            if (ScratchTable(row, PatchAfterColumn) == 0 && after != 0) ScratchTable(row, PatchAfterColumn) = after;
            return;
        }
        // A comparison of two full shows can name more dimmers than the table
        // holds: the rest are left out rather than reported mid-comparison.
        if (count >= PatchListCapacity) return;
        qw::BumpCount(count);
        ScratchTable(count, PatchDimmerColumn) = dimmer;
        ScratchTable(count, PatchBeforeColumn) = before;
        ScratchTable(count, PatchAfterColumn) = after;
    });
}

}  // namespace Misc
