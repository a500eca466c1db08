// layouts/builtin/circuit_num_hookup.h: the factory page blocks of the Circuit# Hookup (kind 6).
#pragma once

namespace DefaultsMore3 {

// Stores the 504 cells of kind 6 in PInfo.
void MoreDefaults5a();

}  // namespace DefaultsMore3
