// layouts/builtin/system_color.h: the factory page blocks of the System Hookup and the Color
// Schedule (kinds 7 and 8).
#pragma once

namespace Defaults7 {

// Stores the 1008 cells of kinds 7 and 8 in PInfo, kind 7 first.
void MoreDefaults8();

}  // namespace Defaults7
