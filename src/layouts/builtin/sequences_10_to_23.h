// layouts/builtin/sequences_10_to_23.h: the factory column sequences of kinds 10 to 23.
#pragma once

namespace Defaults {

// Stores PrintSeq of kinds 10 to 23.
void MoreDefaults1();

}  // namespace Defaults
