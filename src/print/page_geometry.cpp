// print/page_geometry.cpp: paper, printer borders, margins and print area.
#include "print/page_geometry.h"

#include "core/error_trap.h"
#include "dimmers/round_up.h"
#include "draw/output_surface.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"

namespace {

// Turns the printer's device-pixel caps into twips and derives from them the paper, the
// unprintable borders, the margins and the print area, kept in globals that the rest of the
// printing code shares. GetPageDimensions measures, stores the paper and then has SetMargins place
// the current kind's print area on it. CheckMargins measures again, judges the new borders against
// the stored geometry, replaces that geometry and raises the margins that fall short of it. A
// check therefore needs an earlier measuring to compare with.
constexpr int32_t LargestSide = 31680;  // 22 inches
constexpr int32_t SmallestSide = 720;   // half an inch
// Ten by six inches at 1440 twips to the inch, used for a side that measures under half an inch,
// such as a reported 0.
constexpr int32_t DefaultHeight = 14400;
constexpr int32_t DefaultWidth = 8640;
constexpr int LastCheckedKind = KindFootnotes;  // reports keep their own margins

// The printer as measured, whole twips after the limits.
struct PrinterSheet {
    int32_t height = 0, width = 0;
    int32_t top = 0, bottom = 0, left = 0, right = 0;
    double pixelX = 0, pixelY = 0;  // twips per printer pixel, fractional
    // Kept in device pixels so that CheckMargins can work out the drawing origin without the
    // rounding the twip borders have been through.
    int offsetXPixels = 0, offsetYPixels = 0;
    bool tooLarge = false;
};

// Keeps a border within 0 to LargestSide. The flag is set but not cleared here, so one flag can
// gather the result of several sides.
int32_t LimitBorder(int32_t border, bool& tooLarge) {
    if (border > LargestSide) {
        tooLarge = true;
        return LargestSide;
    }
    return border < 0 ? 0 : border;
}

// The printer's caps in device pixels, converted to whole twips.
PrinterSheet MeasureSheet() {
    pf::Printer& printer = pf::ThePrinter();
    PrinterSheet sheet;
    // Measuring leaves the origin at 0, 0; a caller that wants to draw in paper twips has to set
    // it again afterwards, as CheckMargins does.
    printer.SetOrigin(0, 0);
    const int offX = printer.PhysicalOffsetX();
    const int offY = printer.PhysicalOffsetY();
    const int printW = printer.PrintableWidthPixels();
    const int printH = printer.PrintableHeightPixels();
    const int physW = printer.PhysicalWidthPixels();
    const int physH = printer.PhysicalHeightPixels();
    sheet.pixelX = printer.PixelSizeX();
    sheet.pixelY = printer.PixelSizeY();
    sheet.offsetXPixels = offX;
    sheet.offsetYPixels = offY;
    // What the sheet has left after the printable width and the left offset. A sheet 5100 pixels
    // wide with 4900 printable and an offset of 100 leaves 100, which at 2.4 twips per pixel is a
    // border of 240.
    const int rightPx = physW - printW - offX;
    const int bottomPx = physH - (printH + offY);
    sheet.height = pf::CLng(physH * sheet.pixelY);
    sheet.top = pf::CLng(offY * sheet.pixelY);
    sheet.bottom = pf::CLng(bottomPx * sheet.pixelY);
    sheet.width = pf::CLng(physW * sheet.pixelX);
    sheet.left = pf::CLng(offX * sheet.pixelX);
    sheet.right = pf::CLng(rightPx * sheet.pixelX);
    return sheet;
}

// The printer's caps, limited to the paper sizes the program handles.
PrinterSheet ReadPrinter() {
    PrinterSheet sheet = MeasureSheet();
    // A side of 31680 twips still fits the 16-bit page globals, while 23 inches (33120) would not.
    // An oversized side is flagged for the caller's message, an undersized one replaced without a
    // word.
    if (sheet.height > LargestSide) {
        sheet.height = LargestSide;
        sheet.tooLarge = true;
    } else if (sheet.height < SmallestSide) {
        sheet.height = DefaultHeight;
    }
    if (sheet.width > LargestSide) {
        sheet.width = LargestSide;
        sheet.tooLarge = true;
    } else if (sheet.width < SmallestSide) {
        sheet.width = DefaultWidth;
    }
    sheet.right = LimitBorder(sheet.right, sheet.tooLarge);
    sheet.left = LimitBorder(sheet.left, sheet.tooLarge);
    sheet.top = LimitBorder(sheet.top, sheet.tooLarge);
    sheet.bottom = LimitBorder(sheet.bottom, sheet.tooLarge);
    return sheet;
}

// The kind's margins in twips and its print area, unbounded by the paper.
void PrintAreaOf(int kind) {
    gMarginT = QW1::FNMake72(Margins(kind, MarginTop));
    gMarginL = QW1::FNMake72(Margins(kind, MarginLeft));
    gMarginB = QW1::FNMake72(Margins(kind, MarginBottom));
    gMarginR = QW1::FNMake72(Margins(kind, MarginRight));
    // The top and left margins move inward from the paper's near edges, the bottom and right ones
    // back from the far edges. Nothing is clamped here; SetMargins does that for the current kind.
    gPrintT = pf::ToInt16(gPaperT + gMarginT);
    gPrintL = pf::ToInt16(gPaperL + gMarginL);
    gPrintB = pf::ToInt16(gPaperB - gMarginB);
    gPrintR = pf::ToInt16(gPaperR - gMarginR);
}

// The narrowest margin, hundredths of an inch, that clears a border of that
// many twips: the border and one printer pixel, rounded up to a hundredth.
int32_t MinimumMargin(int32_t borderTwips, double pixelTwips) {
    // A border of 240 twips and a pixel of 2.4 give 242, which is 16.8 hundredths and becomes 17.
    // Because of the added pixel even a border of 0 asks for a margin of 1.
    const int32_t twips = pf::CLng(borderTwips + pixelTwips);
    return Utilities::FNLongRU(static_cast<float>(twips * 100.0 / 1440.0));
}

// Raises one margin to its minimum; true when it was raised.
bool RaiseMargin(int kind, int side, int32_t minimum) {
    // A margin equal to the minimum stays. A raise is written straight into the layout's margin
    // table, so it outlasts the check.
    if (Margins(kind, side) >= minimum) return false;
    Margins(kind, side) = pf::ToInt16(minimum);
    return true;
}

// Every margin of the kinds which covers raised out of the printer's borders;
// tell says whether a raise is reported.
void CheckMargins(int16_t which, bool tell) {
    ErrorTrap trap("MarginsCheck", "Print");
    PrinterSheet sheet;
    trap(1, [&] { sheet = ReadPrinter(); });
    trap(2, [&] {
        // Against the geometry the last measuring left.
        if (sheet.right > gPaperR - SmallestSide) sheet.right = 0;
        // A border that would leave less than half an inch of the paper is taken as unusable and
        // counted as none: on paper 15840 high, that is one above 15120.
        if (sheet.bottom > gPaperB - SmallestSide) sheet.bottom = 0;
        if (sheet.left > PrintableWidth || sheet.left > gPaperR) sheet.left = 0;
        if (sheet.right > PrintableWidth || sheet.right > gPaperR) sheet.right = 0;
    });
    trap(3, [&] {
        // Paper twips on both axes: the printable corner lies where the
        // printer's borders put it on the sheet.
        const double originX = sheet.left == 0 ? 0.0 : sheet.offsetXPixels * sheet.pixelX;
        // A top border of 0, measured or just dropped, leaves the origin at the paper's edge.
        // Otherwise the raw pixel offset is used, so that fractions of a twip survive.
        const double originY = sheet.top == 0 ? 0.0 : sheet.offsetYPixels * sheet.pixelY;
        pf::ThePrinter().SetOrigin(originX, originY);
    });
    trap(4, [&] {
        // The message does not end the check; the steps below go on with the limited sizes.
        if (sheet.tooLarge)
            pf::MsgBox(
                "Sorry!\r\nQwendolrake cannot use a printer with a\r\npaper size larger than 22 inches on any "
                "side.\r\n\r\nPlease choose another printer.",
                pf::vbCritical);
    });
    int first = gPwork, last = gPwork;
    trap(5, [&] {
        if (which == -1) {
            first = 0;
            last = LastCheckedKind;
        }
    });
    // This must come after the borders were judged against the old values in step 2 and before
    // PrinterMinimums reads the new ones in step 7.
    trap(6, [&] {
        gPaperT = 0;
        gPaperB = pf::ToInt16(sheet.height);
        PrinterOffsetY = pf::ToInt16(sheet.top);
        // A position measured from the paper's top, not a length from the printable corner: 15840
        // less a bottom border of 240 gives 15600.
        PrintableHeight = pf::ToInt16(gPaperB - sheet.bottom);
        gPaperL = 0;
        gPaperR = pf::ToInt16(sheet.width);
        PrinterOffsetX = pf::ToInt16(sheet.left);
        PrintableWidth = pf::ToInt16(gPaperR - sheet.right);
    });
    bool anyRaised = false;
    trap(7, [&] {
        const Print::SideMinimums least = Print::PrinterMinimums();
        for (int kind = first; kind <= last; ++kind) {
            bool raised = RaiseMargin(kind, MarginTop, least.top);
            // The raise stands to the left of the or so that it runs even when an earlier side was
            // raised; the other way round, the first raise would skip the remaining sides.
            raised = RaiseMargin(kind, MarginBottom, least.bottom) || raised;
            raised = RaiseMargin(kind, MarginLeft, least.left) || raised;
            raised = RaiseMargin(kind, MarginRight, least.right) || raised;
            if (!raised) continue;
            anyRaised = true;
            PrintAreaOf(kind);
        }
    });
    trap(8, [&] {
        // Asked once after the loop, so many raised kinds give one message. Without tell the
        // layouts are not marked as changed either.
        if (anyRaised && tell) Print::ReportNarrowMargins();
    });
}

}  // namespace

namespace Print {

void GetPageDimensions() {
    ErrorTrap trap("GetPageDimensions", "Print");
    PrinterSheet sheet;
    trap(1, [&] { sheet = ReadPrinter(); });
    trap(2, [&] {
        // Borders that cannot belong to this paper are dropped.
        if (sheet.right > sheet.width - SmallestSide) sheet.right = 0;
        // The borders are judged against the sheet just measured, not against the stored geometry
        // as in CheckMargins.
        if (sheet.bottom > sheet.height - SmallestSide) sheet.bottom = 0;
        if (sheet.left > sheet.width) sheet.left = 0;
    });
    trap(3, [&] {
        if (sheet.tooLarge)
            pf::MsgBox(
                "Sorry!\r\nQwendolrake cannot use paper\r\nlarger than 22 inches on any side.\r\n\r\n"
                "Please choose another.",
                pf::vbCritical);
    });
    trap(4, [&] {
        PrinterOffsetY = pf::ToInt16(sheet.top);
        PrinterOffsetX = pf::ToInt16(sheet.left);
        // One printer pixel more than the border is taken off and the result rounded down: 15840 -
        // (2.4 + 240) = 15597.6 gives 15597.
        PrintableHeight = pf::ToInt16(static_cast<int64_t>(pf::Int(sheet.height - (sheet.pixelY + sheet.bottom))));
        PrintableWidth = pf::ToInt16(sheet.width - sheet.right);
    });
    trap(5, [&] {
        gPaperT = 0;
        gPaperL = 0;
        gPaperB = pf::ToInt16(sheet.height);
        gPaperR = pf::ToInt16(sheet.width);
    });
    // Comes last because the print area is worked out from the paper edges stored in the step
    // before.
    trap(6, [] { SetMargins(); });
}

void SetMargins() {
    ErrorTrap trap("SetMargins", "Print");
    if (gPwork < 0) return;
    trap(1, [] { PrintAreaOf(gPwork); });
    trap(2, [] {
        // Margins that overlap each other are left as they are.
        if (gPrintT > gPaperB) gPrintT = 0;
        if (gPrintL > gPaperR) gPrintL = 0;
        // The far edge passes the paper only when the margin is negative; it is then brought back
        // to the paper's edge.
        if (gPrintB > gPaperB) gPrintB = gPaperB;
        if (gPrintR > gPaperR) gPrintR = gPaperR;
    });
}

void MarginsCheck(int16_t which) { CheckMargins(which, true); }

void FitBuiltinMargins() {
    // CheckMargins compares borders with the stored paper size, and with a gPaperR still at 0 it
    // would drop every right border, so the measuring goes first.
    GetPageDimensions();
    CheckMargins(-1, false);
}

void MeasurePrintableArea() {
    // Neither margins nor print area are worked out here; they keep their values until SetMargins
    // is called.
    pf::ThePrinter().SetOrigin(0, 0);
    const PrinterSheet sheet = MeasureSheet();
    gPaperT = 0;
    gPaperL = 0;
    gPaperB = pf::ToInt16(sheet.height);
    gPaperR = pf::ToInt16(sheet.width);
    PrinterOffsetY = pf::ToInt16(sheet.top);
    PrinterOffsetX = pf::ToInt16(sheet.left);
    PrintableHeight = pf::ToInt16(static_cast<int64_t>(pf::Int(sheet.height - (sheet.pixelY + sheet.bottom))));
    PrintableWidth = pf::ToInt16(sheet.width - sheet.right);
}

void ReportNarrowMargins() {
    DocDirty(DocLayouts) = -1;
    pf::MsgBox("Sorry!\r\nSome of your margins were too narrow for your\r\nprinter and have been adjusted.\r\n",
               pf::vbExclamation);
}

SideMinimums PrinterMinimums() {
    const pf::Printer& printer = pf::ThePrinter();
    // The borders are recovered from the stored positions: offsets from the near edges, and the
    // paper's far edges less the printable ones, such as 15840 - 15600 = 240.
    return SideMinimums{MinimumMargin(PrinterOffsetY - gPaperT, printer.PixelSizeY()),
                        MinimumMargin(PrinterOffsetX - gPaperL, printer.PixelSizeX()),
                        MinimumMargin(gPaperB - PrintableHeight, printer.PixelSizeY()),
                        MinimumMargin(gPaperR - PrintableWidth, printer.PixelSizeX())};
}

}  // namespace Print
