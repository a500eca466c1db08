// model/QW2_special_queue.cpp: posting deferred actions.
#include "model/QW2_special_queue.h"

#include "core/ErrorTrap.h"

// Holds deferred action codes in arrival order, with their count in element 0; PushSpecial
// silently drops a code that finds the queue full or is already waiting.
pf::Arr<int16_t, 0, 10> SpecialQueue;

void ResetSpecialQueue() { SpecialQueue.Fill(0); }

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
        // With two codes waiting, the new one goes into element 3 and the count becomes 3.
        SpecialQueue(count) = code;
        SpecialQueue(0) = int16_t(count);
    });
}

}  // namespace QW2
