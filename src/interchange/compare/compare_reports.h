// interchange/compare/compare_reports.h: the comparison reports (added,
// deleted and changed items, the soft-patch changes, changes by category).
#pragma once
#include <cstdint>

namespace MainCode5 {

// Writes the parts chosen in ScratchTable row 0 on the report opened for the
// Report layout (MainCode::ReportsInit with gPwork 23); the caller ends it.
void CompareReports();

}  // namespace MainCode5

namespace Merge {

// Writes the item's change-mark line at y: "=" under each column whose
// category differs, a combined column when either of its two does; returns
// the page number and leaves the next y in ReportLineY.
int16_t FNShowCatChgs(int16_t item, int16_t y, int16_t page);

}  // namespace Merge
