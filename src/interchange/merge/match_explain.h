// interchange/merge/match_explain.h: after the Importing window of a merge or
// compare, which matching methods its field map allows.
#pragma once

namespace Merge {

// The Importing window's quote and first-record options taken and the window
// closed; the matching flags set from the map, External ID and ID# dropped
// with a warning when the file repeats a value in their column; then the
// Matching Methods window lists the methods in their order (modal).
void ImportMatchExplain();
// Whether a field of the import map goes into the category.
bool FieldMapped(int category);

}  // namespace Merge
