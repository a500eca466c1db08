// model/MainCode_control_wnd.cpp: taking the Dimmers window's pending edits
// before anything reads the dimmer tables.
#include "core/ErrorTrap.h"
#include "dimmers/DimNotes.h"
#include "model/dimmer_storage.h"

namespace MainCode {

void SaveControlWnd() {
    ErrorTrap trap("SaveControlWnd", "MainCode");
    bool visible = false;
    trap(1, [] {
        if (gSysNum < 0 || gSysNum >= SystemCount) gSysNum = 0;
    });
    trap(2, [&] { visible = ControlWndVisible(); });
    if (!visible) return;
    trap(3, [] { DimNotes::GetDimEF(); });
    trap(4, [] { RecountRanges(gSysNum); });
    trap(5, [] { DimNotes::GetDimMiscEFs(); });
}

}  // namespace MainCode
