// model/special_queue.cpp: posting deferred actions.
#include "model/special_queue.h"
#include "state/show_state.h"

#include "core/error_trap.h"

namespace QW2 {

void PushSpecial(int16_t code) {
    ErrorTrap trap("PushSpecial", "QW2");
    bool dropped = false;
    trap(1, [&] { dropped = SpecialQueue(0) >= 10; });
    if (dropped) return;
    trap(2, [&] {
        for (int k = 1; k <= SpecialQueue(0); ++k)
            if (SpecialQueue(k) == code) dropped = true;
    });
    if (dropped) return;
    trap(3, [&] {
        const int count = SpecialQueue(0) + 1;
        SpecialQueue(count) = code;
        SpecialQueue(0) = int16_t(count);
    });
}

}  // namespace QW2
