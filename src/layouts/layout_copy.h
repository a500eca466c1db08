// layouts/layout_copy.h: copying blocks or a whole page design from one
// paperwork kind to another.
#pragma once
#include <cstdint>

namespace Layout {

// Copies the 21 attributes and the font name of slots firstSlot to lastSlot.
void CopyLayout(int16_t sourceKind, int16_t targetKind, int16_t firstSlot, int16_t lastSlot);
// The parts of a layout copied on their own.
enum LayoutPart : int16_t {
    PartShortHeader = 0,
    PartLongHeader = 1,
    PartBody = 2,
    PartFooters = 3,
    PartOptions = 4,
    PartMargins = 5
};
constexpr int16_t LastLayoutPart = PartMargins;

// Copies one part: the short header (slots 0 to 4 and 11, and its height),
// the long header (slots 5 to 10), the body (slots 19 to 21 and 13), the
// footers (slots 22 and 23), page options 1 to 13, or the margins.
void CopyLayoutPart(LayoutPart part, int16_t sourceKind, int16_t targetKind);
// Copies the page design: the used blocks, short-header height, column
// sequence, page options 1 to 13 and margins. Title, fixed text, body picture,
// column starts and widths stay the target's. A sequence with Unit# but no
// Position gets Position before the last Unit#.
void CopyWholeLayout(int16_t sourceKind, int16_t targetKind);

}  // namespace Layout
