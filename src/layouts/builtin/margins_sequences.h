// layouts/builtin/margins_sequences.h: the factory short-header heights and margins of every kind
// and the column sequences of kinds 0 to 9.
#pragma once

namespace Defaults {

// Stores ShortHt and Margins of kinds 0 to 23, then PrintSeq of kinds 0 to 9.
void MoreDefaults();

}  // namespace Defaults
