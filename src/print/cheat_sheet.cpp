// print/cheat_sheet.cpp: the Cheat Sheet's finder, its page drawer and its
// page routine.
#include "print/cheat_sheet.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "model/item_sort.h"
#include "model/numbers.h"
#include "model/print_limits.h"
#include "model/ucase.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/windows/input.h"
#include "print/column_headers.h"
#include "print/column_widths.h"
#include "print/kind_routines.h"
#include "print/page_blocks.h"
#include "print/page_geometry.h"
#include "print/page_headers.h"
#include "print/page_notes.h"
#include "print/print_rows.h"
#include "print/printing_routine.h"
#include "print/printout_finders.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"

namespace {

// Collects the Cheat Sheet's rows and lays them out in blocks, a block being the neighbouring rows
// that share a value in the first column's category. CheatFind selects and sorts the rows into
// RowList row 1, fits the columns, resets the print steps and only then ejects the page.
// CheatPrintRoutine draws through CheatPage, which returns the last row whose block is finished. A
// block cut off by the page end leaves its count of lines in PrintStepLinesDone, where the next
// page picks it up. Finder and drawer both take their width from CheatColumnWidth.
constexpr int16_t CheatLastStep = 2;
// Start value for the comparisons with the previous value, so that a block's first value counts as
// new, even a 0 in FitLines.
constexpr int16_t NoValue = -32000;
// Page option 1: the line before each block.
constexpr int16_t LinesDotted = 1, LinesThin = 2, LinesEveryThird = 3;

// The sort order of a major category 1 to 20 and where its unused numbers
// start (stored values); -1 leaves the one in effect, or fills in nothing.
struct MajorOrder {
    int16_t sortOrder;
    int16_t fillStart;
};
// Indexed by category, so the order of the entries matters: entry 5 gives sort order 8 and unused
// numbers from 10. Sort order 0 is a real one (entry 12), which is why none is written as -1.
constexpr std::array<MajorOrder, 21> MajorOrders{{{-1, -1}, {1, 10}, {2, 10}, {-1, -1}, {-1, -1}, {8, 10},  {9, 10},
                                                  {10, 1},  {11, 1}, {12, 1}, {13, 1},  {3, -1},  {0, -1},  {4, -1},
                                                  {5, -1},  {6, -1}, {7, -1}, {14, -1}, {15, -1}, {16, -1}, {17, -1}}};

bool Listed(int category) { return category >= 0 && category <= LastColumnCategory; }

// The width of one column of the sheet: the print area, or half of it less
// three pixels in double column. The finder fits the columns to the width
// the page routine draws.
int16_t CheatColumnWidth() {
    if (PageOpts(KindCheatSheet, OptSingleColumn) != 0) return pf::ToInt16(int32_t{gPrintR} - gPrintL);
    return Display3::HalfPrintWidth();
}

// The highest dimmer the system's ranges reach, stored value; 0 for none.
int16_t HighestRangeDimmer(int16_t system) {
    int32_t highest = 0;
    for (int range = 0; range <= gHD(system); ++range)
        highest = std::max<int32_t>(highest, DimmerRanges(system)(range, RangeEnd));
    // Stored values are ten times the number, so a highest range end of 96 gives 960.
    return pf::ToInt16(highest * 10);
}

// Unit numbers and wattages have no sort order: the rows are put in order of
// the value, the selection moving with them, so each value forms one block.
void SortByValue(int16_t category) {
    std::vector<std::pair<int16_t, int32_t>> rows;
    for (int r = 0; r <= gNF; ++r) rows.emplace_back(RowList(1, r), gSel(r));
    // The stable sort keeps rows of equal value in the order SortF gave them.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        return ItemTable(a.first, category) < ItemTable(b.first, category);
    });
    for (int r = 0; r <= gNF; ++r) {
        RowList(1, r) = rows[static_cast<size_t>(r)].first;
        gSel(r) = rows[static_cast<size_t>(r)].second;
    }
}

// Draws one page and is built anew for each, so only PrintSteps carries a cut block over to the
// next page. Run calls Headers and StartColumn, then takes block after block until the rows or the
// columns run out, and ends with Finish. note_ is a reference, so the caller's string must outlive
// the object.
class CheatPage {
public:
    CheatPage(int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note, int16_t width)
        : page_(page), first_(first), last_(last), firstPage_(firstPage), note_(note), width_(width) {}

    int16_t Run();

private:
    void Headers();
    void StartColumn();
    // Ends the column in hand; false when the page is complete.
    bool NextColumn();
    // A negative row stands for an unused number, and its negation is the value: row -250 gives
    // 250, on the same scale as the table's values.
    int16_t MajorValue(int16_t row) const { return row < 0 ? pf::ToInt16(-int32_t{row}) : ItemTable(row, major_); }
    std::string MajorText(int16_t row) const;
    // The last row of the block that begins at row.
    int16_t BlockEnd(int16_t row) const;
    // The lines the block's tallest column needs; a blank counts as a value.
    int16_t FitLines(int16_t from, int16_t to);
    // Draws the block's values after the lines done, at most the room left
    // in the column; returns the lines drawn and tells whether values are
    // left over.
    int16_t DrawBlock(int16_t from, int16_t to, bool& leftOver);
    void ValueLine(int position, const std::string& text, int16_t& lineBottom);
    void Finish(bool drawn);

    void Advance() { frame_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame_); }

    const int16_t page_, first_, last_, firstPage_;
    const std::string& note_;
    const int16_t width_;
    const int kind_ = gPwork;
    const int16_t major_ = PrintSeq(gPwork, 1);
    const int16_t lines_ = PageOpts(gPwork, OptUnitLines);
    ErrorTrap trap_{"FNPrintTheCheat", "MainCode3"};
    int16_t h_ = 0, g_ = 0, pitch_ = 0;
    int16_t y_ = 0, bodyTop_ = 0, x0_ = 0, rightmost_ = 0;
    // Lines that fit in the current column, lines already taken there, and the position in the
    // cycle of dividing lines.
    int16_t capacity_ = 0, used_ = 0, blockCounter_ = 0;
    // Lines of the current block already drawn in earlier columns or on earlier pages.
    int16_t lineSkip_ = 0;
    int column_ = 1;
    // Both begin at bodyTop_, so a second column that is never started does not lengthen the body.
    int16_t columnBottom_[2] = {0, 0};
    // lastDrawn_ moves only when a block is complete and is the page's result; lastShown_ also
    // takes in a block cut short, for the footer's text.
    int16_t lastDrawn_ = 0, lastShown_ = 0;
    std::string firstText_;
    int16_t frame_ = 0;
};

std::string CheatPage::MajorText(int16_t row) const {
    if (!Listed(major_)) return std::string();
    if (row < 0) return Print::UnusedNumberText(row, major_);
    return QW1::FNMakeStringStr(row, major_);
}

// Looks only at neighbouring rows, so they must be sorted by the major value: values 10 10 20 from
// row 0 give row 1. Without a listed major category, all the remaining rows form one block.
int16_t CheatPage::BlockEnd(int16_t row) const {
    if (!Listed(major_)) return last_;
    const int16_t value = MajorValue(RowList(1, row));
    int16_t k = row;
    while (k < last_ && MajorValue(RowList(1, k + 1)) == value) ++k;
    return k;
}

void CheatPage::Headers() {
    trap_(2, [&] {
        y_ = pf::ToInt16(qw::FNPrintShortHeader(page_, gPrintT) + OutputPixelsY(3));
        Advance();
    });
    trap_(3, [&] {
        if (PageOpts(kind_, OptLongHeaderEvery) == -1 || page_ == 1)
            y_ = pf::ToInt16(qw::FNPrintLongHeader(y_) + OutputPixelsY(3));
        Advance();
        y_ = qw::FNShowMarksKey(y_, page_, firstPage_);
        y_ = qw::FNShowLimitedNote(y_, page_);
        y_ = qw::FNShowMiscNote(y_, note_);
        // Taken after the headers and notes, because both columns start their column headers from
        // here.
        bodyTop_ = y_;
        columnBottom_[0] = columnBottom_[1] = bodyTop_;
    });
}

void CheatPage::StartColumn() {
    y_ = Print::FNPrintColumnHeaders(bodyTop_, x0_, width_);
    Advance();
    rightmost_ = std::max(rightmost_, pf::ToInt16(x0_ + width_));
    y_ = pf::ToInt16(y_ + OutputPixelsY(1));
    used_ = 0;
    // The column's capacity in line pitches, with the room the dividing lines take.
    int32_t room = int32_t{gPrintB} - 2 * PInfo(kind_, SlotFootnotes, AttrLineHt) - y_;
    capacity_ = 0;
    // Follows the cycle of blockCounter_ as if each block were one line high: from -5 it reaches
    // -1 at the 4th line and then at the 7th, 10th and so on.
    int counter = -5;
    // The line that uses up the room is counted as well: room 1000 with pitch 300 gives 4. pitch_
    // must be above 0 or the loop would not end.
    while (room > 0) {
        room -= pitch_;
        if (++counter == 2) counter = -1;
        if (counter == -1 && lines_ == LinesEveryThird) room -= OutputPixelsY(2);
        if (lines_ == LinesDotted || lines_ == LinesThin) room -= OutputPixelsY(2);
        ++capacity_;
    }
    blockCounter_ = -5;
}

bool CheatPage::NextColumn() {
    const bool single = PageOpts(kind_, OptSingleColumn) != 0;
    if (single) {
        // The sheet has one column, so both bottoms get its value and Finish can take the larger
        // one in either layout.
        columnBottom_[0] = columnBottom_[1] = y_;
        return false;
    }
    columnBottom_[column_ - 1] = y_;
    if (column_ == 2) return false;
    column_ = 2;
    // Leaves a three-pixel gap, the same three pixels by which a half-width column is narrower.
    x0_ = pf::ToInt16(gPrintL + width_ + 3 * gOutputTwipsX);
    StartColumn();
    return true;
}

int16_t CheatPage::FitLines(int16_t from, int16_t to) {
    // Set again for every block, as the column headers may have left another font; DrawBlock
    // measures and draws its values in it.
    QW1::SetFontSizeSty(SlotBodyRows);
    int16_t tallest = 0;
    ForEachPosition(kind_, [&](int, int16_t category) {
        int16_t n = 0;
        if (Listed(category)) {
            // Sorting brings equal values together, so comparing with the previous one counts
            // distinct values: 10 10 20 needs two lines.
            Print2::CheatBlockSort(from, to, category);
            int16_t previous = NoValue;
            for (int r = from; r <= to; ++r) {
                const int16_t row = RowList(1, r);
                if (row < 0 || ItemTable(row, category) == previous) continue;
                previous = ItemTable(row, category);
                ++n;
            }
        }
        // The minimum of 1 gives a block its line when nothing was counted, as with an unused
        // number, whose negative row is skipped above.
        tallest = std::max({tallest, n, int16_t{1}});
    });
    return tallest;
}

void CheatPage::ValueLine(int position, const std::string& text, int16_t& lineBottom) {
    // One pixel above a height of h_ + g_ matches the pitch that capacity_ is counted in.
    const int16_t top = pf::ToInt16(lineBottom + OutputPixelsY(1));
    const int16_t left = pf::ToInt16(x0_ + ColumnStarts(kind_, position));
    const int16_t bottom = pf::ToInt16(top + h_ + g_);
    const int16_t right = pf::ToInt16(left + ColumnWidths(kind_, position));
    pf::Surface& surface = OutputSurface();
    // Capitals are applied before the cut, so the text measured is the text drawn.
    const std::string shown = PInfo(kind_, SlotBodyRows, AttrCapitals) != 0 ? UCase(text) : text;
    const std::string cut = QW2::FNEllipsisStr(surface, shown, ColumnWidths(kind_, position) - 2 * gOutputTwipsX);
    QW2::TextBox(surface, cut, top, left, bottom, right, AlignLeft);
    lineBottom = bottom;
    y_ = std::max(y_, bottom);
    rightmost_ = std::max(rightmost_, right);
}

int16_t CheatPage::DrawBlock(int16_t from, int16_t to, bool& leftOver) {
    // Kept apart from y_, which moves down as values are drawn; every column of the block has to
    // start at the same height.
    const int16_t blockTop = y_;
    const int room = capacity_ - used_;
    int16_t tallest = 0;
    leftOver = false;
    ForEachPosition(kind_, [&](int position, int16_t category) {
        if (!Listed(category)) return;
        Print2::CheatBlockSort(from, to, category);
        int16_t lineBottom = blockTop;
        int16_t previous = NoValue;
        int seen = 0;
        int16_t n = 0;
        for (int r = from; r <= to; ++r) {
            const int16_t row = RowList(1, r);
            int16_t value = 0;
            if (row >= 0) {
                value = ItemTable(row, category);
                // A blank takes no line here although FitLines counts it, so a block may turn out
                // shorter than estimated.
                if (value == 0 || value == previous) continue;
            } else {
                // An unused number lists itself in the first column only.
                if (position != 1 || row == previous) continue;
                value = row;
            }
            previous = value;
            // Counts distinct values for each column separately. With 12 lines done, a column of
            // 20 values goes on with its 13th and one of 9 values draws nothing more.
            if (seen++ < lineSkip_) continue;
            // Reached only when a further value is waiting, so a column that exactly fills the
            // room does not count as left over.
            if (n >= room) {
                leftOver = true;
                break;
            }
            ValueLine(position, row >= 0 ? QW1::FNMakeStringStr(row, category) : MajorText(row), lineBottom);
            ++n;
        }
        tallest = std::max(tallest, n);
        columnBottom_[column_ - 1] = std::max(columnBottom_[column_ - 1], y_);
    });
    return tallest;
}

void CheatPage::Finish(bool drawn) {
    std::string lastText;
    trap_(7, [&] {
        // If no block was shown, lastShown_ is still first_ - 1 and the footer's last text stays
        // empty.
        if (drawn && lastShown_ >= first_) lastText = MajorText(RowList(1, lastShown_));
    });
    trap_(8, [&] {
        if (!drawn) return;
        TwipsRect body{bodyTop_, gPrintL, QW2::MaxOf(columnBottom_[0], columnBottom_[1]), rightmost_};
        const int16_t style = PInfo(kind_, SlotBodyRows, AttrBox);
        if (style != 0) {
            // BoxIt works on the global BoxRect, so the body goes in through it and is read back
            // before being stored.
            BoxRect = body;
            QW1::BoxIt(style);
            body = BoxRect;
        }
        StoreBlockRect(SlotBodyRows, body);
        Advance();
        if (style == 0) return;
        // In double column this is one pixel past the first column, inside the three-pixel gap.
        const int16_t x = pf::ToInt16(gPrintL + width_ + gOutputTwipsX);
        QW2::PenNormal();
        QW2::DrawLine(OutputSurface(), x, body.top, x, pf::ToInt16(body.bottom - gOutputTwipsY), false, false);
    });
    trap_(9, [&] { qw::PrintFooters(firstText_, lastText); });
    pf::SetScreenMousePointer(pf::vbDefault);
}

int16_t CheatPage::Run() {
    bool noCategory = false;
    trap_(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        ClearDrawnBlocks(kind_);
        h_ = PInfo(kind_, SlotBodyRows, AttrLineHt);
        g_ = pf::ToInt16(h_ / 4);
        pitch_ = pf::ToInt16(h_ + g_ + gOutputTwipsY);
        noCategory = PrintSeq(kind_, 0) < 1 || major_ == ItemEndMarker;
        // A page that draws only part of its first block therefore returns first_ - 1, and the
        // stored line count tells how far that block got.
        lastDrawn_ = lastShown_ = pf::ToInt16(first_ - 1);
    });
    // A sheet without a category has nothing to list: its one page is the
    // whole run.
    if (noCategory) {
        Finish(false);
        // Returning last_ reports all rows as done, so no further page is needed for them.
        return last_;
    }
    Headers();
    trap_(4, [&] {
        if (first_ <= last_) firstText_ = MajorText(RowList(1, first_));
        if (firstText_.empty()) firstText_ = "---";
        x0_ = rightmost_ = gPrintL;
        // A block cut short by the page before goes on where it stopped.
        lineSkip_ = PrintSteps(kind_, PrintStepLinesDone);
        StartColumn();
    });
    int16_t row = first_;
    // The trap's state is tested too, because a step that fails may leave row where it was.
    while (row <= last_ && !trap_.Left()) {
        bool complete = false;
        trap_(5, [&] {
            if (++blockCounter_ == 2) blockCounter_ = -1;
            y_ = Print::FNPrintLinesBetween(lines_, x0_, rightmost_, y_, blockCounter_);
            const int16_t k = BlockEnd(row);
            const int16_t tallest = FitLines(row, k);
            // Only a column already in use can turn a block away: with capacity 40 and 35 used, a
            // block of 4 stays and one of 5 moves on. In an empty column the block is drawn and
            // split if need be; otherwise one taller than a column would never be placed.
            if (used_ != 0 && tallest >= capacity_ - used_) {
                // row is unchanged, so the same block is tried again at the top of the new column.
                complete = !NextColumn();
                return;
            }
            bool leftOver = false;
            const int16_t drawn = DrawBlock(row, k, leftOver);
            used_ = pf::ToInt16(used_ + drawn);
            lastShown_ = k;
            // Requiring a drawn line keeps the run moving: where not even one fits, the block is
            // passed over instead of being tried again without end.
            if (leftOver && drawn > 0) {
                // Adds up over columns: 40 lines in the first and 40 in the second make the next
                // page start at the 81st.
                lineSkip_ = pf::ToInt16(lineSkip_ + drawn);
                complete = !NextColumn();
                return;
            }
            lineSkip_ = 0;
            lastDrawn_ = k;
            row = pf::ToInt16(k + 1);
        });
        if (complete) break;
    }
    // Stored as 0 once all rows are done, so no old count is left behind.
    trap_(6, [&] { PrintSteps(kind_, PrintStepLinesDone) = row <= last_ ? lineSkip_ : int16_t{0}; });
    Finish(true);
    return lastDrawn_;
}

}  // namespace

namespace MainCode4 {

void CheatFind() {
    ErrorTrap trap("CheatFind", "MainCode4");
    const int16_t kind = gPwork;
    int16_t major = ChannelCategory;
    trap(1, [] {
        if (gSysNum < 0 || gSysNum > LastSystem) gSysNum = 0;
        // gNF is the index of the last row found, so -1 means none and the number of rows is gNF +
        // 1.
        gNF = -1;
    });
    if (PrintSeq(kind, 0) < 1) {
        trap(2, [&] {
            PrintSteps(kind, PrintStepCurrent) = CheatLastStep;
            PrintSteps(kind, PrintStepDone) = -1;
        });
        return;
    }
    trap(3, [&] {
        // A first column that holds no category from ChannelCategory up leaves the channel as the
        // major one.
        const int16_t first = PrintSeq(kind, 1);
        if (first >= ChannelCategory && first <= LastColumnCategory) major = first;
    });
    trap(4, [] {
        for (int r = 0; r <= gTN; ++r) RowList(0, r) = RowList(1, r) = 0;
    });
    trap(5, [&] {
        for (int16_t item = 0; item < gTN; ++item) {
            // An item without a value in the major category is left out, as it would belong to no
            // block.
            if (QW2::FNSysOK(item) != 0 && ItemTable(item, major) != 0 && QW1::FNLimitOK(item) != 0)
                RowList(1, ++gNF) = item;
        }
    });
    trap(6, [&] {
        const MajorOrder& order = MajorOrders[static_cast<size_t>(major)];
        if (order.sortOrder >= 0) gDIO = order.sortOrder;
        if (order.fillStart < 0) return;
        gChosenHIX = order.fillStart;
        gChosenHIX2 = major == DimmerCategory ? HighestRangeDimmer(gSysNum) : HighNums(gSysNum, major);
    });
    trap(7, [&] {
        if (gNF < 0) return;
        // The selection moves with the rows, so each gSel entry stays with its item.
        QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, pf::ToInt16(gNF + 1));
        if (major == UnitCategory || major == WattageCategory) SortByValue(major);
    });
    trap(8, [] { FullRedraw = -1; });
    trap(9, [&] {
        // Follows the sorting because SortByValue looks its rows up in ItemTable, which the
        // negative rows of unused numbers must not index.
        if (major < FirstListCategory && gChosenHIX > 0 && PageOpts(kind, OptPrintUnused) != 0)
            PrintChoices::FillInUnused(major, gChosenHIX2);
    });
    // Must precede the fitting, since CheatColumnWidth depends on the print area's edges.
    trap(10, [] { Print::GetPageDimensions(); });
    trap(11, [&] {
        gMajorTyp = major;
        Display3::Figwid(CheatColumnWidth());
    });
    trap(12, [&] {
        PassNote = CheatSheetNote;
        PrintSteps(kind, PrintStepNextRow) = 0;
        // Read only now, because filling in unused numbers can change gNF.
        PrintSteps(kind, PrintStepLastRow) = gNF;
        PrintSteps(kind, PrintStepFirstPage) = 0;
        PrintSteps(kind, PrintStepLinesDone) = 0;
        // Comes after the resets, so the first page starts at row 0 with no lines done.
        qw::PageEject();
    });
    trap(13, [&] { PrintSteps(kind, PrintStepDone) = -1; });
}

}  // namespace MainCode4

namespace MainCode3 {

int16_t FNPrintTheCheat(int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                        int16_t width) {
    return CheatPage(page, first, last, firstPage, note, width).Run();
}

void CheatPrintRoutine() {
    ErrorTrap trap("CheatPrintRoutine", "MainCode3");
    int16_t width = 0;
    // The same function the finder fitted the columns with, so the starts and widths it set match
    // the page drawn.
    trap(1, [&] { width = CheatColumnWidth(); });
    DrawerPage(trap, [&](int16_t page, int16_t first, int16_t last, int16_t firstPage) {
        return FNPrintTheCheat(page, first, last, firstPage, PassNote, width);
    });
}

}  // namespace MainCode3
