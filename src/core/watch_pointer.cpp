// core/watch_pointer.cpp: the ticking watch pointer.
#include "core/watch_pointer.h"

#include "core/error_trap.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/show_state.h"

int32_t WholeSecondOfDay() { return pf::CLng(pf::Timer()); }
int32_t MillisecondOfDay() { return pf::CLng(pf::Timer() * 1000.0); }

namespace QW2 {

int16_t FNanimatedWatch(int16_t first, int16_t last, int16_t current) {
    ErrorTrap trap("FNanimatedWatch", "QW2");
    int32_t now = 0;
    // A pointer set meanwhile (the hourglass between pages) gives way to the
    // watch at once; its hand still moves at most once a second.
    bool reset = false;
    trap(1, [&] {
        now = WholeSecondOfDay();
        reset = pf::ScreenMousePointer() != pf::vbCustom;
    });
    const bool tick = now != WatchSecond;
    if (!tick && !reset) return current;
    trap(3, [&] {
        if (current < first) current = first;
        if (current > last) current = last;
        if (!tick) return;
        current = pf::ToInt16(current + 2);
        if (current > last) current = first;
    });
    trap(4, [&] {
        if (current != MouseIconId || reset) {
            pf::SetScreenMouseIcon(current);
            MouseIconId = current;
            pf::SetScreenMousePointer(pf::vbCustom);
        }
    });
    trap(5, [&] { WatchSecond = now; });
    return current;
}

}  // namespace QW2
