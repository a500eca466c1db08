// worksheet/scrolling.cpp: moving the worksheet rows' pixels.
#include "worksheet/scrolling.h"

#include "core/error_trap.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/worksheet_geometry_state.h"
#include "worksheet/worksheet_rows.h"

namespace {

int ToPixels(int twips, int twipsPerPixel) { return pf::CInt(static_cast<double>(twips) / twipsPerPixel); }

}  // namespace

namespace Scrolling {

void ScrollWorksheet(int16_t dx, int16_t dy) {
    ErrorTrap trap("ScrollWorksheet", "Scrolling");
    const int perX = pf::ScreenTwipsPerPixelX();
    const int perY = pf::ScreenTwipsPerPixelY();
    trap(1, [&] {
        Display::DisplaySurface().ScrollPixels(ToPixels(BodyLeft, perX), ToPixels(RowsTop, perY),
                                               ToPixels(BodyRight, perX), ToPixels(RowsBottom, perY),
                                               ToPixels(dx, perX), ToPixels(dy, perY));
    });
}

}  // namespace Scrolling
