// layouts/builtin/focus_two_columns_cheat_sheet.h: the factory page blocks of the two-column Focus
// Charts and the Cheat Sheet (kinds 19 and 20).
#pragma once

namespace Defaults6 {

// Stores the 1008 cells of kinds 19 and 20 in PInfo, kind 19 first.
void MoreDefaults6();

}  // namespace Defaults6
