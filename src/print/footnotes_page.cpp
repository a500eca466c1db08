// print/footnotes_page.cpp: the Footnotes page.
#include "print/footnotes_page.h"

#include <string>

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "platform/runtime/rt.h"
#include "print/page_headers.h"
#include "print/page_notes.h"
#include "print/special_pages.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"

namespace Print2 {

// Stacks the notes downward from below the heading until one would reach bottomLimit. The result
// starts at first - 1, which stands for no note drawn: with notes 4 to 9 and room for three, it
// returns 6.
int16_t FNPrintTheNotes(int16_t first, int16_t last, int16_t page) {
    ErrorTrap trap("FNPrintTheNotes", "Print2");
    int16_t drawn = pf::ToInt16(first - 1);
    int16_t y = 0, bodyTop = 0;
    int16_t numberWidth = 0, textLeft = 0, measuringWidth = 0, bottomLimit = 0;
    trap(1, [&] { y = pf::ToInt16(FNSpecialPageHead(page, 1) + OutputPixelsY(10)); });
    trap(2, [&] { y = FNSpecialPageHeading("FOOTNOTES", y); });
    trap(3, [&] {
        bodyTop = pf::CInt(y + PInfo(gPwork, SlotColumnHeaders, AttrLineHt) / 2.0);
        y = bodyTop;
        // The body font has to be set before the widths below are taken, since the number column
        // is as wide as "1234" in that font.
        QW1::SetFontSizeSty(SlotBodyRows);
        numberWidth = QW1::FNTextWidth("1234");
        textLeft = pf::ToInt16(gPrintL + numberWidth + QW1::FNTextWidth(" "));
        measuringWidth = pf::ToInt16(gPrintR - gPrintL - (numberWidth + OutputPixelsX(14)));
        bottomLimit = pf::ToInt16(gPrintB - (PInfo(gPwork, SlotFootnotes, AttrLineHt) + OutputPixelsY(3)));
    });
    trap(4, [&] {
        for (int16_t n = first; n <= last; ++n) {
            const std::string& text = NoteTexts(FootnoteRow, n);
            int16_t bottom = pf::ToInt16(y + qw::FNFigureBoxHt(text, measuringWidth) + OutputPixelsY(3));
            // A note that ends exactly on the limit counts as not fitting. Notes without text
            // between first and last are not skipped, so their numbers are printed too.
            if (bottom >= bottomLimit) {
                // A page always takes its first footnote, so that one taller
                // than any page cannot come back on page after page.
                if (n > first) break;
                // This puts y below the limit, so the following note ends the page.
                bottom = bottomLimit;
            }
            QW2::TextBox(OutputSurface(), std::to_string(n) + ".", y, gPrintL, bottom,
                         pf::ToInt16(gPrintL + numberWidth), AlignRight);
            QW2::TextBox(OutputSurface(), text, y, textLeft, bottom, gPrintR, AlignLeft);
            drawn = n;
            y = pf::ToInt16(bottom + OutputPixelsY(1));
        }
    });
    trap(5, [] { qw::PrintFooters("", ""); });
    // The stored block runs from bodyTop to one pixel below the last note, without the heading.
    trap(6, [&] { StoreBlockRect(SlotBodyRows, TwipsRect{bodyTop, gPrintL, y, gPrintR}); });
    return drawn;
}

// The row to start from is read from PrintSteps on each call, so progress between pages is kept in
// that table and not here.
void PrintNotes() {
    ErrorTrap trap("PrintNotes", "Print2");
    const int16_t first = PrintSteps(gPwork, PrintStepNextRow);
    const int16_t last = PrintSteps(gPwork, PrintStepLastRow);
    if (first <= 0) {
        PrintSteps(gPwork, PrintStepDone) = -1;
        return;
    }
    PrintSpecialPageStep(trap, last, last,
                         [last](int16_t from, int16_t page) { return FNPrintTheNotes(from, last, page); });
}

}  // namespace Print2
