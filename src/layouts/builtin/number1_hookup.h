// layouts/builtin/number1_hookup.h: the factory page blocks of the Number 1 Hookup (kind 10).
#pragma once

namespace Defaults2 {

// Stores the 504 cells of kind 10 in PInfo.
void MoreDefaults9a();

}  // namespace Defaults2
