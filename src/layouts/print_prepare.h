// layouts/print_prepare.h: the main window's sort order, major category and View
// for the paperwork kind the page view is about to show.
#pragma once

namespace Misc {

// Sets gDIO and gMajorTyp by gPwork (a kind outside 1..23 becomes 1, Marks
// Listing; the Report keeps both) and the View to All.
void PrintPrepare();

}  // namespace Misc
