// print/special_pages.cpp: the page head of the special pages and their printer pages.
#include "print/special_pages.h"

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "print/page_headers.h"
#include "print/printing_routine.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"

namespace Print2 {

int16_t FNSpecialPageHead(int16_t page, int16_t gapPixels) {
    int16_t y = qw::FNPrintShortHeader(page, gPrintT);
    y = qw::FNPrintLongHeader(pf::ToInt16(y + int32_t(gapPixels) * gOutputTwipsY));
    y = pf::ToInt16(y + 3 * int32_t(gOutputTwipsY));
    QW2::DrawLine(OutputSurface(), gPrintL, y, gPrintR, y, false, false);
    return y;
}

int16_t FNSpecialPageHeading(std::string_view heading, int16_t y) {
    QW1::SetFontSizeSty(SlotColumnHeaders);
    const int16_t bottom = pf::ToInt16(y + PInfo(gPwork, SlotColumnHeaders, AttrLineHt) + 2 * int32_t(gOutputTwipsY));
    QW2::TextBox(OutputSurface(), heading, y, gPrintL, bottom, gPrintR, AlignLeft);
    StoreBlockRect(SlotColumnHeaders, TwipsRect{y, gPrintL, bottom, gPrintR});
    return bottom;
}

void StartSpecialPage() {
    if (gPrintItOut == 0) return;
    gRouteToPrinter = -1;
    qw::SetTwips();
    if (PrintSteps(0, PrintStepPageStarted) != 0) pf::ThePrinter().NewPage();
    PrintSteps(0, PrintStepPageStarted) = -1;
}

void PrintSpecialPageStep(ErrorTrap& trap, int16_t last, int16_t lastOfAll,
                          const std::function<int16_t(int16_t first, int16_t page)>& drawPage) {
    const int16_t kind = gPwork;
    const bool printing = gPrintItOut != 0;
    const int16_t first = PrintSteps(kind, PrintStepNextRow);
    const int16_t page = PrintSteps(kind, PrintStepPageNumber);
    // A page that drew nothing (only after an error) ends the run rather than
    // coming back to the same entry for ever.
    int16_t drawn = lastOfAll;
    trap(10, [&] { StartSpecialPage(); });
    trap(11, [&] { drawn = drawPage(first, page); });
    trap(12, [&] {
        if (drawn < first) drawn = lastOfAll;
        if (!printing) {
            drawn = lastOfAll;
            return;
        }
        MainCode3::RouteBackToScreen();
        if (drawn != lastOfAll) {
            pf::ThePrinter().NewPage();
            PrintSteps(0, PrintStepPageStarted) = 0;
        }
    });
    trap(13, [&] {
        PrintSteps(kind, PrintStepNextRow) = pf::ToInt16(drawn + 1);
        PrintSteps(kind, PrintStepLastRow) = lastOfAll;
        PrintSteps(kind, PrintStepFirstPage) = 0;
        PrintSteps(kind, PrintStepPageNumber) = pf::ToInt16(page + 1);
        if (drawn >= last) PrintSteps(kind, PrintStepDone) = -1;
    });
}

}  // namespace Print2
