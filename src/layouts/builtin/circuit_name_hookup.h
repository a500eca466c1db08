// layouts/builtin/circuit_name_hookup.h: the factory page blocks of the Circuit Name Hookup (kind
// 5).
#pragma once

namespace DefaultsMore2 {

// Stores the 504 cells of kind 5 in PInfo.
void MoreDefaults5();

}  // namespace DefaultsMore2
