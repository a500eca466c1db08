// layouts/builtin/dimmer_hookup.h: the factory page blocks of the Dimmer Hookup (kind 3).
#pragma once

namespace Defaults4 {

// Stores the 504 cells of kind 3 in PInfo.
void MoreDefaults7();

}  // namespace Defaults4
