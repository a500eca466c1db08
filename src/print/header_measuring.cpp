// print/header_measuring.cpp: page headers and pictures measured, not drawn.
#include "print/header_measuring.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "model/ucase.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "print/page_headers.h"
#include "print/page_pictures.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// Returns a copy, so code that changes an attribute writes to PInfo directly.
int16_t Attr(int16_t slot, int attribute) { return PInfo(gPwork, slot, attribute); }

// A negative inset moves all four edges outward.
void Grow(TwipsRect& r, int n) { QW2::InsetRect(r.top, r.left, r.bottom, r.right, pf::ToInt16(-n)); }

constexpr const char* PictureTooLarge =
    "Sorry!\r\n\r\nThe graphic you are trying to use\r\nis either too tall or too wide.";

}  // namespace

// Works on its own copy and returns it. With a unit of 5 on the printer, BoxThick grows by 15,
// against 3 on a window. The top-and-bottom and bottom-only styles take room on all four sides as
// well.
TwipsRect GrownByBox(TwipsRect rect, int16_t style) {
    const int unit = gRouteToPrinter != 0 ? PixelTwipsX(pf::ThePrinter()) : 1;
    switch (style) {
        case BoxPlain:
        case BoxTopBottomThin:
        case BoxBottomThin: Grow(rect, 2 * unit); break;
        case BoxThick:
        case BoxTopBottomThick: Grow(rect, 3 * unit); break;
        case BoxShadow:
            Grow(rect, 2 * unit);
            // The shadow falls to the right and below only, so those two edges get one more unit,
            // converted to twips here because the edges are changed directly.
            rect.right = pf::ToInt16(rect.right + int32_t{unit} * gOutputTwipsX);
            rect.bottom = pf::ToInt16(rect.bottom + int32_t{unit} * gOutputTwipsY);
            break;
        case BoxFrame:
            // The drawn frame's outer outline lies 2 units out, and 2 pixels more are kept clear.
            Grow(rect, 2 * unit);
            Grow(rect, 2);
            break;
        case BoxTopBottomDouble:
        case BoxBottomDouble:
            Grow(rect, 2 * unit);
            Grow(rect, 2 * unit);
            break;
        default: break;
    }
    return rect;
}

// Without a banner, rows from 1000 to 1600 and no box give 1600; a box moves the end down by its
// room. With a banner the box closes at the banner's top, and the lower of the two bottoms is
// returned.
int16_t LongHeaderEnd(int16_t top, int16_t rowsBottom, bool anyLine, TwipsRect* boxed) {
    // Without a banner this rectangle has no height, so its top and bottom both stand for the end
    // of the rows.
    TwipsRect current{rowsBottom, gPrintL, rowsBottom, gPrintR};
    if (ComparePaperwork == -1) current = ComparisonBannerRect(rowsBottom);
    // Taken before current is replaced by the box, because the banner's bottom is still needed for
    // the result.
    const int16_t below = current.bottom;
    if (!anyLine) return below;
    const int16_t style = Attr(SlotLongHeader1, AttrBox);
    if (style != 0) current = {top, gPrintL, current.top, gPrintR};
    current = GrownByBox(current, style);
    if (boxed) *boxed = current;
    return std::max(below, current.bottom);
}

namespace PrePrint {

// Works on the shared BoxRect: callers load their rectangle into it, call this and read the grown
// one back.
void PreBoxIt(int16_t style) {
    ErrorTrap trap("PreBoxIt", "PrePrint");
    trap(1, [&] { BoxRect = GrownByBox(BoxRect, style); });
}

// Each block can only push y down, so the result is never above the y passed in.
int16_t FNPreShortHeader(int16_t page, int16_t y) {
    ErrorTrap trap("FNPreShortHeader", "PrePrint");
    trap(1, [] { MainCode3::SetPictures(); });
    for (int16_t slot = SlotPworkTitle; slot <= SlotTime && !trap.Left(); ++slot) {
        bool shown = false;
        trap(2, [&] { shown = Attr(slot, AttrShown) != 0; });
        if (!shown) continue;
        std::string text;
        int16_t width = 0;
        TwipsRect rect{};
        trap(3, [&] { QW1::SetFontSizeSty(slot); });
        trap(4, [&] { text = ShortHeaderText(slot, page >= 1 ? "Page " + pf::Str(int{page}) : std::string()); });
        trap(5, [&] {
            // Below page 1 there is no page number to measure, so its block gets no width, not
            // even the 4 pixels of margin.
            width = slot == SlotPageNumber && page < 1
                        ? 0
                        : pf::ToInt16(int32_t{QW1::FNTextWidth(text)} + OutputPixelsX(4));
        });
        trap(6, [&] {
            rect = PlaceShortHeaderBlock(slot, width);
            // Stored before the box is added, so the block's attributes hold the text area without
            // box room.
            StoreBlockRect(slot, rect);
        });
        trap(7, [&] {
            // An empty block takes no box room and leaves BoxRect at the last block that had text,
            // which the show title uses as its neighbour.
            if (text.empty()) return;
            BoxRect = rect;
            PreBoxIt(Attr(slot, AttrBox));
            rect = BoxRect;
        });
        y = std::max(y, rect.bottom);
    }
    bool titleShown = false;
    trap(8, [&] { titleShown = Attr(SlotShowTitle, AttrShown) != 0; });
    if (titleShown) {
        std::string text;
        TwipsRect rect{};
        trap(9, [&] {
            QW1::SetFontSizeSty(SlotShowTitle);
            text = ShowTitleText();
        });
        trap(10, [&] {
            // Must be read before the next step overwrites BoxRect with the title's own rectangle.
            const TwipsRect neighbour = BoxRect;
            const int16_t width = pf::ToInt16(int32_t{QW1::FNTextWidth(text)} + OutputPixelsX(4));
            rect = PlaceShowTitle(width, neighbour, OutputPixelsX(72));
        });
        trap(11, [&] {
            BoxRect = rect;
            PreBoxIt(Attr(SlotShowTitle, AttrBox));
            rect = BoxRect;
        });
        y = std::max(y, rect.bottom);
    }
    trap(12, [&] {
        if (Attr(SlotHeaderGraphic, AttrShown) == 0) return;
        y = std::max(y, FNPreDrawPict(SlotHeaderGraphic, gPrintT, gPrintL, true));
    });
    // The short-header height is a minimum: blocks reaching lower extend the header, but higher
    // ones do not shorten it.
    trap(13, [&] { y = std::max(y, pf::ToInt16(int32_t{gPrintT} + QW1::FNMake72(ShortHt(gPwork)))); });
    return y;
}

// Sets the shown flags of the six line slots anew: all go off first, then each line with text in a
// row of positive height goes on. The rows advance y, and LongHeaderEnd adds banner and box.
int16_t FNPreLongHeader(int16_t y) {
    ErrorTrap trap("FNPreLongHeader", "PrePrint");
    const int16_t top = y;
    int16_t h = 0;
    bool anyLine = false;
    trap(1, [] {
        for (int slot = SlotLongHeader1; slot <= SlotLongHeader6; ++slot) PInfo(gPwork, slot, AttrShown) = 0;
    });
    auto measureLine = [&](int16_t slot, std::string text) {
        PInfo(gPwork, slot, AttrShown) = -1;
        anyLine = true;
        // Capitals are applied before measuring because they change the width of the text.
        if (Attr(slot, AttrCapitals) != 0) text = UCase(text);
        QW1::SetFontSizeSty(slot);
        const int16_t bottom = pf::ToInt16(int32_t{y} + h);
        PInfo(gPwork, slot, AttrDrawnBottom) = bottom;
        // Lines stand on the bottom of their row, so two fonts in one row end level: with y 1000,
        // h 240 and a text height of 200, the line runs from 1040 to 1240.
        PInfo(gPwork, slot, AttrDrawnTop) = pf::ToInt16(int32_t{bottom} - QW1::FNTextHeight(text));
        HugLongHeaderLine(slot, QW1::FNTextWidth(text));
    };
    for (const LongHeaderRow& row : LongHeaderRows) {
        if (trap.Left()) break;
        const std::string& left = ShowInfo(row.leftLine);
        const std::string& right = ShowInfo(row.rightLine);
        if (left.empty() && right.empty()) continue;
        trap(2, [&] { h = LongHeaderRowHeight(row); });
        if (h <= 0) continue;
        trap(3, [&] {
            if (!left.empty()) measureLine(row.leftSlot, left);
        });
        trap(4, [&] {
            if (!right.empty()) measureLine(row.rightSlot, right);
        });
        // Advanced only after both sides are measured, as measureLine reads y and h by reference.
        trap(5, [&] { y = pf::ToInt16(int32_t{y} + h); });
    }
    int16_t end = y;
    trap(6, [&] {
        TwipsRect boxed{};
        end = LongHeaderEnd(top, y, anyLine, &boxed);
        if (anyLine) BoxRect = boxed;
    });
    return end;
}

// Starts from a rectangle without size at the offset position and extends it by the picture's
// size. With no file name, or a file that is not found, it stays without size and is still stored
// when store is set.
int16_t FNPreDrawPict(int16_t slot, int16_t y, int16_t x, bool store) {
    ErrorTrap trap("FNPreDrawPict", "PrePrint");
    int16_t top = 0, left = 0, bottom = 0, right = 0;
    trap(1, [&] {
        top = pf::ToInt16(int32_t{y} + Attr(slot, AttrTop));
        left = pf::ToInt16(int32_t{x} + Attr(slot, AttrLeft));
        bottom = top;
        right = left;
    });
    bool shown = false;
    // Only -1 counts as shown here, while the short header lets any nonzero value through to this
    // call.
    trap(2, [&] { shown = Attr(slot, AttrShown) == -1; });
    if (!shown) return top;
    bool refused = false;
    trap(3, [&] {
        const bool body = slot == SlotBodyGraphic;
        std::string& file = body ? BodyGraphics(gPwork) : HeaderGraphic;
        if (file.empty()) return;
        if (!qw::FileExists(file)) {
            DocDirty(5) = -1;
            return;
        }
        const pf::Picture& picture = body ? BodyPicture : HeaderPicture;
        const double lowest = top + picture.HeightTwips();
        const double rightmost = left + picture.WidthTwips();
        // Compared as a double before the conversion to 16 bits: a top of 20000 and a height of
        // 15000 give 35000, which is refused.
        const bool tooTall = lowest > 32767.0;
        if (!tooTall) bottom = pf::CInt(lowest);
        if (tooTall || rightmost > 32767.0) {
            refused = true;
            pf::MsgBox({PictureTooLarge, pf::Here()}, pf::vbCritical);
            PInfo(gPwork, slot, AttrShown) = 0;
            // file refers to the stored name itself, so this clears the show's entry and not a
            // copy.
            file.clear();
            DocDirty(5) = -1;
            return;
        }
        right = pf::CInt(rightmost);
    });
    // The return inside the step leaves only that step, so this flag is what keeps a refused
    // picture from being stored. A picture that is only too wide still returns its full bottom;
    // one too tall returns its top.
    if (refused) return bottom;
    trap(4, [&] {
        if (store) StoreBlockRect(slot, {top, left, bottom, right});
    });
    return bottom;
}

}  // namespace PrePrint
