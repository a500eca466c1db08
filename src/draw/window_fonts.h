// draw/window_fonts.h: a window's font slot set by the user through the
// font dialog.
#pragma once
#include <cstdint>
#include <string>

namespace QW2 {

// The sizes a window font may take, points.
constexpr int SmallestPoints = 1, LargestPoints = 100;

struct SlotFont {
    std::string face;
    int16_t points = 0;
};

// Asks the font dialog for a font, starting at the slot's face and size,
// with sizes from smallest to largest points; false when the user cancels.
// The size comes back in whole points (halves to even); bold, italic and
// effects chosen in the dialog are not taken.
bool AskSlotFont(int slot, int smallest, int largest, SlotFont& chosen);
// The slot takes the face and size, its row height measured again, and the
// settings count as changed.
void StoreSlotFont(int slot, const SlotFont& font);

}  // namespace QW2
