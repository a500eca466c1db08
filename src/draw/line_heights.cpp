// draw/line_heights.cpp: measuring a font's line height in twips.
#include "draw/line_heights.h"

#include <cmath>

#include "platform/drawing/fonts.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"

namespace Init {

int16_t HappyHeight(const std::string& face, double points) {
    if (points < 1 || points > 2048) points = 12;
    pf::FontSpec font;
    font.face = face;
    font.points = points;
    // The measure does not depend on the text of one line. Everything the
    // windows place by it (rows, their dividers, inverted cells) then falls
    // on whole pixels.
    const int perPixel = pf::ScreenTwipsPerPixelY();
    return pf::CInt(std::ceil(pf::LineHeightTwips(font) / perPixel) * perPixel);
}

}  // namespace Init
