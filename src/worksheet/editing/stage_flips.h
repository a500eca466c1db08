// worksheet/editing/stage_flips.h: a copied unit's Purpose flipped to the
// other side of the stage ("SL" to "SR", "Left" to "Right") by the user's
// flip pairs, each new change confirmed once per Balance or Clone run.
#pragma once
#include <cstdint>
#include <string_view>

namespace Adding {

// Empties the approvals at the start of a Balance or Clone run.
void ForgetApprovedFlips();
// Flips the text by the flip pairs (read up to the first empty slot); a
// change not yet approved in this run is asked about, a No keeps the text.
// Leaves in gHIX the slot of the result in phrase list `list`, added when
// new: 0 for an empty text or a full list.
void Transpose(std::string_view text, int16_t list);

}  // namespace Adding
