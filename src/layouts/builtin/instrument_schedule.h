// layouts/builtin/instrument_schedule.h: the factory page blocks of the Instrument Schedule (kind
// 4).
#pragma once

namespace Defaults4 {

// Stores the 504 cells of kind 4 in PInfo.
void MoreDefaults7a();

}  // namespace Defaults4
