// print/focus_charts.cpp: the focus charts in two columns, pair by pair.
#include "print/focus_charts.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/pictures.h"
#include "draw/widest_texts.h"
#include "draw/wrapped_text.h"
#include "layouts/column_sequence.h"
#include "model/chop_text.h"
#include "model/numbers.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "print/body_blocks.h"
#include "print/column_headers.h"
#include "print/column_widths.h"
#include "print/focus2_setup.h"
#include "print/kind_routines.h"
#include "print/no_data.h"
#include "print/page_blocks.h"
#include "print/page_headers.h"
#include "print/page_index.h"
#include "print/page_notes.h"
#include "print/print_rows.h"
#include "print/printing_routine.h"
#include "print/printout_finders.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/page_rows_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

// Prints the focus charts one pair of positions at a time, driven by the counters in PrintSteps.
// Focus2Init starts the pair count, Focus2Find takes the next pair and collects its units in
// RowList, and Focus2Print draws a page and sends control back to the find once the pair is done.
// A pair whose right entry is "(none)" is printed by the one-column routine, with gPwork switched
// for a while to KindFocus; other pairs go through TwoColumnPage, which fills the left column from
// list 1 and the right one from list 0. gNF, the last row of the lists, must be set by the find
// before the print.
constexpr int LastListRow = 7000;
// The widest value of a numbered list line.
constexpr char NumberSample[] = "(-9999W)";

int16_t& Column(int kind, int column) { return PrintSteps(kind, column); }

// This marks the row of whatever kind gPwork names at the moment. While gPwork is switched to
// KindFocus, the KindFocus2 row has to be written by name instead.
void StepDone() { Column(gPwork, PrintStepDone) = -1; }

int16_t WholeWidth() { return pf::ToInt16(int32_t{gPrintR} - gPrintL); }

// The pair in hand's right entry; the page view shows every pair wrapped.
int16_t RightEntry() {
    if (gPrintItOut == 0) return FocusPairWrap;
    return FocusChartSetup(1, Column(KindFocus2, PrintStepPass));
}

void FirstPageOfPair() {
    // The page number is not touched here, so starting a new pair does not itself restart the
    // numbering.
    Column(KindFocus2, PrintStepNextRow) = 0;
    Column(KindFocus2, PrintStepLastRow) = gNF;
    Column(KindFocus2, PrintStepFirstPage) = -1;
}

// The item on the row of the list, -1 at and after the list's end.
int16_t UnitAt(int list, int16_t row) {
    // The first negative entry ends the list, and what lies after it may be left over from a
    // longer one. With 5, 9, -1, 7, row 1 gives 9 but row 3 gives -1, although it holds 7.
    for (int r = 0; r <= row && r <= LastListRow; ++r)
        if (RowList(list, r) < 0) return -1;
    return row <= LastListRow ? RowList(list, row) : int16_t{-1};
}

// Columns 2, 5, 6 and 7 of one kind's PrintSteps row into another's.
void CopyCounters(int from, int to) {
    for (int column : {PrintStepNextRow, PrintStepLastRow, PrintStepFirstPage, PrintStepPageNumber})
        Column(to, column) = Column(from, column);
}

// One two-column page, as FNF2PrintPage draws it.
class TwoColumnPage {
public:
    TwoColumnPage(int16_t w, int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                  int16_t ganging)
        : w_(w), page_(page), first_(first), last_(last), firstPage_(firstPage), note_(note), ganging_(ganging) {}

    int16_t Run();

private:
    void Top();
    void Titles();
    void ColumnHeaders();
    // One unit on the row of the column in hand; false when the row holds none.
    bool Unit(int16_t row);
    void UnitNumber(int16_t item);
    void ListLines(int16_t item, int16_t top);
    void Ganging(int16_t item);
    void Blocks(int16_t blockTop);
    void End();

    // Three pixels part the columns; End draws the dividing line one pixel into that gap.
    int16_t RightColumnLeft() const { return pf::ToInt16(gPrintL + w_ + OutputPixelsX(3)); }
    int16_t ColumnRight() const { return column_ == 1 ? pf::ToInt16(gPrintL + w_) : gPrintR; }
    void Advance() { frame_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame_); }

    // w_ is the width of one column, not of the page, and the rows first_ to last_ apply to both
    // lists.
    const int16_t w_, page_, first_, last_, firstPage_;
    // Held by reference, so the caller's string must outlive the page.
    const std::string& note_;
    const int16_t ganging_;
    const int kind_ = gPwork;
    ErrorTrap trap_{"FNF2PrintPage", "MainCode2"};
    // column_ and list_ change together: column 1 reads list 1, column 2 reads list 0.
    int16_t x_ = 0, y_ = 0, column_ = 1, list_ = 1;
    int16_t headerTop_ = 0, columnTop_ = 0, leftBottom_ = 0, rowHeight_ = 0;
    int16_t lastDrawn_ = 0, frame_ = 0;
    std::string leftTitle_, rightTitle_;
    // Each flag falls once its part has been drawn, so that a block repeated with every unit is
    // recorded from its first appearance alone.
    bool firstUnit_ = true, firstGang_ = true, firstText_ = true, firstPicture_ = true;
    // The list lines' value width, measured once a page.
    int16_t valueWidth_ = -1;
    // The bottom of the unit's ganging line, or 0 without one; Unit passes it on to place the
    // blocks.
    int16_t gangBottom_ = 0;
};

void TwoColumnPage::Top() {
    trap_(1, [&] {
        qw::StartPageDrawing(kind_);
        x_ = gPrintL;
    });
    trap_(2, [&] {
        gMajorTyp = PositionCategory;
        y_ = pf::ToInt16(qw::FNPrintPageHead(page_, firstPage_, note_) + OutputPixelsY(3));
        QW2::PenNormal();
        Advance();
    });
}

void TwoColumnPage::Titles() {
    trap_(4, [&] {
        QW1::SetFontSizeSty(SlotMajorTitle);
        const int16_t bottom = pf::ToInt16(y_ + PInfo(kind_, SlotMajorTitle, AttrLineHt));
        // The titles come from the units on the page's first row. When one list has ended before
        // that row, its side gets no drawn title and no page index entry.
        const int16_t left = UnitAt(1, first_);
        if (left >= 0) {
            leftTitle_ = QW1::FNMakeStringStr(left, PositionCategory);
            const int16_t right = pf::ToInt16(gPrintL + w_);
            QW2::TextBox(OutputSurface(), leftTitle_, y_, gPrintL, bottom, right, AlignLeft);
            RecordBlock(kind_, SlotMajorTitle, TwipsRect{y_, gPrintL, bottom, right});
            Print2::SetPageIndex(ItemTable(left, PositionCategory), page_);
        }
        const int16_t partner = UnitAt(0, first_);
        if (partner >= 0) {
            rightTitle_ = QW1::FNMakeStringStr(partner, PositionCategory);
            QW2::TextBox(OutputSurface(), rightTitle_, y_, RightColumnLeft(), bottom,
                         pf::ToInt16(RightColumnLeft() + w_), AlignLeft);
            Print2::SetPageIndex(ItemTable(partner, PositionCategory), page_);
        } else {
            // Nothing is drawn over the right column, but the footers at the end still get a title
            // for both sides.
            rightTitle_ = leftTitle_;
        }
        y_ = pf::ToInt16(bottom + OutputPixelsY(1));
        headerTop_ = y_;
    });
}

void TwoColumnPage::ColumnHeaders() {
    trap_(5, [&] {
        QW1::SetFontSizeSty(SlotColumnHeaders);
        // Both header rows start at headerTop_ and have the same width, so the bottom returned by
        // the second call serves both columns.
        Print::FNPrintColumnHeaders(headerTop_, gPrintL, w_);
        y_ = Print::FNPrintColumnHeaders(headerTop_, RightColumnLeft(), w_);
        columnTop_ = y_;
        y_ = pf::ToInt16(y_ + OutputPixelsY(1));
        rowHeight_ = PInfo(kind_, SlotBodyRows, AttrLineHt);
    });
}

void TwoColumnPage::UnitNumber(int16_t item) {
    QW1::SetFontSizeSty(SlotMajorTitle);
    // A fixed sample sets the width, so the number boxes are alike for each unit. ListLines
    // measures the same sample in the same font to start its labels to the right of the box. y_
    // stays put because the lines stand beside the number.
    const int16_t width = QW1::FNTextWidth(UnitNumberSample);
    std::string text = QW1::FNMakeStringStr(item, UnitCategory);
    if (UnitRepeatFlag(item) != 0) text += "...";
    const int16_t bottom = pf::ToInt16(y_ + PInfo(kind_, SlotMajorTitle, AttrLineHt));
    QW2::TextBox(OutputSurface(), text, y_, x_, bottom, pf::ToInt16(x_ + width), AlignCentre);
}

void TwoColumnPage::ListLines(int16_t item, int16_t top) {
    // Only the entries of the sequence after this place become list lines; those up to it are left
    // to the body row. A negative result means there are none.
    const int16_t term = Layout::FNFindTerm(static_cast<int16_t>(kind_));
    if (term < 0) return;
    const int count = std::min<int>(PrintSeq(kind_, 0), LastSeqPos);
    QW1::SetFontSizeSty(SlotMajorTitle);
    const int16_t unitWidth = QW1::FNTextWidth(UnitNumberSample);
    QW1::SetFontSizeSty(SlotStacked);
    // Measuring is left to the first unit that gets here, and later units of the page reuse the
    // width. Codes in the list range go by their phrases, the others by the number sample.
    if (valueWidth_ < 0) {
        valueWidth_ = 0;
        for (int p = term + 1; p <= count; ++p) {
            const int16_t code = PrintSeq(kind_, p);
            const int16_t measured =
                code >= FirstListCategory && code <= LastListCategory
                    ? QW1::FNMaxWidth(OutputSurface(), pf::ToInt16(code - FirstListCategory), WidthAverageRows)
                    : QW1::FNTextWidth(NumberSample);
            valueWidth_ = pf::ToInt16(std::max(measured, valueWidth_) + OutputPixelsX(3));
        }
        // The measuring may leave another font set.
        QW1::SetFontSizeSty(SlotStacked);
    }
    auto label = [&](int p) { return QW2::TrimAll(CategoryNames(PrintSeq(kind_, p), ShortName)); };
    int16_t labelWidth = 0;
    // The labels are measured with a space after the colon but drawn without it, which leaves a
    // little room in front of the right-aligned text.
    for (int p = term + 1; p <= count; ++p) labelWidth = std::max(labelWidth, QW1::FNTextWidth(label(p) + ": "));
    const int16_t labelLeft = pf::ToInt16(x_ + unitWidth + OutputPixelsX(1));
    const int16_t labelRight = pf::ToInt16(labelLeft + labelWidth);
    const int16_t valueLeft = pf::ToInt16(labelRight + OutputPixelsX(1));
    // The values may not run past the column. With valueLeft 2400, width 900, a column edge at
    // 3000 and 15 twips to the pixel, the right edge is 2985 and not 3300, and the text is
    // shortened to 585 twips.
    const int16_t valueRight =
        std::min<int16_t>(pf::ToInt16(valueLeft + valueWidth_), pf::ToInt16(ColumnRight() - OutputPixelsX(1)));
    int16_t lineTop = top;
    for (int p = term + 1; p <= count; ++p) {
        const int16_t bottom = pf::ToInt16(lineTop + PInfo(kind_, SlotStacked, AttrLineHt));
        QW2::TextBox(OutputSurface(), label(p) + ":", lineTop, labelLeft, bottom, labelRight, AlignRight);
        const std::string value =
            QW2::FNEllipsisStr(OutputSurface(), QW1::FNMakeStringStr(item, PrintSeq(kind_, p)), valueRight - valueLeft);
        QW2::TextBox(OutputSurface(), value, lineTop, valueLeft, bottom, valueRight, AlignLeft);
        lineTop = bottom;
    }
    if (firstUnit_ && lineTop > top) RecordBlock(kind_, SlotStacked, TwipsRect{top, labelLeft, lineTop, labelRight});
    // y_ is only ever pushed down, so short list lines cannot pull it back above something taller.
    y_ = std::max(y_, lineTop);
}

void TwoColumnPage::Ganging(int16_t item) {
    // Reset for each unit, or the blocks of a unit would be placed by the ganging line of the one
    // before.
    gangBottom_ = 0;
    if (ganging_ <= 0) return;
    QW1::SetFontSizeSty(SlotGanging);
    const std::string text = Print2::FNGangedWithStr(item, ganging_, pf::ToInt16(w_ - OutputPixelsX(2)));
    const TwipsRect box{y_, x_, pf::ToInt16(y_ + PInfo(kind_, SlotGanging, AttrLineHt)), pf::ToInt16(x_ + w_)};
    // An empty text draws nothing, yet its line height is still taken below, so units keep the
    // same spacing. The block is recorded at the first unit that has a text, which need not be the
    // first on the page.
    if (!text.empty()) {
        QW2::TextBox(OutputSurface(), text, box.top, box.left, box.bottom, box.right, AlignLeft);
        if (firstGang_) RecordBlock(kind_, SlotGanging, box);
        firstGang_ = false;
    }
    gangBottom_ = box.bottom;
    y_ = std::max(y_, box.bottom);
    QW1::SetFontSizeSty(SlotBodyRows);
}

// The fixed text and the body graphic hang from the same block top.
void TwoColumnPage::Blocks(int16_t blockTop) {
    if (PInfo(kind_, SlotFixedText, AttrShown) != 0) {
        const int16_t bottom = Print2::FNDrawMisc(SlotFixedText, blockTop, x_, firstText_ ? -1 : 0);
        if (firstText_) BlockOriginY = blockTop;
        firstText_ = false;
        // The text and the graphic start level, so the one that reaches further down decides where
        // the unit goes on.
        y_ = std::max(y_, bottom);
    }
    if (PInfo(kind_, SlotBodyGraphic, AttrShown) != 0) {
        const int16_t bottom = QW1::FNDrawPict(SlotBodyGraphic, blockTop, x_, firstPicture_);
        if (firstPicture_) BlockOriginY = blockTop;
        firstPicture_ = false;
        y_ = std::max(y_, bottom);
    }
}

bool TwoColumnPage::Unit(int16_t row) {
    const int16_t item = UnitAt(list_, row);
    trap_(6, [&] {
        // Cleared before the new row is figured, so that no cell keeps the text of the unit
        // before.
        for (int p = 1; p <= std::min<int>(PrintSeq(kind_, 0), LastSeqPos); ++p) RowCellText(p).clear();
        QW1::SetFontSizeSty(SlotBodyRows);
    });
    // y_ has not moved at this point, so Run sees a height of 0 and ends the column.
    if (item < 0) return false;
    int16_t numberTop = 0;
    trap_(7, [&] {
        Advance();
        Print::FNFigureRow(item);
        Print::PrintRow(item, y_, rowHeight_, rowHeight_, x_);
        y_ = pf::ToInt16(y_ + rowHeight_ + OutputPixelsY(1));
        // The unit number and the list lines both start here, under the body row.
        numberTop = y_;
    });
    trap_(8, [&] {
        UnitNumber(item);
        const int16_t numberBottom = pf::ToInt16(numberTop + PInfo(kind_, SlotMajorTitle, AttrLineHt));
        ListLines(item, numberTop);
        // A unit without list lines must still leave room for its number.
        y_ = std::max(y_, numberBottom);
    });
    trap_(9, [&] { Ganging(item); });
    // With numberTop 3000 and no ganging line the blocks start at 3000, beside the number; with a
    // ganging line ending at 3600 they start at 3600, below it.
    trap_(10, [&] { Blocks(std::max(numberTop, gangBottom_)); });
    // The rule counts towards the unit's height, which Run uses to judge whether another unit
    // fits.
    trap_(11, [&] { y_ = Print::FNRuleBelow(y_, PageOpts(kind_, OptMajorThick) == -1); });
    firstUnit_ = false;
    return true;
}

void TwoColumnPage::End() {
    trap_(12, [&] {
        // y_ is the end of the column drawn last, so the divider and the frame reach down to the
        // longer column. For a partial page leftBottom_ is still 0 and y_ decides.
        leftBottom_ = QW2::MaxOf(leftBottom_, y_);
        const int16_t divider = pf::ToInt16(gPrintL + w_ + OutputPixelsX(1));
        QW2::PenNormal();
        QW2::DrawLine(OutputSurface(), divider, headerTop_, divider, leftBottom_, false, false);
    });
    // Framed whatever box the layout gives its rows.
    trap_(13, [&] {
        BoxRect = {columnTop_, gPrintL, pf::ToInt16(leftBottom_ - OutputPixelsY(2)), gPrintR};
        QW1::BoxIt(1);
        RecordBlock(kind_, SlotBodyRows, BoxRect);
    });
    trap_(14, [] { Print::PrintFootnotes(); });
    trap_(15, [&] { qw::PrintFooters(leftTitle_, rightTitle_); });
}

int16_t TwoColumnPage::Run() {
    Top();
    Titles();
    ColumnHeaders();
    if (!trap_.Left()) {
        for (int16_t row = first_; !trap_.Left();) {
            const int16_t unitTop = y_;
            const bool held = Unit(row);
            const int16_t unitHeight = pf::ToInt16(y_ - unitTop);
            // The next unit is taken to be as tall as this one: if a unit ran from 3000 to 4200,
            // another follows only when 4200 + 1200 = 5400 lies above the bottom area. The test
            // comes after drawing, so a column gets its first unit however little room there is.
            if (held && PartialPageView != 1 && y_ + unitHeight < Print2::FNTopOfBottom() && row + 1 <= last_) {
                ++row;
                continue;
            }
            // The second column starts over at the same first row and the same top, now reading
            // the other list. A partial page view skips this and stops after a single unit.
            if (column_ == 1 && PartialPageView != 1) {
                leftBottom_ = y_;
                lastDrawn_ = row;
                list_ = 0;
                row = first_;
                column_ = 2;
                y_ = pf::ToInt16(columnTop_ + OutputPixelsY(1));
                x_ = RightColumnLeft();
                continue;
            }
            // The further row of the two columns is returned, so a list that ends early does not
            // hold the count back.
            lastDrawn_ = std::max(lastDrawn_, row);
            break;
        }
        End();
    }
    // Unit by unit Advance animates the watch pointer, so the normal pointer is restored here,
    // also when the page was left early.
    pf::SetScreenMousePointer(pf::vbDefault);
    return lastDrawn_;
}

}  // namespace

namespace MainCode3 {

void Focus2Init() {
    ErrorTrap trap("Focus2Init", "MainCode3");
    int16_t width = 0;
    trap(1, [] { Print2::ClearPageIndex(); });
    // A right count of 0 means that no column has to share the page, so the widths are figured for
    // its full breadth.
    trap(2, [&] { width = FocusChartSetup(1, 0) == 0 ? WholeWidth() : Display3::HalfPrintWidth(); });
    trap(3, [&] {
        SetPages();
        Display3::Figwid(width);
        PrePrint::F2Init();
    });
    trap(4, [] {
        // Focus2Find adds one before it reads a pair, so 0 makes it begin with pair 1.
        Column(gPwork, PrintStepPass) = 0;
        StepDone();
    });
}

}  // namespace MainCode3

namespace MainCode4 {

void Focus2Find() {
    ErrorTrap trap("Focus2Find", "MainCode4");
    bool noPair = false;
    trap(1, [&] {
        // Without pairs the find goes straight on to step 3 and ejects no page.
        noPair = FocusChartSetup(0, 0) == 0;
        if (noPair) Column(gPwork, PrintStepCurrent) = 3;
    });
    if (noPair) {
        StepDone();
        return;
    }
    bool pastLast = false;
    trap(2, [&] {
        gMajorTyp = PositionCategory;
        gWhere = PositionCategory;
        // Pairs count from 1, so with 4 pairs the fifth call finds 5 > 4 and moves on to step 3.
        // Unlike the case without pairs, this one still runs the page eject below.
        pastLast = Column(gPwork, PrintStepPass) + 1 > FocusChartSetup(0, 0);
        if (pastLast) {
            Column(gPwork, PrintStepCurrent) = 3;
            StepDone();
        }
    });
    if (!pastLast) {
        int16_t left = 0, right = 0;
        trap(3, [&] {
            const int16_t pair = ++Column(gPwork, PrintStepPass);
            left = FocusChartSetup(0, pair);
            right = RightEntry();
        });
        trap(4, [&] {
            // The page view needs something to show: when no item stands at the pair's left
            // position, the position of the first item that has one is used. A real printout keeps
            // the pair as it is.
            if (gPrintItOut != 0) return;
            bool found = false;
            for (int i = 0; i < gTN && !found; ++i) found = ItemTable(i, PositionCategory) == left;
            for (int i = 0; i < gTN && !found; ++i) {
                if (ItemTable(i, PositionCategory) <= 0) continue;
                left = ItemTable(i, PositionCategory);
                found = true;
            }
        });
        trap(5, [&] {
            if (right == FocusPairNone) {
                // gPwork names the one-column kind only inside this block, so that pages and
                // widths are set up for the chart that will be drawn. It is restored when the
                // block ends.
                ScopedValue<int16_t> oneColumn(gPwork, int16_t{KindFocus});
                MainCode3::SetPages();
                Display3::Figwid(WholeWidth());
                gWhere = gMajorTyp;
                Print2::F2FindemAndSort(PositionCategory, left, 1);
            } else {
                Print2::F2FindemAndSort(PositionCategory, left, 1);
                if (right == FocusPairWrap) {
                    Print2::F2WrapTail();
                } else {
                    // The second search overwrites gNF, so the first result is kept and the larger
                    // one wins. With last rows 11 and 7, gNF becomes 11 and neither list is cut
                    // short.
                    const int16_t leftLast = gNF;
                    Print2::F2FindemAndSort(PositionCategory, right, 0);
                    gNF = QW2::MaxOf(gNF, leftLast);
                }
            }
            // When nothing was found the counters stay as they were, and Focus2Print reports no
            // data by the same test on gNF.
            if (gNF >= 0) FirstPageOfPair();
        });
    }
    trap(6, [] { qw::PageEject(); });
    trap(7, [] { StepDone(); });
}

void Focus2Print() {
    ErrorTrap trap("Focus2Print", "MainCode4");
    int16_t right = 0;
    trap(1, [&] { right = RightEntry(); });
    // The same right entry that steered the find is read again here, so the drawing matches the
    // lists already collected.
    if (right != FocusPairNone) {
        trap(2, [&] {
            if (gNF < 0) {
                Layout2::SorryNoData();
                StepDone();
                return;
            }
            // The mode is -1 for a wrapped pair and 1 for two positions; the one-column branch
            // below sets 0.
            FocusPairMode = right == FocusPairWrap ? int16_t{-1} : int16_t{1};
            // Heights and half-page column widths are worked out before the page routine, which
            // draws by them.
            qw::CalcHeights();
            Display3::Figwid(Display3::HalfPrintWidth());
            MainCode2::F2PrintingRoutine();
        });
    } else {
        trap(3, [] {
            ScopedValue<int16_t> oneColumn(gPwork, int16_t{KindFocus});
            PrintChoices::SetMajor(KindFocus);
            if (gNF < 0) {
                Layout2::SorryNoData();
                // StepDone would mark the KindFocus row here, since gPwork is switched, so the row
                // is named outright.
                Column(KindFocus2, PrintStepDone) = -1;
                return;
            }
            FocusPairMode = 0;
            PassNote = FocusChartsNote;
            // The one-column routine keeps its place in the KindFocus row. The counters are lent
            // to it before the call and taken back after it, so a pair of several pages goes on
            // where its last page stopped.
            CopyCounters(KindFocus2, KindFocus);
            MainCode3::PrintingRoutine();
            CopyCounters(KindFocus, KindFocus2);
            // The done flag is not among the copied counters and has to be carried over by itself.
            if (Column(KindFocus, PrintStepDone) != 0) Column(KindFocus2, PrintStepDone) = -1;
        });
        trap(4, [] {
            gMajorTyp = 0;
            gWhere = PositionCategory;
        });
    }
    // The pair's pages are done: the next pair is found.
    trap(5, [] {
        // While rows of the pair are left, the step stays as it is and the next call draws the
        // next page.
        if (Column(gPwork, PrintStepDone) == 0) return;
        Column(gPwork, PrintStepCurrent) = 2;
        Column(gPwork, PrintStepDone) = 0;
    });
}

}  // namespace MainCode4

namespace MainCode2 {

void F2PrintingRoutine() {
    ErrorTrap trap("F2PrintingRoutine", "MainCode2");
    int16_t width = 0;
    int16_t ganging = 0;
    trap(1, [&] {
        width = Display3::HalfPrintWidth();
        ganging = PInfo(gPwork, SlotGanging, AttrShown);
    });
    // DrawerPage supplies the page number and the row range, and gets back the last row drawn.
    MainCode3::DrawerPage(trap, [&](int16_t page, int16_t first, int16_t last, int16_t firstPage) {
        return FNF2PrintPage(width, page, first, last, firstPage, FocusChartsNote, ganging);
    });
}

int16_t FNF2PrintPage(int16_t w, int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                      int16_t ganging) {
    // The page object lives for this one call, so its reference to note stays valid throughout.
    return TwoColumnPage(w, page, first, last, firstPage, note, ganging).Run();
}

}  // namespace MainCode2
