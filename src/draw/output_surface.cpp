// draw/output_surface.cpp: the output's routing, twips per pixel and measuring.
#include "draw/output_surface.h"

#include "core/error_trap.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"

pf::Surface& RoutedSurface(pf::Surface& window) {
    if (gRouteToPrinter != 0) return pf::ThePrinter();
    return window;
}

pf::Surface& OutputSurface() {
    // The printer is tested first, so printing needs no output window.
    if (gRouteToPrinter != 0) return pf::ThePrinter();
    if (!OutputForm) pf::Raise(ErrObjectNotSet, "Object variable or With block variable not set");
    return OutputForm->Surface();
}

int16_t PixelTwipsX(const pf::Surface& surface) { return pf::CInt(surface.PixelSizeX()); }
int16_t PixelTwipsY(const pf::Surface& surface) { return pf::CInt(surface.PixelSizeY()); }

// Multiplying in 64 bits lets the narrowing see the true product: 2200 pixels at 15 twips are
// 33000, which is refused.
int16_t OutputPixelsX(int count) { return pf::ToInt16(int64_t{count} * gOutputTwipsX); }
int16_t OutputPixelsY(int count) { return pf::ToInt16(int64_t{count} * gOutputTwipsY); }

namespace qw {

// The two values are kept until the next call, so this must run again after gRouteToPrinter
// changes and before OutputPixelsX, InsetRect or BoxIt use them. Each axis is its own step, so a
// failure on one leaves its old value and still updates the other.
void SetTwips() {
    ErrorTrap trap("SetTwips", "QW");
    if (gRouteToPrinter == -1) {
        trap(1, [] { gOutputTwipsX = PixelTwipsX(pf::ThePrinter()); });
        trap(2, [] { gOutputTwipsY = PixelTwipsY(pf::ThePrinter()); });
    } else {
        trap(3, [] { gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX()); });
        trap(4, [] { gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY()); });
    }
}

}  // namespace qw

namespace QW1 {

int16_t FNTextWidth(std::string_view text) {
    ErrorTrap trap("FNTextWidth", "QW1");
    int16_t width = 0;
    // A missing output window and a width beyond 16 bits both end in the trap, leaving 0.
    trap(1, [&] { width = pf::CInt(OutputSurface().MeasureWidth(text)); });
    return width;
}

int16_t FNTextHeight(std::string_view text) {
    ErrorTrap trap("FNTextHeight", "QW1");
    int16_t height = 0;
    trap(1, [&] { height = pf::CInt(OutputSurface().MeasureHeight(text)); });
    return height;
}

int16_t FNMake72(int16_t hundredths) {
    ErrorTrap trap("FNMake72", "QW1");
    int16_t twips = 0;
    // 250 hundredths give 250 * 1440 / 100 = 3600 twips, and 1 gives 14.4, rounded to 14. The
    // largest input that fits is 2275, giving 32760.
    trap(1, [&] { twips = pf::CInt(static_cast<int32_t>(hundredths) * 1440 / 100.0); });
    return twips;
}

}  // namespace QW1

namespace QW2 {

void PenNormal() {
    ErrorTrap trap("PenNormal", "QW2");
    trap(1, [] {
        // Leaves quietly here, because OutputSurface would raise error 91 without a window.
        if (gRouteToPrinter != -1 && !OutputForm) return;
        pf::Surface& surface = OutputSurface();
        surface.SetPenStyle(pf::PenSolid);
        surface.SetPenWidth(1);
    });
}

}  // namespace QW2
