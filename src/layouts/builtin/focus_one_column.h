// layouts/builtin/focus_one_column.h: the factory page blocks of the Focus Charts, one column (kind
// 18).
#pragma once

namespace Defaults6 {

// Stores the 504 cells of kind 18 in PInfo.
void MoreDefaults13();

}  // namespace Defaults6
