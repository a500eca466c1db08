// model/selection.cpp: selection bits, modifier keys, the shared item order.
#include "model/selection.h"
#include "state/show_state.h"

#include <cmath>

#include "core/error_trap.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"

namespace QW2 {

namespace {

// 2^bit as a 32-bit integer: bit 31 overflows.
int32_t BitValue(int16_t bit) { return pf::CLng(std::pow(2.0, bit)); }

}  // namespace

// Or-ing leaves the row's other bits alone, and setting a bit twice changes nothing. Bit 3 is
// worth 8, so a mask of 5 becomes 13.
void SetTheBit(int16_t row, int16_t bit) {
    ErrorTrap trap("SetTheBit", "QW2");
    trap(1, [&] { gSel(row) |= BitValue(bit); });
}

// Builds a new mask from the set bits, leaving out the given one: 13 without bit 2 becomes 9.
void UnSetTheBit(int16_t row, int16_t bit) {
    ErrorTrap trap("UnSetTheBit", "QW2");
    trap(1, [&] {
        const int32_t old = gSel(row);
        int32_t mask = 0;
        for (int c = 0; c <= 21; ++c)
            if (c != bit && (old & (int32_t(1) << c))) mask |= int32_t(1) << c;
        gSel(row) = mask;
    });
}

int16_t FNTestTheBit(int16_t row, int16_t bit) {
    ErrorTrap trap("FNTestTheBit", "QW2");
    int16_t result = 0;
    trap(1, [&] { result = (gSel(row) & BitValue(bit)) ? -1 : 0; });
    return result;
}

void ReadModifierKeys() {
    // One reading serves all three flags, so they describe the same moment.
    const int held = pf::ModifierKeys();
    ShiftDown = (held & pf::vbShiftMask) ? -1 : 0;
    AltDown = (held & pf::vbAltMask) ? -1 : 0;
    CtrlDown = (held & pf::vbCtrlMask) ? -1 : 0;
}

void ClearItemOrder() {
    // ScratchList runs on to 7000; entries from 2001 up keep what they held.
    for (int k = 0; k <= 2000; ++k) ScratchList(k) = 0;
}

}  // namespace QW2
