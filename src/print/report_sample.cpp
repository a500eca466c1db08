// print/report_sample.cpp: the sample page of the Report layout.
#include "print/report_sample.h"

#include <string>

#include "core/error_trap.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "platform/runtime/rt.h"
#include "print/page_blocks.h"
#include "print/page_headers.h"
#include "print/page_notes.h"
#include "print/print_rows.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"

namespace {

constexpr const char* HeadersSample = "This text will be replaced by appropriate column headers";
constexpr const char* MajorSample = "SAMPLE MAJOR INFORMATION";
constexpr const char* BodySample =
    "This text will be replaced by appropriate columns or other information, depending on the report.";
constexpr int BodySamplePixels = 200;

int16_t LineHeight(int kind, int slot) { return PInfo(kind, slot, AttrLineHt); }

// The slot's placeholder, left-aligned in its font across the print area;
// the box is kept as the slot's rectangle.
TwipsRect Placeholder(int kind, int slot, const char* text, int16_t top, int16_t bottom) {
    QW1::SetFontSizeSty(static_cast<int16_t>(slot));
    const TwipsRect box{top, gPrintL, bottom, gPrintR};
    QW2::TextBox(OutputSurface(), text, box.top, box.left, box.bottom, box.right, AlignLeft);
    PInfo(kind, slot, AttrDrawnTop) = box.top;
    PInfo(kind, slot, AttrDrawnLeft) = box.left;
    PInfo(kind, slot, AttrDrawnBottom) = box.bottom;
    PInfo(kind, slot, AttrDrawnRight) = box.right;
    return box;
}

}  // namespace

namespace MainCode3 {

void PrintReport() {
    ErrorTrap trap("PrintReport", "MainCode3");
    const int kind = gPwork;
    int16_t y = 0, frame = 0;
    trap(1, [&] {
        PageFootnoteCount.Fill(0);
        PageFootnoteHeight.Fill(0);
        ClearDrawnBlocks(kind);
    });
    trap(2, [&] { PInfo(kind, SlotGanging, 0) = 0; });
    trap(3, [&] {
        y = qw::FNPrintShortHeader(1, gPrintT);
        y = pf::ToInt16(y + OutputPixelsY(3));
        frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
    });
    trap(4, [&] {
        gMajorTyp = 0;
        y = qw::FNPrintLongHeader(y);
        y = pf::ToInt16(y + OutputPixelsY(3));
        frame = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame);
    });
    trap(5, [&] {
        y = qw::FNShowMarksKey(y, 1, -1);
        y = qw::FNShowLimitedNote(y, 1);
        y = qw::FNShowMiscNote(y, "");
        QW2::PenNormal();
    });
    trap(6, [&] {
        y = pf::ToInt16(y + LineHeight(kind, SlotColumnHeaders));
        Print::DrawRule(gPrintL, y, false);
    });
    trap(7, [&] {
        const int16_t top = pf::ToInt16(y + OutputPixelsY(1));
        y = Placeholder(kind, SlotColumnHeaders, HeadersSample, top,
                        pf::ToInt16(top + LineHeight(kind, SlotColumnHeaders)))
                .bottom;
    });
    trap(8, [&] {
        y = pf::ToInt16(y + OutputPixelsY(1));
        Print::DrawRule(gPrintL, y, false);
        y = pf::ToInt16(y + 2 * LineHeight(kind, SlotBodyRows));
    });
    trap(9, [&] {
        const int16_t top = pf::ToInt16(y + OutputPixelsY(5));
        y = pf::ToInt16(
            Placeholder(kind, SlotMajorTitle, MajorSample, top, pf::ToInt16(top + LineHeight(kind, SlotMajorTitle)))
                .bottom +
            OutputPixelsY(1));
    });
    trap(10, [&] {
        const int16_t top = pf::ToInt16(y + OutputPixelsY(5));
        Placeholder(kind, SlotBodyRows, BodySample, top, pf::ToInt16(top + OutputPixelsY(BodySamplePixels)));
    });
    trap(11, [&] {
        const int16_t style = PInfo(kind, SlotBodyRows, AttrBox);
        if (style == 0) return;
        BoxRect = {PInfo(kind, SlotBodyRows, AttrDrawnTop), gPrintL, PInfo(kind, SlotBodyRows, AttrDrawnBottom),
                   gPrintR};
        QW1::BoxIt(style);
    });
    trap(12, [] { qw::PrintFooters("From here", "there"); });
    trap(13, [&] { PrintSteps(kind, PrintStepDone) = -1; });
}

}  // namespace MainCode3
