// print/page_notes.cpp: notes, footers, footnote counting and page eject.
#include "print/page_notes.h"

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "print/page_blocks.h"
#include "print/page_headers.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

constexpr const char* FooterText = " / Qwendolrake 3";

int16_t BodyLineHt() { return PInfo(gPwork, SlotBodyRows, AttrLineHt); }
// Adds in 32 bits and narrows once at the end, so the sum of two 16-bit positions reaches ToInt16
// whole.
int16_t Sum(int32_t a, int32_t b) { return pf::ToInt16(a + b); }
int16_t Pixels(int n, int16_t twipsPerPixel) { return pf::ToInt16(int32_t{n} * twipsPerPixel); }

// A plain line across the print area in the pen already set.
void RuleAt(int16_t y) { QW2::DrawLine(OutputSurface(), gPrintL, y, gPrintR, y, false, false); }

// The notes' text, left-aligned across the print area.
void NoteLine(std::string_view text, int16_t top, int16_t bottom) {
    QW2::TextBox(OutputSurface(), text, top, gPrintL, bottom, gPrintR, AlignLeft);
}

// A ruled note in the body font made bold, half a line below the rule; the
// pixel counts the gaps in, which differ between the two notes. Its four
// statements are numbered from line.
int16_t RuledBoldNote(ErrorTrap& trap, int16_t line, int16_t y, std::string_view text, int16_t gapPixel,
                      int16_t endPixel) {
    // Starts at y so that the closing step has a usable value even if the step that sets it is not
    // completed.
    int16_t bottom = y;
    trap(line, [&] {
        RuleAt(y);
        y = Sum(y, gapPixel);
    });
    trap(line + 1, [] {
        QW1::SetFontSizeSty(SlotBodyRows);
        // Bold is added to the style bits the layout already has, so an italic or underlined body
        // font keeps its look.
        QW1::SetOnlySty(PInfo(gPwork, SlotBodyRows, AttrStyle) | StyleBold);
    });
    trap(line + 2, [&] {
        const int16_t lineHt = Sum(BodyLineHt(), Pixels(2, gapPixel));
        // With y at 1015 after the rule, a body line of 240 and 15-twip pixels, lineHt is 270, top
        // is 1150, bottom 1420, and the note returns 1480.
        const int16_t top = pf::CInt(y + lineHt / 2.0);
        bottom = Sum(top, lineHt);
        NoteLine(text, top, bottom);
    });
    trap(line + 3, [&] { y = Sum(bottom, Pixels(4, endPixel)); });
    return y;
}

// Stores the edges in the order top, left, bottom, right; these are the same cells that
// ClearLayoutCells empties.
void StoreRect(int16_t slot, int16_t top, int16_t left, int16_t bottom, int16_t right) {
    PInfo(gPwork, slot, AttrDrawnTop) = top;
    PInfo(gPwork, slot, AttrDrawnLeft) = left;
    PInfo(gPwork, slot, AttrDrawnBottom) = bottom;
    PInfo(gPwork, slot, AttrDrawnRight) = right;
}

// The footnote number a reference's text begins with: its first word read as
// a number, rounded; 0 when it is none or beyond any footnote.
int16_t ReferencedNumber(const std::string& after) {
    // CheckFoot passes the text that follows the marker: "12 and more" gives the word "12", and a
    // text without a blank is read whole.
    const size_t blank = after.find(' ');
    const std::string word = blank == std::string::npos ? after : QW2::TrimAll(after.substr(0, blank));
    const double value = pf::ValUnbounded(word);
    // The range is checked before rounding, so CInt is not handed a value outside 16 bits; the 0
    // returned instead is then passed over by CheckFoot.
    if (value <= -32768.5 || value >= 32767.5) return 0;
    return pf::CInt(value);
}

}  // namespace

// CheckFoot measures this same text, so a change of its form changes the footnote heights too.
std::string FootnoteBlockText(int16_t n) { return std::to_string(n) + ".  " + NoteTexts(0, n); }

namespace qw {

int16_t FNShowMarksKey(int16_t y, int16_t page, int16_t wanted) {
    if (page != 1 || wanted == 0) return y;
    bool markColumn = false;
    // PrintSeq holds the number of columns at position 0 and the column codes from 1 on; code 0 is
    // the Mark column.
    for (int j = 1; j <= PrintSeq(gPwork, 0); ++j) markColumn = markColumn || PrintSeq(gPwork, j) == 0;
    if (!markColumn) return y;
    int32_t bits = 0;
    // gNF is the last row's index, so -1 means no rows and the loop is skipped. Negative entries
    // stand for rows without an item and have no marks.
    for (int r = gNF; r >= 0; --r) {
        const int16_t item = RowList(1, r);
        // Going through uint16_t keeps a set top bit from spreading into the upper half of the
        // 32-bit sum.
        if (item >= 0) bits |= static_cast<uint16_t>(ItemTable(item, MarkCategory));
    }
    if (bits == 0) return y;
    RuleAt(y);
    y = Sum(y, gOutputTwipsY);
    QW1::SetFontSizeSty(SlotBodyRows);
    const int16_t lineHt = Sum(BodyLineHt(), Pixels(2, gOutputTwipsY));
    int16_t top = pf::CInt(y + lineHt / 2.0);
    int16_t bottom = Sum(top, lineHt);
    NoteLine("Key to Marks:", top, bottom);
    // 720 twips are half an inch, the indent of the mark letters under the heading.
    const int16_t letterLeft = Sum(gPrintL, 720);
    const int16_t letterRight = Sum(letterLeft, QW1::FNTextWidth("W--"));
    for (int j = 0; j <= 14; ++j) {
        // Bit j belongs to letter j of MarkSymbols and to note j: bits of 9 list marks 0 and 3.
        if ((bits & (1 << j)) == 0) continue;
        top = Sum(bottom, gOutputTwipsY);
        bottom = Sum(top, lineHt);
        // A mark beyond the end of MarkSymbols gets a blank letter box, which avoids the exception
        // substr throws for a start past the end.
        const std::string letter = j < static_cast<int>(MarkSymbols.size()) ? MarkSymbols.substr(j, 1) : std::string();
        QW2::TextBox(OutputSurface(), letter, top, letterLeft, bottom, letterRight, AlignLeft);
        const int16_t noteLeft = Sum(letterRight, Pixels(5, gOutputTwipsX));
        QW2::TextBox(OutputSurface(), NoteTexts(MarkNoteRow, j), top, noteLeft, bottom, gPrintR, AlignLeft);
    }
    return Sum(bottom, gOutputTwipsY);
}

// The two notes are independent and stack: the second starts at the y the first returned. Each
// RuledBoldNote call uses up four step numbers, hence 3 to 6 and 9 to 12.
int16_t FNShowLimitedNote(int16_t y, int16_t page) {
    ErrorTrap trap("FNShowLimitedNote", "QW");
    bool systemNote = false;
    trap(1, [&] { systemNote = page == 1 && PrintSteps(gPwork, PrintStepSplitFlag) == -1 && SystemsInUse > 1; });
    if (systemNote) {
        std::string text;
        trap(2, [&] {
            // 65 is the character code of A, so system 0 prints as A and system 1 as B.
            text = "CONTROL SYSTEM " + std::string(1, static_cast<char>(65 + PrintSteps(gPwork, PrintStepSystem)));
        });
        y = RuledBoldNote(trap, 3, y, text, gOutputTwipsY, gOutputTwipsX);
    }
    bool limitNote = false;
    trap(7, [&] { limitNote = CurrentLimit > 0 && page == 1; });
    if (limitNote) {
        std::string text;
        trap(8, [&] { text = "THIS PRINTOUT IS LIMITED TO:  " + LimitLabel(CurrentLimit); });
        y = RuledBoldNote(trap, 9, y, text, gOutputTwipsX, gOutputTwipsY);
    }
    return y;
}

// With y at 2000, 15-twip pixels and a body line of 240, the box runs from 2015 to 2285 and 2315
// is returned.
int16_t FNShowMiscNote(int16_t y, std::string_view text) {
    ErrorTrap trap("FNShowMiscNote", "QW");
    if (text.empty()) return y;
    int16_t bottom = y;
    trap(1, [&] {
        const int16_t top = Sum(y, gOutputTwipsY);
        bottom = Sum(Sum(top, BodyLineHt()), Pixels(2, gOutputTwipsY));
        QW1::SetFontSizeSty(SlotBodyRows);
        NoteLine(text, top, bottom);
    });
    int16_t result = bottom;
    trap(2, [&] { result = Sum(bottom, Pixels(2, gOutputTwipsY)); });
    return result;
}

// CheckFoot adds to the counts as it goes, so they must be zeroed before a page or references from
// the page before would be counted again.
void StartPageDrawing(int kind) {
    pf::SetScreenMousePointer(pf::vbHourglass);
    PageFootnoteCount.Fill(0);
    PageFootnoteHeight.Fill(0);
    ClearDrawnBlocks(kind);
}

// Each part takes the y that the part before it returned, so their order here is their order on
// the page.
int16_t FNPrintPageHead(int16_t page, int16_t firstPage, std::string_view note) {
    int16_t y = pf::ToInt16(FNPrintShortHeader(page, gPrintT) + 3);
    if (PageOpts(gPwork, OptLongHeaderEvery) == -1 || page == 1)
        y = pf::ToInt16(FNPrintLongHeader(y) + 3 * gOutputTwipsY);
    y = FNShowMarksKey(y, page, firstPage);
    y = FNShowLimitedNote(y, page);
    return FNShowMiscNote(y, note);
}

void PrintFooters(const std::string& first, const std::string& last) {
    ErrorTrap trap("PrintFooters", "QW");
    trap(1, [] {
        QW2::PenNormal();
        QW1::SetFontSizeSty(SlotBodyRows);
    });
    trap(2, [] {
        const int16_t top = Sum(gPrintB, -PInfo(gPwork, SlotFootnotes, AttrLineHt));
        // The left half stops one pixel short of the middle: for a print area from 720 to 11520
        // and 15-twip pixels it ends at 6105, and the right half starts at 6120.
        const int16_t right = pf::CInt((gPrintR - gPrintL) / 2.0 + gPrintL - gOutputTwipsX);
        StoreRect(SlotFootnotes, top, gPrintL, gPrintB, right);
        QW2::TextBox(OutputSurface(), FooterText, top, gPrintL, gPrintB, right, AlignLeft);
    });
    std::string text;
    // "1" and "24" give "1  thru  24"; "7" and "7", or "7" and nothing, give "7". An empty first
    // leaves the right footer blank even when there is a last.
    if (first.empty()) {
        text.clear();
    } else if (first == last || last.empty()) {
        text = first;
    } else {
        text = first + "  thru  " + last;
    }
    trap(3, [&] {
        const int16_t top = Sum(gPrintB, -PInfo(gPwork, SlotRightFooter, AttrLineHt));
        const int16_t left = pf::CInt((gPrintR - gPrintL) / 2.0 + gPrintL);
        StoreRect(SlotRightFooter, top, left, gPrintB, gPrintR);
        QW2::TextBox(OutputSurface(), text, top, left, gPrintB, gPrintR, AlignRight);
    });
}

// Works through its own copy of the text, cutting off everything up to and including the marker in
// each round, so the text shrinks and the loop ends.
void CheckFoot(std::string text) {
    ErrorTrap trap("CheckFoot", "QW");
    while (!trap.Left() && !gFootnoteStr.empty() && !text.empty()) {
        const size_t at = text.find(gFootnoteStr);
        // A marker at the very end has no number after it, so the search is over.
        if (at == std::string::npos || text.size() <= at + gFootnoteStr.size()) return;
        text = QW2::TrimAll(std::string_view(text).substr(at + gFootnoteStr.size()));
        int16_t n = 0;
        trap(1, [&] { n = ReferencedNumber(text); });
        // A number outside 1 to 100 is passed over and the search goes on with the rest of the
        // text.
        if (n < 1 || n > 100) continue;
        trap(2, [&] {
            int16_t height = qw::FNFigureBoxHt(FootnoteBlockText(n), Sum(gPrintR, -gPrintL));
            // A footnote takes up at least one body line, however small its measured height.
            if (height < BodyLineHt()) height = BodyLineHt();
            // The count grows with each reference, while the height is just set again, since it
            // belongs to the footnote and not to the reference.
            PageFootnoteCount(n) = Sum(PageFootnoteCount(n), 1);
            PageFootnoteHeight(n) = height;
        });
    }
}

void PageEject() {
    ErrorTrap trap("PageEject", "QW");
    trap(1, [] {
        if (gPrintItOut == 0 || PrintSteps(0, PrintStepPageStarted) != -1 || gNF <= -1) return;
        pf::ThePrinter().NewPage();
        // With the flag back at 0 a second call does nothing, which prevents a blank page.
        PrintSteps(0, PrintStepPageStarted) = 0;
    });
}

void ClearLayoutCells() {
    for (int kind = KindChannel; kind <= KindFootnotes; ++kind) {
        for (int slot = 0; slot <= LastSlot; ++slot) {
            // Relies on the four drawn-rectangle attributes having consecutive codes from top to
            // right.
            for (int attribute = AttrDrawnTop; attribute <= AttrDrawnRight; ++attribute)
                PInfo(kind, slot, attribute) = 0;
        }
    }
}

}  // namespace qw
