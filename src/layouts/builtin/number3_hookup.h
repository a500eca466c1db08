// layouts/builtin/number3_hookup.h: the factory page blocks of the Number 3 Hookup (kind 12).
#pragma once

namespace DefaultsMore {

// Stores the 504 cells of kind 12 in PInfo.
void MoreDefaults4();

}  // namespace DefaultsMore
