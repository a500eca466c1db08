// layouts/layout_flags.cpp: the column-width lock and the short-header blocks.
#include "layouts/layout_flags.h"

#include "core/error_trap.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"

namespace Layout2 {

void ToggleLayLock() {
    ErrorTrap trap("ToggleLayLock", "Layout2");
    trap(1, [] {
        int16_t& locked = PageOpts(gPwork, OptWidthsLocked);
        locked = locked == -1 ? 0 : -1;
    });
    trap(2, [] { DocDirty(DocLayouts) = -1; });
}

int16_t FNInHeader(int16_t slot) {
    ErrorTrap trap("FNInHeader", "Layout2");
    int16_t shown = 0;
    trap(1, [&] { shown = PInfo(gPwork, slot, AttrShown) != 0 ? -1 : 0; });
    return shown;
}

int16_t FNAddToHeader(int16_t slot) {
    ErrorTrap trap("FNAddToHeader", "Layout2");
    int16_t added = 0;
    trap(1, [&] {
        PInfo(gPwork, slot, AttrShown) = -1;
        added = -1;
    });
    return added;
}

}  // namespace Layout2
