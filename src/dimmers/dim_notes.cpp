// dimmers/dim_notes.cpp: the Dimmers window's pending edits. The window does not exist
// yet, so it is never visible and both takers find nothing to take.
#include "dimmers/dim_notes.h"

#include "core/error_trap.h"
#include "model/dimmer_storage.h"

bool ControlWndVisible() { return false; }

namespace DimNotes {

void GetDimEF() {
    if (!ControlWndVisible()) return;
}

void GetDimMiscEFs() {
    if (!ControlWndVisible()) return;
}

}  // namespace DimNotes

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
