// layouts/builtin/number4_hookup.h: the factory page blocks of the Number 4 Hookup (kind 13).
#pragma once

namespace DefaultsMore1 {

// Stores the 504 cells of kind 13 in PInfo.
void MoreDefaults4a();

}  // namespace DefaultsMore1
