// counting/frame_sizes.cpp: the color-frame size table.
#include "counting/frame_sizes.h"

pf::Arr2<int16_t, 0, 105, 0, 1> FrameSizes;

void ResetFrameSizes() {
    FrameSizes.Fill(0);
    FrameSizes(ColorSheetSlot, 0) = 2400;
    FrameSizes(ColorSheetSlot, 1) = 2000;
}
