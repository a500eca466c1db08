// draw/lines_boxes.cpp: straight-edged drawing in twips on a window or the printer.
#include "draw/lines_boxes.h"

#include "core/error_trap.h"
#include "draw/output_surface.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"

namespace {

// Output pixels standing for one screen pixel in box drawing: the printer's
// own pixel size, so that a box looks as heavy on paper as on the screen.
int16_t BoxUnit(const pf::Surface& surface) {
    // The twips per printer pixel serve here as a plain count of pixels. At 5 twips per pixel a
    // unit is 5 printer pixels, or 25 twips once Moved has multiplied it.
    if (gRouteToPrinter != 0) return PixelTwipsX(surface);
    return 1;
}

// Draws on the surface exactly as given, without routing, in the pen's current colour and width.
// Each segment starts where the last one ended, so the corners join, and the fill plays no part.
void FourEdges(pf::Surface& surface, const TwipsRect& r) {
    surface.DrawSegment(r.left, r.top, r.right, r.top);
    surface.DrawSegment(r.right, r.top, r.right, r.bottom);
    surface.DrawSegment(r.right, r.bottom, r.left, r.bottom);
    surface.DrawSegment(r.left, r.bottom, r.left, r.top);
}

// The colours and fill a box drawing borrows and hands back.
struct SurfaceColors {
    // Pen width and pen style are not kept here, so whoever changes those must reset them
    // separately.
    int32_t pen = 0;
    int fillPattern = pf::FillSolid;
    int32_t fill = 0;

    static SurfaceColors Of(const pf::Surface& surface) {
        return {surface.PenColor(), surface.FillPattern(), surface.FillColor()};
    }
    void PutBack(pf::Surface& surface) const {
        surface.SetPenColor(pen);
        surface.SetFillColor(fill);
        surface.SetFillPattern(fillPattern);
    }
};

// The product is formed in 64 bits and narrowed before it is added, so a distance beyond 16 bits
// is an error even where the sum would fit. Edge 300 moved by -2 pixels at 15 twips gives 270.
int16_t Moved(int16_t edge, int32_t pixels, int16_t twipsPerPixel) {
    return pf::ToInt16(edge + pf::ToInt16(int64_t{pixels} * twipsPerPixel));
}

}  // namespace

namespace QW2 {

// Without box, fill is ignored. Colours, pen width and fill pattern are used as the surface has
// them, so the caller sets them beforehand.
void DrawLine(pf::Surface& window, int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool box, bool fill) {
    ErrorTrap trap("DrawLine", "QW2");
    trap(1, [&] {
        pf::Surface& surface = RoutedSurface(window);
        if (!box) {
            surface.DrawSegment(x1, y1, x2, y2);
        } else if (!fill) {
            surface.DrawBox(x1, y1, x2, y2);
        } else {
            surface.FillBoxSolid(x1, y1, x2, y2);
        }
    });
}

void FrameRect(pf::Surface& window, int16_t top, int16_t left, int16_t bottom, int16_t right) {
    ErrorTrap trap("FrameRect", "QW2");
    pf::Surface* surface = nullptr;
    SurfaceColors before;
    int16_t unit = 1;
    trap(1, [&] {
        surface = &RoutedSurface(window);
        before = SurfaceColors::Of(*surface);
        unit = BoxUnit(*surface);
    });
    // The pointer is still null only when the routing itself failed, and then there is nothing to
    // draw on or to put back.
    if (!surface) return;
    trap(2, [&] {
        surface->SetPenColor(pf::vbBlack);
        surface->SetFillPattern(pf::FillTransparent);
        surface->SetFillColor(pf::vbBlack);
        // On a window the width is left alone, so the outline there is as wide as the caller's
        // pen.
        if (gRouteToPrinter != 0) surface->SetPenWidth(unit);
    });
    trap(3, [&] { FourEdges(*surface, {top, left, bottom, right}); });
    // A step of its own, so the colours return even when drawing the edges failed. On the printer
    // the width goes to 1, not to its earlier value, so a wider pen set by the caller does not
    // outlast this call.
    trap(4, [&] {
        before.PutBack(*surface);
        if (gRouteToPrinter != 0) surface->SetPenWidth(1);
    });
}

void EraseRect(pf::Surface& window, int16_t top, int16_t left, int16_t bottom, int16_t right) {
    ErrorTrap trap("EraseRect", "QW2");
    if (gRouteToPrinter != 0) return;
    // The pen is white as well as the fill, because DrawBox also outlines the box and would
    // otherwise leave a visible edge.
    trap(1, [&] {
        window.SetFillPattern(pf::FillSolid);
        window.SetPenColor(pf::vbWhite);
        window.SetFillColor(pf::vbWhite);
    });
    trap(2, [&] { window.DrawBox(left, top, right, bottom); });
    // Fixed colours are set here instead of the earlier ones, so a caller that needs its own must
    // set them again.
    trap(3, [&] {
        window.SetPenColor(pf::vbBlack);
        window.SetFillColor(pf::vbWhite);
        window.SetFillPattern(pf::FillSolid);
    });
}

// Divides by the screen's twips per pixel, not by gOutputTwipsX and gOutputTwipsY, because it
// works on the window's pixels even while output is routed to the printer. At 15 twips per pixel,
// left 100 becomes pixel 6.
void InvertArea(pf::Surface& window, int16_t top, int16_t left, int16_t bottom, int16_t right) {
    const int perPixelX = pf::ScreenTwipsPerPixelX();
    const int perPixelY = pf::ScreenTwipsPerPixelY();
    window.InvertPixels(static_cast<int>(pf::IntDiv(left, perPixelX)), static_cast<int>(pf::IntDiv(top, perPixelY)),
                        static_cast<int>(pf::IntDiv(right, perPixelX)),
                        static_cast<int>(pf::IntDiv(bottom, perPixelY)));
}

void ListArea(pf::Surface& window, int16_t top, int16_t left, int16_t bottom, int16_t right) {
    EraseRect(window, top, left, bottom, right);
    // Only the local copies of the edges grow, so the caller's rectangle stays as it was. At 15
    // twips per pixel, top 300 becomes 270 and bottom 900 becomes 930.
    InsetRect(top, left, bottom, right, -2);
    FrameRect(window, top, left, bottom, right);
}

// Each edge moves in a step of its own, so one that overflows keeps its old value while the others
// still move. The negation is done in 32 bits because -32768 has no 16-bit opposite.
void InsetRect(int16_t& top, int16_t& left, int16_t& bottom, int16_t& right, int16_t n) {
    ErrorTrap trap("InsetRect", "QW2");
    trap(1, [&] { top = Moved(top, n, gOutputTwipsY); });
    trap(2, [&] { left = Moved(left, n, gOutputTwipsX); });
    trap(3, [&] { bottom = Moved(bottom, -int32_t{n}, gOutputTwipsY); });
    trap(4, [&] { right = Moved(right, -int32_t{n}, gOutputTwipsX); });
}

}  // namespace QW2

namespace QW1 {

namespace {

// Enlarges the shared BoxRect, hence the minus sign for InsetRect. With 2 units on a window each
// edge moves out 2 pixels; with a printer unit of 5 it moves 10 printer pixels.
void Grow(int16_t units, int16_t unit) {
    QW2::InsetRect(BoxRect.top, BoxRect.left, BoxRect.bottom, BoxRect.right, pf::ToInt16(-int32_t{units} * unit));
}

void Frame(pf::Surface& surface) { QW2::FrameRect(surface, BoxRect.top, BoxRect.left, BoxRect.bottom, BoxRect.right); }

// Sets no colour itself; it relies on the black pen BoxIt chose, which FrameRect also puts back
// after each frame.
void TopLine(pf::Surface& surface) {
    QW2::DrawLine(surface, BoxRect.left, BoxRect.top, BoxRect.right, BoxRect.top, false, false);
}

void BottomLine(pf::Surface& surface) {
    QW2::DrawLine(surface, BoxRect.left, BoxRect.bottom, BoxRect.right, BoxRect.bottom, false, false);
}

// Twice the box unit wide, set directly: a dot drawn to make the printer take
// the pen would print at the paper's corner.
void WidePen(pf::Surface& surface, int16_t unit) { surface.SetPenWidth(2 * unit); }

// BoxRect is both input and result: each Grow moves the next line further out, and the final
// rectangle is what the caller sees. Changing the order of growing and drawing therefore moves the
// lines.
void DrawStyle(pf::Surface& surface, int16_t style, int16_t unit) {
    switch (style) {
        case BoxPlain:
            Grow(2, unit);
            Frame(surface);
            break;
        // Draws the edges directly because FrameRect would set the printer's pen back to one unit
        // and lose the double width.
        case BoxThick:
            Grow(3, unit);
            WidePen(surface, unit);
            surface.SetPenColor(pf::vbBlack);
            surface.SetFillPattern(pf::FillTransparent);
            surface.SetFillColor(pf::vbBlack);
            FourEdges(surface, BoxRect);
            break;
        case BoxShadow:
            Grow(2, unit);
            Frame(surface);
            // Only the right and bottom edges shift, so the second frame thickens those two sides
            // into a shadow. In all, top and left grow by 2 units, right and bottom by 3.
            BoxRect.right = Moved(BoxRect.right, unit, gOutputTwipsX);
            BoxRect.bottom = Moved(BoxRect.bottom, unit, gOutputTwipsY);
            Frame(surface);
            break;
        case BoxFrame:
            // The inner frame lies on BoxRect itself, before any growth.
            Frame(surface);
            Grow(2, unit);
            Frame(surface);
            // Nothing is drawn after this; it only reserves room outside the outer frame. The 2
            // here are output pixels, not box units, so on a window each edge has moved 4 pixels
            // in all, or 60 twips at 15 per pixel.
            BoxRect.bottom = Moved(BoxRect.bottom, 2, gOutputTwipsY);
            BoxRect.top = Moved(BoxRect.top, -2, gOutputTwipsY);
            BoxRect.left = Moved(BoxRect.left, -2, gOutputTwipsX);
            BoxRect.right = Moved(BoxRect.right, 2, gOutputTwipsX);
            break;
        case BoxTopBottomThin:
            Grow(2, unit);
            TopLine(surface);
            BottomLine(surface);
            break;
        case BoxTopBottomThick:
            Grow(3, unit);
            WidePen(surface, unit);
            TopLine(surface);
            BottomLine(surface);
            break;
        case BoxTopBottomDouble:
            Grow(2, unit);
            TopLine(surface);
            BottomLine(surface);
            // The outer pair is also longer than the inner one, since Grow moves the left and
            // right edges out too.
            Grow(2, unit);
            TopLine(surface);
            BottomLine(surface);
            break;
        case BoxBottomThin:
            // All four sides grow although only the bottom line is drawn.
            Grow(2, unit);
            BottomLine(surface);
            break;
        case BoxBottomDouble:
            Grow(2, unit);
            BottomLine(surface);
            Grow(2, unit);
            BottomLine(surface);
            break;
        default: break;
    }
}

}  // namespace

void BoxIt(int16_t style) {
    ErrorTrap trap("BoxIt", "QW1");
    pf::Surface* surface = nullptr;
    SurfaceColors before;
    int16_t unit = 1;
    trap(1, [&] {
        surface = &OutputSurface();
        before = SurfaceColors::Of(*surface);
        surface->SetPenColor(pf::vbBlack);
        unit = BoxUnit(*surface);
    });
    // With no printer routing and no OutputForm, OutputSurface raises its error before the pointer
    // is set, and BoxRect stays unchanged.
    if (!surface) return;
    trap(2, [&] { DrawStyle(*surface, style, unit); });
    // Runs even when drawing failed. PenNormal undoes the double width of the thick styles, which
    // PutBack does not cover.
    trap(3, [&] {
        QW2::PenNormal();
        before.PutBack(*surface);
    });
}

}  // namespace QW1
