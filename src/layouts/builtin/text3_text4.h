// layouts/builtin/text3_text4.h: the factory page blocks of the Text 3 and Text 4 Schedules (kinds
// 16 and 17).
#pragma once

namespace Defaults6 {

// Stores the 1008 cells of kinds 16 and 17 in PInfo, kind 16 first.
void MoreDefaults12();

}  // namespace Defaults6
