// layouts/layout_flags.h: the current kind's column-width lock and its
// short-header blocks.
#pragma once
#include <cstdint>

namespace Layout2 {

// Locks the column widths of the current kind, or unlocks them when locked.
// Marks the layouts changed.
void ToggleLayLock();
// -1 when the slot of the current kind is shown on the page, else 0.
int16_t FNInHeader(int16_t slot);
// Shows the slot on the current kind's page; returns -1. The layouts' changed
// flag is the caller's.
int16_t FNAddToHeader(int16_t slot);

}  // namespace Layout2
