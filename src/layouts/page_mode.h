// layouts/page_mode.h: entering and leaving page-layout mode, and what a
// press on the main window does there before the page's blocks.
#pragma once

namespace Display4 {

// The Layout tab pressed in worksheet mode: the worksheet's view kept and the
// page view of the kind shown last. A show without items is refused, with the
// offer of the layout sample show when the program folder holds it.
void SwitchToPageLayout();

}  // namespace Display4

namespace Layout {

// The worksheet tab pressed in page-layout mode: the kind shown kept, the
// fixed-text edit taken, the worksheet's view back.
void LeavePageLayout();
// A press on the main window in page-layout mode at (x, y), page twips: ends
// an open fixed-text edit and does nothing more; else the worksheet tab, the
// LIMITED label (while a limit is active) and the column-width lock. True
// when one of them took the press.
bool PageModePress(float x, float y);

}  // namespace Layout
