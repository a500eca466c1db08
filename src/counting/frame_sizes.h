// counting/frame_sizes.h: the color-frame sizes of the show and the color sheet.
#pragma once
#include <cstdint>

#include "platform/checked_array.h"

// Slots 1..104 the frame sizes A..ZZZZ, slot 105 one color sheet; two
// dimensions each, in hundredths of an inch.
extern pf::Arr2<int16_t, 0, 105, 0, 1> FrameSizes;
constexpr int ColorSheetSlot = 105;

// No frame sizes; the sheet 2400 by 2000.
void ResetFrameSizes();
