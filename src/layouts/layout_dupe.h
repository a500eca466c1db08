// layouts/layout_dupe.h: copying chosen parts of the current kind's layout to
// other kinds: the list of kinds drawn on the Layout Duplicating window, its
// clicks, and the copy. The targets are kept in ScratchList 0 to 23 (-1
// chosen), the rows' texts in ScratchTexts 0 to 23, while the window is open.
#pragma once
#include <cstdint>

namespace Layout {

// The list of kinds on the window, in twips.
constexpr int16_t DupeListTop = 2070, DupeListLeft = 1380, DupeListBottom = 4005, DupeListRight = 4575;
// The column where a chosen kind shows its check mark.
constexpr int16_t DupeMarkLeft = 3825;

// Edit > Clone... in page-layout mode: no target chosen, the rows' texts from
// the paperwork titles, and the window shown.
void OpenLayoutDupe();
// The window's caption of the source kind: PworkTitle.
void SetDupeTitle();
// Draws the list from the window's scroll bar.
void RefreshDupe();
// A press at LastMouseX, LastMouseY: chooses or drops the kind of that row;
// the source kind only beeps.
void LayDupeClick();
// Copies each ticked part from gPwork to every chosen kind, then repairs
// every kind's layout.
void DupeLayouts();

}  // namespace Layout
