// counting/frames_per_sheet.h: how many color frames of one size are cut
// from one color sheet of the show.
#pragma once
#include <cstdint>

namespace QW1 {

// The whole frames of w by h (hundredths of an inch; h 0 for a round frame
// of diameter w) that fit on the color sheet FrameSizes(ColorSheetSlot),
// upright or turned, in straight rows and columns; 0 when w is 0 or the sheet
// has a side of 0. May exceed what a 16-bit field holds: callers clamp what
// they store to 32767.
float FNFPSCalc(float w, float h);
// FNFPSCalc of the two dimensions of a frame label as an instrument type's
// frames per sheet keeps it: at most 32767, the most its 16-bit field holds.
int16_t FramesPerSheetToKeep(int16_t first, int16_t second);

}  // namespace QW1
