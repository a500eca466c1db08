// counting/frames_per_sheet.cpp: frames per color sheet.
//
// Two straight grids are counted: A with the frame's short side along the
// sheet's first dimension, B turned. A leaves a strip of the full sheet width
// below its rows, where turned frames may still fit. B's grid already covers
// that strip, so when B wins the strip is not added to B: the answer is the
// better of B alone and A with its strip, both of which fit at once.
#include "counting/frames_per_sheet.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/rt.h"
#include "state/counting_state.h"

namespace QW1 {

namespace {

// The most frames per sheet a type's 16-bit detail holds.
constexpr int MostFramesPerSheet = 32767;

}  // namespace

float FNFPSCalc(float w, float h) {
    if (h == 0) h = w;  // a round frame is cut from a square of its diameter
    if (w == 0) return 0;
    const float s = std::min(w, h), l = std::max(w, h);
    const float sheetW = FrameSizes(ColorSheetSlot, 0), sheetH = FrameSizes(ColorSheetSlot, 1);
    if (s <= 0 || sheetW <= 0 || sheetH <= 0) return 0;
    const float a = std::floor(sheetW / s) * std::floor(sheetH / l);
    const float b = std::floor(sheetW / l) * std::floor(sheetH / s);
    const float strip = sheetH - std::floor(sheetH / l) * l;
    const float stripFrames = s < strip && l < sheetW ? std::floor(sheetW / l) * std::floor(strip / s) : 0;
    if (a >= b) return a + stripFrames;
    return std::max(b, a + stripFrames);
}

int16_t FramesPerSheetToKeep(int16_t first, int16_t second) {
    return pf::CInt(std::min<float>(FNFPSCalc(first, second), MostFramesPerSheet));
}

}  // namespace QW1
