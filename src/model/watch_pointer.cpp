// model/watch_pointer.cpp: the ticking watch pointer.
#include "model/watch_pointer.h"

#include "core/error_trap.h"
#include "platform/datetime.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/rt.h"
#include "state/show_state.h"

// Steps the mouse pointer through a range of icon ids, at most once per clock second. The caller
// keeps the current id and passes back what it was given; WatchSecond holds the second of the last
// step.
int32_t WholeSecondOfDay() { return pf::CLng(pf::Timer()); }

namespace QW2 {

int16_t FNanimatedWatch(int16_t first, int16_t last, int16_t current) {
    ErrorTrap trap("FNanimatedWatch", "QW2");
    int32_t now = 0;
    trap(1, [&] { now = WholeSecondOfDay(); });
    if (now == WatchSecond) return current;
    trap(3, [&] {
        if (current < first) current = first;
        if (current > last) current = last;
        // Ids advance by two and wrap: for 10 to 14 the pointer goes 10, 12, 14, 10.
        current = pf::ToInt16(current + 2);
        if (current > last) current = first;
    });
    trap(4, [&] {
        if (current != MouseIconId) {
            pf::SetScreenMouseIcon(current);
            MouseIconId = current;
            pf::SetScreenMousePointer(pf::vbCustom);
        }
    });
    trap(5, [&] { WatchSecond = now; });
    return current;
}

}  // namespace QW2
