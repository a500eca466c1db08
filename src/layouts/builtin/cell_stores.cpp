// layouts/builtin/cell_stores.cpp: storing the factory planes cell by cell.
#include "layouts/builtin/cell_stores.h"

#include "platform/runtime/rt.h"
#include "platform/windows/screen_measure.h"
#include "state/layout_tables.h"

namespace Builtin {

// Copies one kind's factory plane into PInfo through StoreEach, swapping in the listed changes
// cell by cell as it goes.
void StorePlane(ErrorTrap& trap, int16_t& line, int kind, const Plane& plane,
                std::initializer_list<CellChange> changes) {
    StoreEach(trap, line, 24 * 21, [&](int i) {
        // Cell 350, for example, is slot 16, attribute 14, since 16 * 21 + 14 = 350.
        const int slot = i / 21;
        const int attr = i % 21;
        int16_t value = plane[slot][attr];
        // The scan doesn't stop at a match, so the last change naming a cell wins.
        for (const CellChange& change : changes) {
            if (change.slot == slot && change.attr == attr) {
                value = change.computed ? change.computed() : change.value;
            }
        }
        PInfo(kind, slot, attr) = value;
    });
}

int16_t EightScreenPixels() { return pf::CInt(8 * pf::ScreenTwipsPerPixelXExact()); }

}  // namespace Builtin
