// model/special_queue.cpp: posting deferred actions.
#include "model/special_queue.h"
#include "state/show_state.h"

#include <algorithm>

#include "core/error_trap.h"

namespace QW2 {

// Posts deferred action codes in a queue of at most ten, where SpecialQueue(0) is the count and
// the entries after it hold the codes in order of posting. PushSpecial drops a code that finds the
// queue full or is already waiting. PushSpecialSurely keeps it in SpecialsAside when the queue is
// full, and QueueSpecialsAside moves such codes in once there is room.
void PushSpecial(int16_t code) {
    ErrorTrap trap("PushSpecial", "QW2");
    bool dropped = false;
    trap(1, [&] { dropped = SpecialQueue(0) >= 10; });
    if (dropped) return;
    trap(2, [&] { dropped = SpecialWaiting(code); });
    if (dropped) return;
    trap(3, [&] {
        const int count = SpecialQueue(0) + 1;
        SpecialQueue(count) = code;
        SpecialQueue(0) = int16_t(count);
    });
}

void PushSpecialSurely(int16_t code) {
    if (SpecialQueue(0) < 10) {
        PushSpecial(code);
        return;
    }
    if (!SpecialWaiting(code) && std::find(SpecialsAside.begin(), SpecialsAside.end(), code) == SpecialsAside.end())
        SpecialsAside.push_back(code);
}

void QueueSpecialsAside() {
    while (!SpecialsAside.empty() && SpecialQueue(0) < 10) {
        PushSpecial(SpecialsAside.front());
        // The code leaves the side list even if PushSpecial found it already queued, so the loop
        // always ends.
        SpecialsAside.erase(SpecialsAside.begin());
    }
}

bool SpecialWaiting(int16_t code) {
    for (int k = 1; k <= SpecialQueue(0); ++k)
        if (SpecialQueue(k) == code) return true;
    return false;
}

void WithdrawSpecial(int16_t code) {
    ErrorTrap trap("WithdrawSpecial", "QW2");
    trap(1, [&] {
        // Packs the remaining codes in place: 50, 12, 50 without 50 becomes 12, 0, 0 with a count
        // of 1. The count is written last because both loops run up to it.
        int kept = 0;
        for (int k = 1; k <= SpecialQueue(0); ++k)
            if (SpecialQueue(k) != code) SpecialQueue(++kept) = SpecialQueue(k);
        for (int k = kept + 1; k <= SpecialQueue(0); ++k) SpecialQueue(k) = 0;
        SpecialQueue(0) = int16_t(kept);
        SpecialsAside.erase(std::remove(SpecialsAside.begin(), SpecialsAside.end(), code), SpecialsAside.end());
    });
}

}  // namespace QW2
