// worksheet/editing/search_replace.h: Search & Replace over the stored
// values of the worksheet's rows.
#pragma once
#include <cstdint>

namespace Display3 {

// Looks for SearchForText in searchCategory (Containing or Matching by
// SearchContaining, the rows by SearchScope). Search only: the first hit's
// item waits in ScrollToItem for the next full redraw. Replace: every hit gets
// ReplaceWithText in replaceCategory (ReplaceOptions: Append, Change wattage
// also). Reports the outcome in a message box; needs the settings stored first.
void SearchReplace(int16_t searchCategory, int16_t replaceCategory, bool doReplace);

}  // namespace Display3
