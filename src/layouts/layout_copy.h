// layouts/layout_copy.h: copying blocks or a whole page design from one
// paperwork kind to another.
#pragma once
#include <cstdint>

namespace Layout {

// Copies the 21 attributes and the font name of slots firstSlot to lastSlot.
void CopyLayout(int16_t sourceKind, int16_t targetKind, int16_t firstSlot, int16_t lastSlot);
// Copies the page design: the used blocks, short-header height, column
// sequence, page options 1 to 13 and margins. Title, fixed text, body picture,
// column starts and widths stay the target's. A sequence with Unit# but no
// Position gets Position before the last Unit#.
void CopyWholeLayout(int16_t sourceKind, int16_t targetKind);

}  // namespace Layout
