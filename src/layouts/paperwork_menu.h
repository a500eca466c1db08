// layouts/paperwork_menu.h: the Paperwork menu of page-layout mode: which
// paperwork kind the page view shows, complete or partial pages.
#pragma once
#include <cstdint>

namespace Layout2 {

// Unchecks every kind entry of the Paperwork menu and checks entry.
void CheckPaperworkMenu(int entry);
// Complete Page View checked unless the view is partial, then Partial.
void SetPageViewMenu();

}  // namespace Layout2

namespace Layout {

// The menu's command: entry 3 and 4 complete and partial pages (stored as
// the preference), a kind entry shows that kind's first page.
void PaperworkItemClick(int entry);
// The page view's pairs of the one-column focus charts: the show's pairs,
// with the pair in hand standing alone.
void FocusOneColumnPairs();
// The page view's sample pairs of the two-column focus charts: every
// position of the Position list a pair's left side in display order; pair 1
// has position 1 on its right.
void FocusSamplePairs();

}  // namespace Layout
