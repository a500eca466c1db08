// interchange/compare/show_compare.h: comparing the show in memory with
// another show file, its reports and comparison paperwork.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "interchange/compare/compare_matching.h"

namespace Compare {

// An item of the other show as the work file holds it.
struct OtherItem {
    int32_t id = 0;
    RecordTexts texts;
};

// The work file of the show in the tables (the other show): the last item's
// number, then for each item its ID and its cells of categories 0..20, one a
// line. Every item is given an ID first.
void WriteWorkFile(const std::string& path);
// The work file read back once the current show is in the tables again: at
// most the item limit's count of items; a file cut short gives its whole
// items only.
std::vector<OtherItem> ReadWorkFile(const std::string& path);
// Each of the other show's items matched among the current items below start
// (by ID, else by place among the items without one) and compared, or
// appended as deleted; softPatch adds the patch changes. False when the
// comparison must end (a full list or the item limit, told to the user).
bool MatchOtherItems(std::vector<OtherItem>& others, int16_t start, bool softPatch);

}  // namespace Compare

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
