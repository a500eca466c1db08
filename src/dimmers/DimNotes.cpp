// dimmers/DimNotes.cpp: the Dimmers window's edits. The window does not exist
// yet, so it is never visible and both takers find nothing to take.
#include "dimmers/DimNotes.h"

bool ControlWndVisible() { return false; }

namespace DimNotes {

void GetDimEF() {
    if (!ControlWndVisible()) return;
}

void GetDimMiscEFs() {
    if (!ControlWndVisible()) return;
}

}  // namespace DimNotes
