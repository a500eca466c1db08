// print/no_data.cpp: the message of a kind without rows.
#include "print/no_data.h"

#include "core/error_trap.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "worksheet/DisplayWnd.h"

namespace Layout2 {

void SorryNoData() {
    ErrorTrap trap("SorryNoData", "Layout2");
    if (gPrintItOut != 0 || NoDataTold != 0) return;
    trap(1, [] {
        OutputForm = &TheDisplayWnd();
        gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] {
        // Set before asking: the box's modal loop repaints the page view, which comes back here.
        NoDataTold = -1;
        pf::MsgBox("Sorry!\r\nThere's nothing to show you for this kind of paperwork!", pf::vbCritical);
    });
}

}  // namespace Layout2
