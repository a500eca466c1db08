// print/body_blocks.cpp: the fixed-text block and the footnotes block.
#include "print/body_blocks.h"

#include <string>

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "platform/runtime/rt.h"
#include "print/page_blocks.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"

namespace {

// Places and draws the fixed-text block, works out where a page's rows must stop, and prints the
// footnotes below that point. Measuring and drawing share PlaceFixedText, so the same slot and
// origin give both the same rectangle. The footnote routines read the page's counts and heights by
// footnote number, which must be filled in before they run. They measure upward from gPrintB in
// footnote line heights, so their line multiples have to be changed together.
constexpr int16_t MaxTopOffset = 1080;
constexpr int16_t MaxAcrossOffset = 8640;
constexpr int16_t MaxBottomOffset = 3240;
constexpr int16_t DefaultBottom = 1080;
constexpr int16_t DefaultRight = 2160;
constexpr const char* SampleFixedText = "This is Fixed Text.\r\nDouble-click on this block to edit it.";

// A top or left beyond its limit falls back to 0, while bottom and right are cut to theirs. The
// sums stay in 32 bits until the origin is added.
TwipsRect FixedTextRect(int16_t slot, int16_t y, int16_t x) {
    const int kind = gPwork;
    int32_t top = PInfo(kind, slot, AttrTop);
    int32_t left = PInfo(kind, slot, AttrLeft);
    int32_t bottom = PInfo(kind, slot, AttrBottom);
    int32_t right = PInfo(kind, slot, AttrRight);
    if (top > MaxTopOffset) top = 0;
    if (left > MaxAcrossOffset) left = 0;
    if (bottom > MaxBottomOffset) bottom = MaxBottomOffset;
    if (right > MaxAcrossOffset) right = MaxAcrossOffset;
    // Mirrors a right edge lying left of the left one, keeping the width: left 3000 and right 1000
    // give right 5000.
    if (right <= left) right = left + (left - right);
    if (bottom < top) bottom = top + (top - bottom);
    // Comes after the mirroring: top 0 and bottom 0 take the default 1080, but top 500 and bottom
    // 0 have already become bottom 1000.
    if (bottom <= 0) bottom = DefaultBottom;
    if (right <= 0) right = DefaultRight;
    return {pf::ToInt16(top + y), pf::ToInt16(left + x), pf::ToInt16(bottom + y), pf::ToInt16(right + x)};
}

// The block from (x, y), recorded as the slot's rectangle when record is set.
TwipsRect PlaceFixedText(int16_t slot, int16_t y, int16_t x, int16_t record) {
    const TwipsRect block = FixedTextRect(slot, y, x);
    if (record != 0) RecordBlock(gPwork, slot, block);
    return block;
}

bool AnyFootnoteUsed() {
    for (int n = 0; n <= LastFootnote; ++n) {
        if (PageFootnoteCount(n) > 0) return true;
    }
    return false;
}

// The footnote line height of gPwork's layout.
int16_t FooterLine() { return PInfo(gPwork, SlotFootnotes, AttrLineHt); }

}  // namespace

namespace PrePrint {

int16_t FNPreMisc(int16_t slot, int16_t y, int16_t x, int16_t record) {
    ErrorTrap trap("FNPreMisc", "PrePrint");
    // Starts as an empty rectangle at (x, y), so the result is y if the placing does not complete.
    TwipsRect block{y, x, y, x};
    trap(1, [&] { block = PlaceFixedText(slot, y, x, record); });
    return block.bottom;
}

}  // namespace PrePrint

namespace Print2 {

int16_t FNDrawMisc(int16_t slot, int16_t y, int16_t x, int16_t record) {
    ErrorTrap trap("FNDrawMisc", "Print2");
    TwipsRect block{y, x, y, x};
    int16_t bottom = y;
    trap(1, [&] {
        block = PlaceFixedText(slot, y, x, record);
        bottom = block.bottom;
    });
    trap(2, [&] {
        QW2::PenNormal();
        QW1::SetFontSizeSty(slot);
    });
    trap(3, [&] {
        const std::string& text = BodyText(gPwork);
        QW2::TextBox(OutputSurface(), text.empty() ? SampleFixedText : text, block.top, block.left, block.bottom,
                     block.right, AlignLeft);
    });
    return bottom;
}

int16_t FNTopOfBottom() {
    ErrorTrap trap("FNTopOfBottom", "Print2");
    int16_t top = gPrintB;
    trap(1, [&] {
        const int16_t line = FooterLine();
        if (!AnyFootnoteUsed()) {
            top = pf::ToInt16(gPrintB - 2 * line);
            return;
        }
        int32_t heights = 0;
        for (int n = 0; n <= LastFootnote; ++n) {
            if (PageFootnoteCount(n) != 0) heights += PageFootnoteHeight(n);
        }
        // With heights of 400 and 15-twip pixels, 15000 - 1000 - 400 - 45 gives 13555.
        // PrintFootnotes starts its heading at 14000, so two lines and three pixels part it from
        // the rows.
        top = pf::ToInt16(gPrintB - 5 * line - heights - 3 * gOutputTwipsY);
    });
    return top;
}

}  // namespace Print2

namespace Print {

void PrintFootnotes() {
    ErrorTrap trap("PrintFootnotes", "Print");
    trap(1, [] { QW2::PenNormal(); });
    if (!AnyFootnoteUsed()) return;
    trap(2, [] { QW1::SetFontSizeSty(SlotBodyRows); });
    trap(3, [] {
        int32_t heights = 0;
        for (int n = 0; n <= LastFootnote; ++n) {
            if (PageFootnoteHeight(n) > 0) heights += PageFootnoteHeight(n);
        }
        const int16_t line = FooterLine();
        pf::Surface& surface = OutputSurface();
        // One of the three lines holds the heading; the other two stay below the notes, less the
        // pixel put before each note.
        int16_t top = pf::ToInt16(gPrintB - 3 * line - heights);
        int16_t bottom = pf::ToInt16(top + line);
        QW2::TextBox(surface, "NOTES:", top, gPrintL, bottom, gPrintR, AlignLeft);
        // Numbers are right-aligned in a column as wide as four digits, so their periods line up
        // and the texts share one left edge.
        const int16_t numberRight = pf::ToInt16(gPrintL + QW1::FNTextWidth("1234"));
        const int16_t textLeft = pf::ToInt16(numberRight + QW1::FNTextWidth(" "));
        for (int n = 1; n <= LastFootnote; ++n) {
            // Skipping leaves bottom alone, so the footnotes in use follow each other without
            // gaps.
            if (PageFootnoteCount(n) <= 0) continue;
            top = pf::ToInt16(bottom + gOutputTwipsY);
            bottom = pf::ToInt16(top + PageFootnoteHeight(n));
            QW2::TextBox(surface, std::to_string(n) + ".", top, gPrintL, bottom, numberRight, AlignRight);
            QW2::TextBox(surface, NoteTexts(FootnoteRow, n), top, textLeft, bottom, gPrintR, AlignLeft);
        }
    });
}

}  // namespace Print
