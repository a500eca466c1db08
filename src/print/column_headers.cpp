// print/column_headers.cpp: the column-header band and the title line.
#include "print/column_headers.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "platform/runtime/rt.h"
#include "print/header_measuring.h"
#include "print/page_blocks.h"
#include "print/print_rows.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"

namespace {

// The category's long name when it fits the room, else its medium name when
// that fits, else its short name cut to the room.
std::string HeaderText(int16_t code, int16_t room) {
    pf::Surface& surface = OutputSurface();
    std::string name;
    // FNChopStr hands a text that fits back unchanged, so equality with the whole name ends the
    // search. When no name fits, the loop runs out with the cut short name still in name.
    for (int kind = LongName; kind <= ShortName; ++kind) {
        const std::string whole = QW2::TrimAll(CategoryNames(code, kind));
        name = QW2::FNChopStr(surface, whole, room);
        if (name == whole) break;
    }
    return name;
}

// The title's rectangle below one body line of space; extra is the pixel
// each twin adds to the width.
TwipsRect TitleRect(int kind, std::string_view text, int16_t y, int16_t x, int16_t extra) {
    // The text is measured in the font selected at the moment, so both callers set slot 20's font
    // first. With y 1000, a body line of 200, a title line of 300, x 500, a text 900 wide and
    // extra 15, the result is top 1200, left 500, bottom 1500, right 1715.
    const int16_t lineHeight = PInfo(kind, SlotMajorTitle, AttrLineHt);
    const int16_t top = pf::ToInt16(y + PInfo(kind, SlotBodyRows, AttrLineHt));
    return {top, x, pf::ToInt16(top + lineHeight), pf::ToInt16(x + QW1::FNTextWidth(text) + lineHeight + extra)};
}

}  // namespace

namespace PrePrint {

int16_t FNPreColumnHeaders(int16_t y, int16_t x, int16_t width) {
    ErrorTrap trap("FNPreColumnHeaders", "PrePrint");
    const int kind = gPwork;
    int16_t below = y;
    trap(1, [] { QW1::SetFontSizeSty(SlotColumnHeaders); });
    trap(2, [&] {
        const int16_t box = PInfo(kind, SlotColumnHeaders, AttrBox);
        // Left and right stay 0 without a box; only the bottom goes into the return value.
        BoxRect = {y, 0, pf::ToInt16(y + PInfo(kind, SlotColumnHeaders, AttrLineHt)), 0};
        if (box != 0) {
            BoxRect.left = x;
            BoxRect.right = pf::ToInt16(x + width);
        }
        PreBoxIt(box);
    });
    trap(3, [&] { PInfo(kind, SlotColumnHeaders, AttrDrawnRight) = 0; });
    // Reads the shared BoxRect after PreBoxIt has had it, so these steps can't change places. The
    // max keeps the result from lying above y.
    trap(4, [&] { below = std::max(y, BoxRect.bottom); });
    return below;
}

int16_t FNPreTitleName(std::string_view text, int16_t y, int16_t x) {
    ErrorTrap trap("FNPreTitleName", "PrePrint");
    const int kind = gPwork;
    int16_t top = y;
    trap(1, [] { QW1::SetFontSizeSty(SlotMajorTitle); });
    trap(2, [&] {
        // The drawing twin takes its rectangle from TitleRect too, so measuring and drawing agree
        // on the top and bottom.
        BoxRect = TitleRect(kind, text, y, x, gOutputTwipsX);
        top = BoxRect.top;
        PreBoxIt(PInfo(kind, SlotMajorTitle, AttrBox));
    });
    trap(3, [&] { RecordBlock(kind, SlotMajorTitle, BoxRect); });
    return std::max(top, BoxRect.bottom);
}

}  // namespace PrePrint

namespace Print {

// The box runs to the print area's right edge whatever the band's width.
int16_t FNPrintColumnHeaders(int16_t y, int16_t x, int16_t /*width*/) {
    ErrorTrap trap("FNPrintColumnHeaders", "Print");
    const int kind = gPwork;
    const int16_t top = y;
    int16_t bottom = y;
    // The rectangle of the last header drawn, which stands in for the box when the slot has none.
    TwipsRect last{0, 0, 0, 0};
    trap(1, [] {
        QW2::PenNormal();
        QW1::SetFontSizeSty(SlotColumnHeaders);
    });
    trap(2, [&] { bottom = pf::ToInt16(y + PInfo(kind, SlotColumnHeaders, AttrLineHt)); });
    trap(3, [&] {
        ForEachPosition(kind, [&](int p, int16_t code) {
            // Codes from ItemDottedLine up, the line columns among them, get no header and leave
            // last as it was.
            if (code >= ItemDottedLine) return;
            const int16_t left = pf::ToInt16(x + ColumnStarts(kind, p));
            const int16_t right = pf::ToInt16(left + ColumnWidths(kind, p));
            // Two pixels less than the column: at 15 twips a pixel, a 600-twip column offers its
            // name 570.
            const int16_t room = pf::ToInt16(right - left - 2 * gOutputTwipsX);
            QW2::TextBox(OutputSurface(), HeaderText(code, room), top, left, bottom, right,
                         code <= 10 ? AlignCentre : AlignLeft);
            last = {top, left, bottom, right};
        });
    });
    trap(4, [&] { PrintVerticals(top, bottom, x); });
    trap(5, [&] {
        const int16_t box = PInfo(kind, SlotColumnHeaders, AttrBox);
        BoxRect = box != 0 ? TwipsRect{top, x, bottom, gPrintR} : last;
        QW1::BoxIt(box);
    });
    // The left edge is x and not BoxRect.left, which without a box is the left of the last header
    // alone; the record has to span the band from its start.
    trap(6, [&] { RecordBlock(kind, SlotColumnHeaders, {BoxRect.top, x, BoxRect.bottom, BoxRect.right}); });
    return std::max(y, BoxRect.bottom);
}

int16_t FNPrintTitleName(std::string_view text, int16_t y, int16_t x) {
    ErrorTrap trap("FNPrintTitleName", "Print");
    const int kind = gPwork;
    int16_t top = y;
    trap(1, [] { QW1::SetFontSizeSty(SlotMajorTitle); });
    trap(2, [&] {
        // The text, the box and the record below all use this BoxRect, so it is set before them
        // and after the font that TitleRect measures with.
        BoxRect = TitleRect(kind, text, y, x, gOutputTwipsY);
        top = BoxRect.top;
    });
    trap(3, [&] {
        QW2::TextBox(OutputSurface(), text, BoxRect.top, BoxRect.left, BoxRect.bottom, BoxRect.right, AlignCentre);
    });
    trap(4, [&] { QW1::BoxIt(PInfo(kind, SlotMajorTitle, AttrBox)); });
    trap(5, [&] { RecordBlock(kind, SlotMajorTitle, BoxRect); });
    return std::max(top, BoxRect.bottom);
}

}  // namespace Print
