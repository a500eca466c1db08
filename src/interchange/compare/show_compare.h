// interchange/compare/show_compare.h: comparing the show in memory with
// another show file, its reports and comparison paperwork.
#pragma once

namespace MainCode5 {

// Compares the show in memory (the newer version) with the show file named by
// OtherFilePath in OtherFileFolder (the older one): every item's difference
// bits or added/deleted mark in ScratchLongs, the soft-patch changes, then the
// reports chosen in ScratchTable row 0 and the paperwork kinds with
// WhatToPrint(k, 0) = 1. The caller has set ComparePaperwork to -1 and
// CurrentDoc to 1 and kept the worksheet (Misc::WorksheetSave); the show, its
// item count, DocDirty(1) and ShowChanged are as before on every way out, and
// the user's show file is never written.
void CompareDo();

}  // namespace MainCode5
