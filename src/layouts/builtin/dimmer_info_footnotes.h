// layouts/builtin/dimmer_info_footnotes.h: the factory page blocks of the Dimmer Information and
// Footnotes pages (kinds 21 and 22).
#pragma once

namespace Defaults5 {

// Stores the 1008 cells of kinds 21 and 22 in PInfo, kind 21 first.
void MoreDefaults14();

}  // namespace Defaults5
