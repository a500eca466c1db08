// print/blank_forms.cpp: the blank forms: the one-column ruled grid and the
// two-column focus charts' entries with their list-line labels.
#include "print/blank_forms.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/pictures.h"
#include "draw/wrapped_text.h"
#include "layouts/column_sequence.h"
#include "model/numbers.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "print/body_blocks.h"
#include "print/column_headers.h"
#include "print/column_widths.h"
#include "print/page_blocks.h"
#include "print/page_headers.h"
#include "print/page_notes.h"
#include "print/page_pictures.h"
#include "print/print_rows.h"
#include "print/printing_routine.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/page_rows_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "worksheet/DisplayWnd.h"

namespace {

// Draws one page of empty paperwork for the kind in gPwork. Run prints the page head, fills the
// body down to the foot, as a one-column grid or as two columns for KindFocus2, then closes the
// body and prints the footers. The steps share y_, the height reached so far, and one ErrorTrap,
// whose Left state ends the loops. PrintBlanksRoutine wraps the page in the routing to the printer
// and back.
constexpr int16_t RowPixels = 36;
// Only -1 counts as on here, while Top accepts anything but 0 for the two options it tests.
bool Option(int kind, int option) { return PageOpts(kind, option) == -1; }
bool Shown(int kind, int slot) { return PInfo(kind, slot, AttrShown) != 0; }

// Top has to run first: it sets x_, unitWidth_, columnTop_ and the starting y_ that the body steps
// build on, and End measures the body from columnTop_ to y_.
class BlankForm {
public:
    BlankForm(int16_t page, int16_t firstPage, const std::string& note, int16_t width)
        : page_(page), firstPage_(firstPage), note_(note), width_(width) {}

    void Run();

private:
    void Top();
    void Grid();
    void TwoColumns();
    // The labels of the list lines from the entry's block top; y_ below them.
    void Labels(int16_t listFirst, bool record);
    // The rule under a row or an entry across the print area; y_ below it.
    void Rule();
    void End();

    // Moves the animated pointer on by one frame; it is called between stretches of drawing so
    // that the pointer keeps moving.
    void Advance() { frame_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame_); }

    const int16_t page_, firstPage_;
    // A reference, so the caller's string must outlive the object; FNPrintTheBlanks makes and runs
    // it in one statement.
    const std::string& note_;
    const int16_t width_;
    const int kind_ = gPwork;
    ErrorTrap trap_{"FNPrintTheBlanks", "MainCode3"};
    int16_t x_ = 0, y_ = 0, unitWidth_ = 0, columnTop_ = 0;
    int16_t frame_ = 0;
};

void BlankForm::Top() {
    trap_(1, [&] {
        qw::StartPageDrawing(kind_);
        x_ = gPrintL;
    });
    trap_(2, [&] {
        y_ = pf::ToInt16(qw::FNPrintPageHead(page_, firstPage_, note_) + OutputPixelsY(2));
        Advance();
    });
    trap_(3, [&] {
        QW1::SetFontSizeSty(SlotMajorTitle);
        // Measured in the font set just above; Labels later indents by this width in a different
        // font.
        unitWidth_ = QW1::FNTextWidth(UnitNumberSample);
    });
    // Either option leaves an empty band of 36 pixels above the column headers.
    trap_(6, [&] {
        if (PageOpts(kind_, OptCategoryTitle) != 0 || PageOpts(kind_, OptRepeatHeaders) != 0)
            y_ = pf::ToInt16(y_ + OutputPixelsY(RowPixels));
    });
    trap_(7, [&] {
        // KindFocus2 is passed over because TwoColumns prints the headers itself, once for each
        // column.
        if (kind_ != KindFocus2) y_ = Print::FNPrintColumnHeaders(pf::ToInt16(y_ + OutputPixelsY(4)), x_, width_);
        Advance();
    });
    trap_(8, [&] {
        y_ = pf::ToInt16(y_ + OutputPixelsY(1));
        columnTop_ = y_;
        // The cell texts are shared, so they are emptied to keep text from an earlier row off the
        // blank page.
        for (int p = 1; p <= std::min<int>(PrintSeq(kind_, 0), LastSeqPos); ++p) RowCellText(p).clear();
    });
}

void BlankForm::Rule() { y_ = Print::FNRuleBelow(y_, Option(kind_, OptMajorThick)); }

void BlankForm::Grid() {
    bool full = false;
    // The fit is tested after a row is drawn, so even a short page gets one row.
    while (!full && !trap_.Left()) {
        int16_t rowTop = 0;
        trap_(9, [&] {
            Advance();
            rowTop = y_;
            y_ = pf::ToInt16(y_ + OutputPixelsY(RowPixels));
            PageBodyBottom = y_;
            Print::PrintVerticals(rowTop, y_, x_);
        });
        trap_(10, [&] {
            // Fixed text moves blockTop down, so a picture starts below the text.
            int16_t blockTop = pf::ToInt16(y_ + OutputPixelsY(1));
            if (Shown(kind_, SlotFixedText)) blockTop = Print2::FNDrawMisc(SlotFixedText, blockTop, gPrintL, 0);
            if (Shown(kind_, SlotBodyGraphic)) y_ = QW1::FNDrawPict(SlotBodyGraphic, blockTop, gPrintL, false);
            // The picture's result replaces y_, so the plain row's foot, put in PageBodyBottom
            // above, is compared again. A tall picture stretches the row, and a short one does not
            // shrink it.
            y_ = std::max({y_, blockTop, PageBodyBottom});
            PageBodyBottom = y_;
        });
        trap_(11, [&] { Rule(); });
        // Another row as tall as this one would cross the foot.
        trap_(12, [&] { full = y_ + (y_ - rowTop) >= Print2::FNTopOfBottom(); });
        if (trap_.Left()) break;
    }
}

// Measures all the labels first, so that they share one width and line up on a common right edge,
// then draws them one line each. When listFirst lies past the last position nothing is drawn and
// y_ stays put.
void BlankForm::Labels(int16_t listFirst, bool record) {
    QW1::SetFontSizeSty(SlotStacked);
    const int count = std::min<int>(PrintSeq(kind_, 0), LastSeqPos);
    auto label = [&](int p) { return QW2::TrimAll(CategoryNames(PrintSeq(kind_, p), ShortName)) + ":"; };
    int16_t labelWidth = 0;
    // The added space gives the box a little slack beyond the widest label.
    for (int p = listFirst; p <= count; ++p) labelWidth = std::max(labelWidth, QW1::FNTextWidth(label(p) + " "));
    const int16_t left = pf::ToInt16(x_ + unitWidth_ + OutputPixelsX(1));
    const int16_t right = pf::ToInt16(left + labelWidth);
    const int16_t firstTop = y_;
    int16_t lineTop = y_;
    for (int p = listFirst; p <= count; ++p) {
        const int16_t bottom = pf::ToInt16(lineTop + PInfo(kind_, SlotStacked, AttrLineHt));
        QW2::TextBox(OutputSurface(), label(p), lineTop, left, bottom, right, AlignRight);
        lineTop = bottom;
    }
    // TwoColumns asks for this on the first entry only, so the recorded block is that entry's and
    // later ones do not overwrite it.
    if (record) StoreBlockRect(SlotStacked, TwipsRect{firstTop, left, lineTop, right});
    y_ = std::max(y_, lineTop);
}

void BlankForm::TwoColumns() {
    const int16_t w = Display3::HalfPrintWidth();
    int column = 1;
    int16_t headerTop = 0, leftBottom = 0, rowHeight = 0, listFirst = 0;
    trap_(13, [&] {
        y_ = pf::ToInt16(y_ + PInfo(kind_, SlotMajorTitle, AttrLineHt));
        headerTop = y_;
        QW1::SetFontSizeSty(SlotColumnHeaders);
        // Both header calls start at headerTop with the same width, so the result of the second
        // serves for both columns.
        Print::FNPrintColumnHeaders(headerTop, gPrintL, w);
        y_ = Print::FNPrintColumnHeaders(headerTop, pf::ToInt16(gPrintL + w + OutputPixelsX(3)), w);
        columnTop_ = y_;
        y_ = pf::ToInt16(y_ + OutputPixelsY(1));
    });
    trap_(14, [&] {
        rowHeight = PInfo(kind_, SlotBodyRows, AttrLineHt);
        // Without an end marker there are no list lines.
        const int16_t term = Layout::FNFindTerm(static_cast<int16_t>(kind_));
        // List lines follow the end marker: a marker at position 4 makes the labels start at 5. A
        // negative result puts the start past LastSeqPos, and Labels then draws none.
        listFirst = term < 0 ? pf::ToInt16(LastSeqPos + 1) : pf::ToInt16(term + 1);
    });
    bool firstEntry = true;
    while (!trap_.Left()) {
        int16_t entryTop = 0, blockTop = 0;
        bool ended = false;
        trap_(15, [&] {
            Advance();
            entryTop = y_;
            QW1::SetFontSizeSty(SlotBodyRows);
            y_ = pf::ToInt16(y_ + rowHeight + OutputPixelsY(1));
            blockTop = y_;
        });
        trap_(16, [&] { Labels(listFirst, firstEntry); });
        firstEntry = false;
        trap_(17, [&] {
            // Text and picture both start at blockTop, beside the labels, and the entry ends at
            // the lowest of the three.
            if (Shown(kind_, SlotFixedText)) y_ = std::max(y_, Print2::FNDrawMisc(SlotFixedText, blockTop, x_, 0));
            if (Shown(kind_, SlotBodyGraphic)) y_ = std::max(y_, QW1::FNDrawPict(SlotBodyGraphic, blockTop, x_, false));
        });
        trap_(18, [&] { Rule(); });
        trap_(19, [&] {
            const int16_t entryHeight = pf::ToInt16(y_ - entryTop);
            // An entry from 2000 to 2900 is 900 high, so another follows only if 3800 is still
            // above the foot. Otherwise the left column gives way to the right, and a full right
            // column ends the page.
            if (y_ + entryHeight < Print2::FNTopOfBottom()) return;
            if (column == 2) {
                ended = true;
                return;
            }
            // The right column takes as many entries, at the same heights.
            leftBottom = y_;
            column = 2;
            // One pixel below columnTop_ is where the left column's first entry began, so the
            // entries line up across the page.
            y_ = pf::ToInt16(columnTop_ + OutputPixelsY(1));
            x_ = pf::ToInt16(gPrintL + w + OutputPixelsX(3));
        });
        if (ended) break;
    }
    Advance();
    trap_(20, [&] {
        // The divider reaches the foot of the longer column. If the loop was left before the right
        // column began, leftBottom is still 0 and y_ decides.
        leftBottom = QW2::MaxOf(leftBottom, y_);
        const int16_t divider = pf::ToInt16(gPrintL + w + OutputPixelsX(1));
        QW2::PenNormal();
        QW2::DrawLine(OutputSurface(), divider, headerTop, divider, leftBottom, false, false);
    });
}

void BlankForm::End() {
    trap_(21, [&] {
        const int16_t style = PInfo(kind_, SlotBodyRows, AttrBox);
        // y_ already lies below the last rule, so the body ends one pixel above it.
        TwipsRect body{columnTop_, gPrintL, pf::ToInt16(y_ - OutputPixelsY(1)), gPrintR};
        if (style != 0) {
            // BoxIt works on the shared BoxRect, and the body is read back from it so that the
            // recorded block matches the box as BoxIt left it.
            BoxRect = body;
            QW1::BoxIt(style);
            body = BoxRect;
        }
        StoreBlockRect(SlotBodyRows, body);
    });
    trap_(22, [] { qw::PrintFooters("---", ""); });
    // Ends the animated pointer that Advance kept going.
    pf::SetScreenMousePointer(pf::vbDefault);
}

void BlankForm::Run() {
    Top();
    // Without a finished top there is no sure position for the body, so the page stops here, and
    // the pointer is restored because End will not run.
    if (trap_.Left()) {
        pf::SetScreenMousePointer(pf::vbDefault);
        return;
    }
    if (kind_ == KindFocus2) TwoColumns();
    else Grid();
    End();
}

}  // namespace

namespace MainCode3 {

int16_t FNPrintTheBlanks(int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                         int16_t width, int16_t ganging) {
    (void)first, (void)last, (void)ganging;
    BlankForm(page, firstPage, note, width).Run();
    return 0;
}

void PrintBlanksRoutine() {
    ErrorTrap trap("PrintBlanksRoutine", "MainCode3");
    const int16_t kind = gPwork;
    // The form shows this kind's body graphic, not the one last loaded.
    trap(1, [] { SetPictures(); });
    bool routed = false;
    trap(2, [&] {
        OutputForm = &TheDisplayWnd();
        // When not printing, or after a cancel, the step ends here with routed still false; the
        // page is then drawn without the printer route being set.
        if (gPrintItOut == 0 || PrintCancelled != 0) return;
        gRouteToPrinter = -1;
        qw::SetTwips();
        routed = true;
        // Every form on a page of its own, whatever printed before it.
        StartPrinterPage();
    });
    trap(3, [&] {
        // A blank page has no rows to pick, so the row range is passed as 0 to 0; the width is the
        // span between the print margins.
        FNPrintTheBlanks(1, 0, 0, PrintSteps(kind, PrintStepFirstPage), PassNote,
                         pf::ToInt16(int32_t{gPrintR} - gPrintL), PInfo(kind, SlotGanging, AttrShown));
    });
    // The route is undone only if this call set it, so one that was never taken is not reversed.
    trap(4, [&] {
        if (routed) RouteBackToScreen();
    });
}

}  // namespace MainCode3
