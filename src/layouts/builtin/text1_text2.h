// layouts/builtin/text1_text2.h: the factory page blocks of the Text 1 and Text 2 Schedules (kinds
// 14 and 15).
#pragma once

namespace Defaults8 {

// Stores the 1008 cells of kinds 14 and 15 in PInfo, kind 14 first.
void MoreDefaults11();

}  // namespace Defaults8
