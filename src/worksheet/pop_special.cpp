// worksheet/pop_special.cpp: popping the deferred-action queue.
#include "worksheet/pop_special.h"

#include "core/error_trap.h"
#include "state/show_state.h"

namespace Display3 {

int16_t FNPopSpecial() {
    ErrorTrap trap("FNPopSpecial", "Display3");
    int16_t result = 0;
    trap(1, [&] {
        const int count = SpecialQueue(0);
        if (count <= 0) return;
        result = SpecialQueue(1);
        for (int k = 2; k <= count; ++k) SpecialQueue(k - 1) = SpecialQueue(k);
        SpecialQueue(0) = int16_t(count - 1);
    });
    return result;
}

}  // namespace Display3
