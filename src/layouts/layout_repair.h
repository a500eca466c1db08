// layouts/layout_repair.h: bringing a paperwork kind's layout back to what
// the print engine relies on.
#pragma once
#include <cstdint>

namespace Layout {

// Repairs the kind's layout in place, in this order: its major column present
// (or absent while printed as a title), no ditto marks on focus charts, one
// end marker, footer fonts as the body's, nothing after the marker but on the
// two-column focus charts and the cheat sheet, no width lock on the worksheet
// and report, one Mark column. Some repairs mark the layouts changed. A
// sequence already using every position gives up its last column item before
// anything is added.
void ValidateLayout(int16_t kind);

}  // namespace Layout
