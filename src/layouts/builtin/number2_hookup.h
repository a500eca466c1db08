// layouts/builtin/number2_hookup.h: the factory page blocks of the Number 2 Hookup (kind 11).
#pragma once

namespace Defaults3 {

// Stores the 504 cells of kind 11 in PInfo.
void MoreDefaults10();

}  // namespace Defaults3
