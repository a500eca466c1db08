// draw/pictures.cpp: layout graphics and numbered bitmaps.
#include "draw/pictures.h"

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "draw/output_surface.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"

namespace QW1 {

int16_t FNDrawPict(int16_t slot, int16_t y, int16_t x, bool remember) {
    ErrorTrap trap("FNDrawPict", "QW1");
    int16_t top = 0, left = 0, bottom = 0, right = 0;
    trap(1, [&] {
        top = pf::ToInt16(y + PInfo(gPwork, slot, AttrTop));
        left = pf::ToInt16(x + PInfo(gPwork, slot, AttrLeft));
        // Starting as an empty rectangle at the block's corner makes a missing file or a failed
        // paint return the top as the bottom.
        bottom = top;
        right = left;
    });
    // Stays false if the attribute cannot be read, so the block then counts as off. An off block
    // also leaves its remembered rectangle untouched.
    bool shown = false;
    trap(2, [&] { shown = PInfo(gPwork, slot, AttrShown) != 0; });
    if (!shown) return top;
    trap(3, [&] {
        const bool body = slot == SlotBodyGraphic;
        const std::string& file = body ? BodyGraphics(gPwork) : HeaderGraphic;
        // The file only decides whether to draw; the image itself comes from the picture already
        // held in memory.
        if (!qw::FileExists(file)) return;
        const pf::Picture& picture = body ? BodyPicture : HeaderPicture;
        OutputSurface().PaintImage(picture, left, top);
        // Set only after painting succeeded. With y 1440, an offset of 360 and a picture 720 twips
        // high, top is 1800 and bottom 2520.
        bottom = pf::CInt(top + picture.HeightTwips());
        right = pf::CInt(left + picture.WidthTwips());
    });
    // Also runs when nothing was painted, storing the empty rectangle over an earlier one.
    trap(4, [&] {
        if (!remember) return;
        PInfo(gPwork, slot, AttrDrawnTop) = top;
        PInfo(gPwork, slot, AttrDrawnLeft) = left;
        PInfo(gPwork, slot, AttrDrawnBottom) = bottom;
        PInfo(gPwork, slot, AttrDrawnRight) = right;
    });
    return bottom;
}

void DrawPicture(pf::Surface& window, int number, int16_t top, int16_t left) {
    ErrorTrap trap("DrawPicture", "QW1");
    pf::Picture picture;
    bool loaded = false;
    trap(1, [&] {
        picture = pf::LoadResPicture(number);
        loaded = true;
    });
    // A number that cannot be loaded ends here, so no empty picture is painted.
    if (!loaded) return;
    trap(2, [&] { RoutedSurface(window).PaintImage(picture, left, top); });
}

}  // namespace QW1
