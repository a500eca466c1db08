// print/page_headers.cpp: the short and long page headers on the output.
#include "print/page_headers.h"

#include <algorithm>
#include <cstdlib>

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/pictures.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "model/doc_slots.h"
#include "model/ucase.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "print/header_measuring.h"
#include "print/page_pictures.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "worksheet/DisplayWnd.h"

namespace {

// Draws the short header's titles, page number, date, time and picture, and the long header's rows
// of show information with the comparison banner, each returning the y below what it drew. A text
// is chosen, measured in its slot's font, placed against the print area and then written, so the
// font has to be set before any width or height is taken. Placed rectangles go into the current
// kind's layout table, where later steps find them. The show title is placed after the paperwork
// title because it narrows itself to stay clear of that title's stored rectangle.
int16_t Attr(int16_t slot, int attribute) { return PInfo(gPwork, slot, attribute); }

std::string InCapitals(int16_t slot, std::string text) {
    // Done before a text is measured, since capitals change its width.
    if (Attr(slot, AttrCapitals) != 0) return UCase(text);
    return text;
}

// Writes the text into the rectangle with the slot's alignment and boxes it;
// the rectangle comes back grown by the box's room.
void WriteBoxedBlock(int16_t slot, std::string_view text, TwipsRect& rect) {
    QW2::TextBox(OutputSurface(), text, rect.top, rect.left, rect.bottom, rect.right, Attr(slot, 8));
    // BoxIt works on the shared BoxRect, so the rectangle is copied in before the call and the
    // grown one copied back after it.
    BoxRect = rect;
    QW1::BoxIt(Attr(slot, AttrBox));
    rect = BoxRect;
}

// A long-header text's font: the layout's, or the show's own face and size
// when its override is on; 12 points (kept in the layout) when the face is
// empty or the size unusable.
void SetLongHeaderFont(int16_t slot, int16_t style) {
    std::string face = PFontStr(gPwork, slot);
    int16_t size = Attr(slot, AttrSize);
    QW2::PenNormal();
    // The slot test stands first, so the override tables are not read for other slots, such as the
    // column-header slot the comparison banner borrows.
    if (slot <= SlotLongHeader6 && HeaderOverrideAttrs(slot, 0) == -1) {
        face = HeaderOverrideFonts(slot);
        size = HeaderOverrideAttrs(slot, AttrSize);
    }
    pf::Surface& surface = OutputSurface();
    if (!face.empty() && size >= 1 && size <= 2048) {
        surface.SetFontFace(face);
        surface.SetFontPoints(size);
    } else {
        PInfo(gPwork, slot, AttrSize) = 12;
        // A named face is still used when just its size was unusable; with an empty face the
        // surface keeps the one it has.
        if (!face.empty()) surface.SetFontFace(face);
        surface.SetFontPoints(12);
    }
    QW1::SetOnlySty(style);
}

// Draws one long-header text standing on the bottom edge of its row.
void DrawLongHeaderText(int16_t slot, std::string text, int16_t rowTop, int16_t h) {
    PInfo(gPwork, slot, AttrShown) = -1;
    text = InCapitals(slot, std::move(text));
    SetLongHeaderFont(slot, Attr(slot, AttrStyle));
    // Both texts of a row share this bottom edge, so a smaller one sits lower: a row at 1000 with
    // height 300 ends at 1300, and a text 240 high starts at 1060.
    const int16_t bottom = pf::ToInt16(int32_t{rowTop} + h);
    PInfo(gPwork, slot, AttrDrawnBottom) = bottom;
    PInfo(gPwork, slot, AttrDrawnTop) = pf::ToInt16(int32_t{bottom} - QW1::FNTextHeight(text));
    // Sets left and right only for a slot that hugs a side; otherwise the text is drawn between
    // the left and right already stored.
    HugLongHeaderLine(slot, int32_t{QW1::FNTextWidth(text)} + OutputPixelsX(5));
    QW2::TextBox(OutputSurface(), text, Attr(slot, AttrDrawnTop), Attr(slot, AttrDrawnLeft),
                 Attr(slot, AttrDrawnBottom), Attr(slot, AttrDrawnRight), Attr(slot, 8));
}

}  // namespace

TwipsRect PlaceShortHeaderBlock(int16_t slot, int16_t width) {
    const int32_t left0 = Attr(slot, AttrLeft);
    // Narrows the slot's stored right edge when the layout is wider than the text needs. It is not
    // widened again here, and the change stays in the layout.
    if (Attr(slot, AttrRight) - left0 > width) PInfo(gPwork, slot, AttrRight) = pf::ToInt16(left0 + width);
    int32_t top = gPrintT + int32_t{Attr(slot, AttrTop)};
    int32_t left = gPrintL + left0;
    int32_t bottom = top + Attr(slot, AttrLineHt);
    int32_t right = left + width;
    // The hug flags are tested in turn and a later one overrides an earlier one on the same axis,
    // so centre wins over right and right over left. Each adds two pixels to the block's size.
    const int16_t hugs = Attr(slot, AttrHugs);
    if (hugs & HugTop) {
        bottom = gPrintT + (bottom - top) + OutputPixelsY(2);
        top = gPrintT;
    }
    if (hugs & HugLeft) {
        right = gPrintL + (right - left) + OutputPixelsX(2);
        left = gPrintL;
    }
    if (hugs & HugRight) {
        // With a right edge of 11520, a width of 2000 and 15-twip pixels, the block starts at
        // 11520 - 2000 - 30 = 9490.
        left = gPrintR - (right - left) - OutputPixelsX(2);
        right = gPrintR;
    }
    if (hugs & HugCenter) {
        const int32_t across = right - left;
        // A print area from 720 to 11520 has its middle at 6120; a block 2000 wide then starts at
        // 5120 and, with the two pixels, ends at 7150.
        left = pf::CInt((gPrintR - gPrintL) / 2.0 + gPrintL);
        left = pf::CInt(left - across / 2.0);
        right = left + across + OutputPixelsX(2);
    }
    return {pf::ToInt16(top), pf::ToInt16(left), pf::ToInt16(bottom), pf::ToInt16(right)};
}

// Overwrites whatever the slot holds, unlike RecordBlock, which keeps the first rectangle of a
// page.
void StoreBlockRect(int16_t slot, const TwipsRect& rect) {
    PInfo(gPwork, slot, AttrDrawnTop) = rect.top;
    PInfo(gPwork, slot, AttrDrawnLeft) = rect.left;
    PInfo(gPwork, slot, AttrDrawnBottom) = rect.bottom;
    PInfo(gPwork, slot, AttrDrawnRight) = rect.right;
}

TwipsRect PlaceShowTitle(int16_t width, const TwipsRect& neighbour, int16_t limit) {
    TwipsRect rect = PlaceShortHeaderBlock(SlotShowTitle, width);
    while (RectsOverlap(rect, neighbour)) {
        width = pf::ToInt16(int32_t{width} - OutputPixelsX(4));
        // The width is tested before placing, so the last rectangle wider than the limit stands
        // even if it still overlaps. With steps of 60 and a limit of 1080, a title at 1140 is not
        // narrowed further.
        if (width <= limit) break;
        rect = PlaceShortHeaderBlock(SlotShowTitle, width);
    }
    StoreBlockRect(SlotShowTitle, rect);
    return rect;
}

// Changes just the horizontal edges. With both flags set the right side wins, and with neither the
// stored edges stay as they are.
void HugLongHeaderLine(int16_t slot, int32_t width) {
    const int16_t hugs = Attr(slot, AttrHugs);
    if (hugs & HugLeft) {
        PInfo(gPwork, slot, AttrDrawnLeft) = gPrintL;
        PInfo(gPwork, slot, AttrDrawnRight) = pf::ToInt16(gPrintL + width + OutputPixelsX(2));
    }
    if (hugs & HugRight) {
        PInfo(gPwork, slot, AttrDrawnRight) = gPrintR;
        PInfo(gPwork, slot, AttrDrawnLeft) = pf::ToInt16(gPrintR - width - OutputPixelsX(2));
    }
}

// The comparisons are strict, so rectangles that merely touch do not overlap, nor does one without
// width or height overlap anything.
bool RectsOverlap(const TwipsRect& a, const TwipsRect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

std::string ShortHeaderText(int16_t slot, std::string_view pageText) {
    std::string text;
    switch (slot) {
        case SlotPworkTitle:
            text = PworkTitle;
            if (text.empty() && gPwork != KindWorksheet && gPwork != KindReport) text = "Paperwork Title";
            break;
        case SlotPageNumber: text = pageText; break;
        case SlotDate: text = DatedText.empty() ? "30 April" : DatedText; break;
        case SlotTime: text = TimeText.empty() ? "10:00am" : TimeText; break;
        default: break;
    }
    return InCapitals(slot, std::move(text));
}

std::string ShowTitleText() {
    // Falls back from the show's own title to the document's name and then to a fixed word, so the
    // result is not empty.
    std::string text = ShowInfo(1);
    if (text.empty()) text = DocNames(1);
    if (text.empty()) text = "Untitled";
    return InCapitals(SlotShowTitle, std::move(text));
}

// The taller of the two slots that have text. An empty side does not count, however tall its slot,
// and a row with neither gives 0.
int16_t LongHeaderRowHeight(const LongHeaderRow& row) {
    int16_t h = 0;
    if (!ShowInfo(row.leftLine).empty()) h = Attr(row.leftSlot, AttrLineHt);
    if (!ShowInfo(row.rightLine).empty() && Attr(row.rightSlot, AttrLineHt) > h) h = Attr(row.rightSlot, AttrLineHt);
    return h;
}

std::string ComparisonBannerText() {
    return "COMPARISON PAPERWORK:\r\nChanges made since " + CompareFileText + ", are highlighted";
}

TwipsRect ComparisonBannerRect(int16_t rowsBottom) {
    // The font is set first because the height of the banner's two lines is measured in it. It
    // also stays in force for the caller, which draws the banner without setting one.
    SetLongHeaderFont(SlotColumnHeaders, Attr(SlotColumnHeaders, AttrStyle) | StyleBold);
    const int16_t top = pf::ToInt16(int32_t{rowsBottom} + OutputPixelsY(2));
    return {top, gPrintL, pf::ToInt16(int32_t{top} + 2 * QW1::FNTextHeight(HeightSample)), gPrintR};
}

namespace qw {

int16_t FNPrintShortHeader(int16_t page, int16_t y) {
    ErrorTrap trap("FNPrintShortHeader", "QW");
    trap(1, [] { MainCode3::SetPictures(); });
    trap(2, [] {
        DatedText.clear();
        QW2::StampDateTime();
    });
    for (int16_t slot = SlotPworkTitle; slot <= SlotTime && !trap.Left(); ++slot) {
        bool shown = false;
        trap(3, [&] { shown = Attr(slot, AttrShown) != 0; });
        if (!shown) continue;
        std::string text;
        int16_t width = 0;
        TwipsRect rect{};
        trap(4, [&] {
            QW1::SetFontSizeSty(slot);
            QW2::PenNormal();
        });
        trap(5, [&] { text = ShortHeaderText(slot, page > 0 ? "Page " + std::to_string(page) : std::string()); });
        // A page number without a page gets no width at all; for any other text the four pixels
        // leave some room around it.
        trap(6, [&] {
            width = slot == SlotPageNumber && page <= 0
                        ? 0
                        : pf::ToInt16(int32_t{QW1::FNTextWidth(text)} + OutputPixelsY(4));
        });
        trap(7, [&] {
            rect = PlaceShortHeaderBlock(slot, width);
            // Stored before boxing, so the recorded rectangle lacks the box's room, while the y
            // returned counts it.
            StoreBlockRect(slot, rect);
        });
        trap(8, [&] {
            // An empty text is not drawn, yet its rectangle is recorded and its bottom still
            // counts below.
            if (!text.empty()) WriteBoxedBlock(slot, text, rect);
        });
        if (rect.bottom > y) y = rect.bottom;
    }
    bool titleShown = false;
    trap(9, [&] { titleShown = Attr(SlotShowTitle, AttrShown) != 0; });
    if (titleShown) {
        std::string text;
        TwipsRect rect{};
        trap(10, [&] {
            QW1::SetFontSizeSty(SlotShowTitle);
            QW2::PenNormal();
            text = ShowTitleText();
        });
        trap(11, [&] {
            const TwipsRect paperworkTitle{Attr(SlotPworkTitle, AttrDrawnTop), Attr(SlotPworkTitle, AttrDrawnLeft),
                                           Attr(SlotPworkTitle, AttrDrawnBottom), Attr(SlotPworkTitle, AttrDrawnRight)};
            const int16_t width = pf::ToInt16(int32_t{QW1::FNTextWidth(text)} + OutputPixelsX(4));
            rect = PlaceShowTitle(width, paperworkTitle, OutputPixelsY(72));
        });
        trap(12, [&] {
            // The rectangle may have been narrowed to clear the paperwork title, so the text is
            // cut to the width it ended up with.
            const std::string cut = QW2::FNEllipsisStr(OutputSurface(), text, std::abs(rect.right - rect.left));
            WriteBoxedBlock(SlotShowTitle, cut, rect);
        });
        if (rect.bottom > y) y = rect.bottom;
    }
    trap(13, [&] {
        QW2::PenNormal();
        if (Attr(SlotHeaderGraphic, AttrShown) == 0) return;
        const int16_t bottom = QW1::FNDrawPict(SlotHeaderGraphic, gPrintT, gPrintL, true);
        if (bottom > y) y = bottom;
    });
    trap(14, [&] {
        // The kind's short-header height is a minimum measured from the top of the print area;
        // taller content pushes y further down.
        const int16_t least = pf::ToInt16(int32_t{gPrintT} + QW1::FNMake72(ShortHt(gPwork)));
        if (least > y) y = least;
    });
    return y;
}

int16_t FNPrintLongHeader(int16_t y) {
    ErrorTrap trap("FNPrintLongHeader", "QW");
    const int16_t top = y;
    int16_t h = 0;
    bool drawn = false;
    trap(1, [] {
        if (!OutputForm && gRouteToPrinter == 0) OutputForm = &TheDisplayWnd();
    });
    trap(2, [] { QW2::PenNormal(); });
    trap(3, [] {
        // Cleared for the whole long header first, so that afterwards the flag marks just the
        // slots drawn this time.
        for (int slot = SlotLongHeader1; slot <= SlotLongHeader6; ++slot) PInfo(gPwork, slot, AttrShown) = 0;
    });
    for (const LongHeaderRow& row : LongHeaderRows) {
        if (trap.Left()) break;
        const std::string& left = ShowInfo(row.leftLine);
        const std::string& right = ShowInfo(row.rightLine);
        if (left.empty() && right.empty()) continue;
        trap(4, [&] { h = LongHeaderRowHeight(row); });
        if (h <= 0) continue;
        trap(5, [&] {
            if (left.empty()) return;
            DrawLongHeaderText(row.leftSlot, left, y, h);
            drawn = true;
        });
        trap(6, [&] {
            if (right.empty()) return;
            DrawLongHeaderText(row.rightSlot, right, y, h);
            drawn = true;
        });
        // Moved on after both sides are drawn, because they share the same row top.
        trap(7, [&] { y = pf::ToInt16(int32_t{y} + h); });
    }
    trap(8, [&] {
        if (ComparePaperwork != -1) return;
        const TwipsRect banner = ComparisonBannerRect(y);
        QW2::TextBox(OutputSurface(), ComparisonBannerText(), banner.top, banner.left, banner.bottom, banner.right,
                     AlignLeft);
    });
    // The frame spans the print area's width from the first row's top to y, which the banner did
    // not move, so the banner stays outside it. The first long-header slot sets the style for all
    // rows.
    trap(9, [&] {
        const int16_t style = Attr(SlotLongHeader1, AttrBox);
        if (!drawn || style == 0) return;
        BoxRect = {top, gPrintL, y, gPrintR};
        QW1::BoxIt(style);
    });
    int16_t end = y;
    trap(10, [&] { end = LongHeaderEnd(top, y, drawn, nullptr); });
    return end;
}

}  // namespace qw
