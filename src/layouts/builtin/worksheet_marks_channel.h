// layouts/builtin/worksheet_marks_channel.h: the factory page blocks of the Worksheet, the Marks
// Listing and the Channel Hookup (kinds 0 to 2).
#pragma once

namespace Defaults9 {

// Stores the 1512 cells of kinds 0, 1 and 2 in PInfo, kind 0 first.
void MoreDefaults2();

}  // namespace Defaults9
