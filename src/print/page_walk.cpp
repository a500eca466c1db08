// print/page_walk.cpp: the page walk of an ordinary paperwork page. One walk
// serves the measuring and the drawing pass, so every y step is taken by the
// same statement in both; the drawing pass only adds ink and the page foot.
#include "print/page_walk.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "dimmers/dim_details.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/pictures.h"
#include "draw/wrapped_text.h"
#include "model/dimmer_storage.h"
#include "model/unit_numbers.h"
#include "model/value_text.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "print/body_blocks.h"
#include "print/column_headers.h"
#include "print/header_measuring.h"
#include "print/kind_routines.h"
#include "print/note_measuring.h"
#include "print/page_blocks.h"
#include "print/page_headers.h"
#include "print/page_index.h"
#include "print/page_notes.h"
#include "print/print_rows.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/page_rows_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

// The major value of no group: the walk's start, and the Worksheet's and the
// Marks Listing's rows, which all stay in one group.
constexpr int16_t NoGroup = -32000;
// DimmerDetails type codes the dimmer line names.
constexpr const char* DimmerTypeNames[] = {"Non-Dim", "Peripheral", "Fluorescent", "Other", "Non-Existent"};

// Options are on at exactly -1; other nonzero values count as off.
bool Option(int kind, int option) { return PageOpts(kind, option) == -1; }

// The text of the row's major value: for a row without an item the bare value
// of the control system in hand, else the item's cell in its own system.
std::string MajorText(int16_t item) {
    // A negative row entry carries a number with no item behind it: -12 stands for 12. On both
    // paths gSysNow is changed and stays changed after the call.
    if (item < 0) {
        gSysNow = gSysNum;
        return QW1::FNMakeBareStringStr(pf::ToInt16(-int32_t{item}), gMajorTyp);
    }
    gSysNow = ItemTable(item, SystemCategory);
    return QW1::FNMakeStringStr(item, gMajorTyp);
}

// A footer's text of the row: its major value, a channel in parentheses when the show asks.
std::string FooterValue(int16_t item) { return item < 0 ? Print::UnusedNumberText(item, gMajorTyp) : MajorText(item); }

// "Total Load:  12kw" for whole kilowatts, else "Total Load:  12500w".
std::string LoadText(int32_t watts) {
    if (watts % 1000 == 0) return "Total Load:  " + std::to_string(watts / 1000) + "kw";
    return "Total Load:  " + std::to_string(watts) + "w";
}

// The mark the Marks Listing lists: the lowest mark bit chosen, -1 for none.
int ListedMark() {
    // If bits 2 and 3 are chosen (a value of 12), mark 2 is the one listed.
    for (int mark = 0; mark < MarkCount; ++mark) {
        if ((gChosenHIX & (1 << mark)) != 0) return mark;
    }
    return -1;
}

// The status and type line of the dimmer closing its group, "" for none; bad
// tells whether the dimmer is marked BAD.
std::string DimmerLine(int kind, int16_t dimmer, bool& bad) {
    bad = false;
    CurrentDimRange = QW2::FNFindDimRange(dimmer, gSysNum);
    QW2::CheckDimStorage();
    const int16_t entry = Utilities::FNLocateDimDetail(dimmer, gSysNum);
    // A dimmer without a details entry has no line, and bad stays false.
    if (entry < 1 || entry > MaxDimmerEntries) return std::string();
    const int16_t status = DimmerDetails(entry, DetailStatus);
    const int16_t type = DimmerDetails(entry, DetailType);
    // Set before the options are looked at, so the type line of a BAD dimmer is still drawn bold
    // when the status itself is not shown.
    bad = status == StatusBad;
    std::string statusText;
    if (Option(kind, OptDimmerStatus)) {
        if (status == StatusBad) statusText = "BAD";
        if (status == StatusMissing) statusText = "Non-Existent";
    }
    std::string typeText;
    if (Option(kind, OptDimmerTypes) && type >= 1 && type <= 5) {
        // Type codes count from 1 and the names from 0. A bad, multiplexed dimmer of type 1 reads
        // "BAD Multiplexed Non-Dim" with both options on.
        if (DimmerDetails(entry, DetailMultiplexed) != 0) typeText = "Multiplexed ";
        typeText += DimmerTypeNames[type - 1];
    }
    if (statusText.empty()) return typeText;
    return typeText.empty() ? statusText : statusText + " " + typeText;
}

// Lets the page index take a group's page from the page it is drawn on.
void ForgetIndexPage(int16_t value) {
    // SetPageIndex keeps the earliest page it was given, so the measuring pass clears a group it
    // moves to the next page; the drawing pass of that page can then record it.
    if (gWhere < FirstListCategory || gWhere > LastListCategory) return;
    const int list = gWhere - FirstListCategory;
    for (int p = 1; p <= gEX(list); ++p) {
        if (CategoryOrderPointers(p, list) == value) PageIndexFirstPage(p) = 0;
    }
}

// One walk down the page. The measuring pass decides where the page ends;
// the drawing pass draws the rows it was given and the page foot.
class PageWalk {
public:
    // The pass decides the name under which errors are trapped. The note is kept by reference, so
    // the caller's string has to outlive the walk; both entry functions build and run the walk in
    // one statement.
    PageWalk(bool draw, int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
             int16_t width, int16_t ganging)
        : draw_(draw),
          page_(page),
          first_(first),
          last_(last),
          firstPage_(firstPage),
          note_(note),
          width_(width),
          ganging_(ganging),
          trap_(draw ? "FNPrintThePage" : "FNPrePrintThePage", draw ? "MainCode3" : "MainCode2") {}

    int16_t Run();

private:
    void Start();
    void Top();
    void MarksTitle();
    // Steps through one row; false when the page ends before it.
    bool Row(int16_t r);
    bool GroupStart(int16_t r, int16_t item, int16_t major);
    void GroupTitle(int16_t item);
    void Ganging(int16_t item);
    void UnitBlocks();
    void UnitLine(int16_t r, int16_t major);
    bool Fits(int16_t r, bool endsUnit, int16_t major);
    void Foot();

    void Advance() { frame_ = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, frame_); }
    void ClearCellTexts() {
        // The column count is capped at LastSeqPos so that the loop stays within the positions the
        // cell texts have.
        for (int p = 1; p <= std::min<int>(PrintSeq(kind_, 0), LastSeqPos); ++p) RowCellText(p).clear();
    }
    // The measuring twin must return the same y as the drawing routine, or the rows chosen for the
    // page would not fit when drawn.
    int16_t ColumnHeaders(int16_t y) {
        return draw_ ? Print::FNPrintColumnHeaders(y, x0_, width_) : PrePrint::FNPreColumnHeaders(y, x0_, width_);
    }
    int16_t TitleName(const std::string& title, int16_t y) {
        return draw_ ? Print::FNPrintTitleName(title, y, x0_) : PrePrint::FNPreTitleName(title, y, x0_);
    }
    // A line of text across the print area one pixel below y, in the body
    // font, bold when asked; y moves below it.
    void TextLine(const std::string& text, bool bold);
    int16_t Px(int n, int16_t pixel) const { return pf::ToInt16(int32_t{n} * pixel); }

    const bool draw_;
    const int16_t page_, first_, last_, firstPage_;
    const std::string& note_;
    const int16_t width_, ganging_;
    ErrorTrap trap_;
    // Taken from gPwork when the walk is built. Helpers such as PrintFooters read gPwork
    // themselves, so it must not change while a walk runs.
    const int kind_ = gPwork;
    int16_t x0_ = 0, tpx_ = 0, tpy_ = 0, lh_ = 0, lhQuarter_ = 0, lhThreeQuarters_ = 0, titleLine_ = 0, gangLine_ = 0,
            gap_ = 0;
    int16_t y_ = 0;
    int16_t frame_ = 0;
    // Group of the row before, NoGroup until a grouped row has been taken. GroupStart still needs
    // the old value to close that group.
    int16_t prevMajor_ = NoGroup;
    // Three possible page ends, from best to worst: the row before the current group, the last row
    // that ended a unit, the last row that fitted. A value equal to first_ means there is no such
    // place yet.
    int16_t groupEdge_ = 0, lastUnitRow_ = 0, lastFitRow_ = 0;
    // The last row of the page, which Run returns.
    int16_t result_ = 0;
    // Runs 0, 1, -1, 0, 1, -1 over successive units and is handed to the routines for the lines
    // between units.
    int16_t unitCount_ = -1;
    // Watts summed over the rows since a load line was last written.
    int32_t load_ = 0;
    // Whether the fixed text and the body picture are still to be placed for the first time on
    // this page.
    bool firstText_ = true, firstPicture_ = true;
    int16_t bodyTop_ = 0, bottomY_ = 0;
    std::string firstFooter_;
    bool endsUnit_ = false;
};

// Copies the layout's measures once, so that the walk uses the same figures from the first row to
// the last.
void PageWalk::Start() {
    qw::StartPageDrawing(kind_);
    x0_ = gPrintL;
    tpx_ = gOutputTwipsX;
    tpy_ = gOutputTwipsY;
    lh_ = PInfo(kind_, SlotBodyRows, AttrLineHt);
    lhQuarter_ = PInfo(kind_, SlotBodyRows, AttrLineHt1Q);
    lhThreeQuarters_ = PInfo(kind_, SlotBodyRows, AttrLineHt3Q);
    titleLine_ = PInfo(kind_, SlotMajorTitle, AttrLineHt);
    gangLine_ = PInfo(kind_, SlotGanging, AttrLineHt);
    // The gap above a row is measured on the printer even in the page view.
    gap_ = std::max(lhQuarter_, pf::CInt(3 * pf::ThePrinter().PixelSizeY()));
    groupEdge_ = lastUnitRow_ = lastFitRow_ = first_;
    // The drawing pass starts one row before the first, so Foot can tell from result_ that no row
    // was drawn and leave out the last footer text.
    result_ = draw_ ? pf::ToInt16(first_ - 1) : 0;
}

// Takes y from the top of the print area through headers and notes to the body. Both passes make
// the same moves; the footer text at the end is worked out when drawing alone.
void PageWalk::Top() {
    const bool longHeader = Option(kind_, OptLongHeaderEvery) || page_ == 1;
    trap_(2, [&] {
        y_ = draw_ ? qw::FNPrintShortHeader(page_, gPrintT) : PrePrint::FNPreShortHeader(page_, gPrintT);
        y_ = pf::ToInt16(y_ + Px(3, tpy_));
        Advance();
    });
    trap_(3, [&] {
        if (longHeader) {
            y_ = draw_ ? qw::FNPrintLongHeader(y_) : PrePrint::FNPreLongHeader(y_);
            y_ = pf::ToInt16(y_ + Px(3, tpy_));
        }
        Advance();
    });
    trap_(4, [&] {
        y_ = draw_ ? qw::FNShowMarksKey(y_, page_, firstPage_) : PrePrint::FNPreAsteriskNote(y_, page_, firstPage_);
        y_ = draw_ ? qw::FNShowLimitedNote(y_, page_) : PrePrint::FNPreLimitedNote(y_, page_);
        y_ = draw_ ? qw::FNShowMiscNote(y_, note_) : PrePrint::FNPreMiscNote(y_, note_);
        y_ = pf::ToInt16(y_ + Px(2, tpy_));
    });
    trap_(5, [&] {
        // Column headers stand here once per page unless they are repeated under the group titles;
        // then both the headers and the 4 pixels above them are left to GroupTitle.
        if (!(Option(kind_, OptCategoryTitle) && Option(kind_, OptRepeatHeaders)))
            y_ = ColumnHeaders(pf::ToInt16(y_ + Px(4, tpy_)));
        Advance();
        y_ = pf::ToInt16(y_ + tpy_);
        bodyTop_ = y_;
        // Shared with the row routines: PageBodyBottom and PageMajorBottom are the lowest points
        // reached so far, and both start at the top of the body.
        PageBodyBottom = PageMajorBottom = y_;
        ClearCellTexts();
    });
    trap_(6, [&] {
        if (!draw_ || first_ > last_) return;
        if (kind_ == KindMarks) {
            // The mark whose items are listed, as in the title: the pass
            // counter is already -1 while the last mark's pages print.
            const int mark = ListedMark();
            if (mark >= 0 && mark < static_cast<int>(MarkSymbols.size()))
                firstFooter_ = std::string("Mark ") + MarkSymbols[static_cast<size_t>(mark)];
            return;
        }
        firstFooter_ = FooterValue(RowList(1, first_));
        // PrintFooters leaves out the whole range when the first text is empty, so a row without a
        // major value gets dashes.
        if (firstFooter_.empty()) firstFooter_ = "---";
    });
}

// The fonts are set in both passes, but just the drawing pass writes. With y at 3000, a 15-twip
// pixel and a line of 240, the text stands from 3015 to 3255 and y becomes 3255.
void PageWalk::TextLine(const std::string& text, bool bold) {
    QW1::SetFontSizeSty(SlotBodyRows);
    if (bold) QW1::SetOnlySty(static_cast<int16_t>(PInfo(kind_, SlotBodyRows, AttrStyle) | StyleBold));
    const int16_t top = pf::ToInt16(y_ + tpy_);
    const int16_t bottom = pf::ToInt16(top + lh_);
    if (draw_) QW2::TextBox(OutputSurface(), text, top, gPrintL, bottom, gPrintR, AlignLeft);
    if (bold) QW1::SetFontSizeSty(SlotBodyRows);
    y_ = bottom;
}

// The Marks Listing's rows stay in one group, so GroupStart prints no title for them; this puts
// the mark's letter and its note above the rows instead.
void PageWalk::MarksTitle() {
    trap_(7, [&] {
        if (kind_ != KindMarks) return;
        const int mark = ListedMark();
        const std::string title = mark < 0 ? std::string("NO MARK") : MarkSymbols.substr(static_cast<size_t>(mark), 1);
        y_ = pf::ToInt16(TitleName(title, y_) + Px(3, tpy_));
        if (mark >= 0 && !NoteTexts(MarkNoteRow, mark).empty()) TextLine(NoteTexts(MarkNoteRow, mark), true);
        y_ = pf::ToInt16(y_ + Px(3, tpy_));
        if (Option(kind_, OptRepeatHeaders)) y_ = ColumnHeaders(y_);
        PageBodyBottom = PageMajorBottom = y_;
    });
}

// Closes the group before row r, then opens the new one. False means the page ends before r,
// either because groups get a page of their own or because the trap was left.
bool PageWalk::GroupStart(int16_t r, int16_t item, int16_t major) {
    bool goOn = true;
    trap_(8, [&] {
        if (draw_) Print2::SetPageIndex(major, page_);
        // The major column may reach lower than the other cells or the reverse; the new group
        // starts below both.
        y_ = std::max(PageBodyBottom, PageMajorBottom);
        unitCount_ = -1;
        ClearCellTexts();
        if (draw_) QW2::PenNormal();
    });
    trap_(9, [&] {
        // The page's first group has nothing above it to close, so it gets no dimmer line, load or
        // rule.
        if (prevMajor_ == NoGroup) return;
        if (gMajorTyp == DimmerCategory) {
            bool bad = false;
            // The line describes the group that just ended, hence prevMajor_ and not the new
            // major.
            const std::string line = DimmerLine(kind_, prevMajor_, bad);
            if (!line.empty()) TextLine(line, bad);
        }
        if (Option(kind_, OptActualLoads) && load_ > 0 && gMajorTyp == DimmerCategory) {
            TextLine(LoadText(load_), false);
            // Starts the sum afresh for the next dimmer.
            load_ = 0;
        }
        const bool thick = Option(kind_, OptMajorThick);
        // The same gap goes above and below the rule: 2 pixels for a thick one, 1 for a thin one.
        const int16_t half = thick ? Px(2, tpy_) : tpy_;
        y_ = pf::ToInt16(y_ + half);
        if (draw_) Print::DrawRule(gPrintL, y_, thick);
        y_ = pf::ToInt16(y_ + half);
        PageBodyBottom = PageMajorBottom = y_;
        if (Option(kind_, OptOnePerPage) || PartialPageView == 1) {
            // The page ends with the row before this one; r itself opens the next page.
            result_ = std::max<int16_t>(first_, pf::ToInt16(r - 1));
            goOn = false;
        }
    });
    if (!goOn || trap_.Left()) return false;
    // For a page from row 40 and a group that starts at row 47 this is 46, the row Fits goes back
    // to when the group does not fit. A group opening the page gives 40, which counts as no
    // earlier edge.
    groupEdge_ = std::max<int16_t>(first_, pf::ToInt16(r - 1));
    lastUnitRow_ = groupEdge_;
    trap_(10, [&] { GroupTitle(item); });
    return true;
}

void PageWalk::GroupTitle(int16_t item) {
    if (!Option(kind_, OptCategoryTitle)) return;
    y_ = TitleName(MajorText(item), y_);
    // The note shares the title's line and takes no height of its own, so the measuring pass can
    // leave it out without losing step.
    if (draw_ && item >= 0 && (kind_ == KindInstrument || kind_ == KindCircuitName)) {
        const std::string& noteText = kind_ == KindInstrument ? PositionNotes(ItemTable(item, PositionCategory))
                                                              : CircuitNotes(ItemTable(item, CircuitNameCategory));
        const std::string text = QW2::TrimAll(noteText);
        if (!text.empty()) {
            QW1::SetFontSizeSty(SlotBodyRows);
            const int16_t left = pf::ToInt16(gPrintR - (QW1::FNTextWidth(text) + lh_ + tpx_));
            // One body line tall and ending at y, which puts the note level with the foot of the
            // title.
            QW2::TextBox(OutputSurface(), text, pf::ToInt16(y_ - lh_), left, y_, gPrintR, AlignRight);
        }
    }
    y_ = pf::ToInt16(y_ + Px(3, tpy_));
    if (Option(kind_, OptRepeatHeaders)) y_ = ColumnHeaders(y_);
    PageBodyBottom = PageMajorBottom = y_;
    // Starts the cycle of lines between units again under the new title.
    unitCount_ = -1;
}

// Puts a line naming what the item is ganged with one pixel below the row. The box is built and y
// moved in both passes, while the drawing and the record of the block belong to the drawing pass.
void PageWalk::Ganging(int16_t item) {
    if (item < 0 || ganging_ <= 0) return;
    QW1::SetFontSizeSty(SlotGanging);
    const std::string text = Print2::FNGangedWithStr(item, ganging_, pf::ToInt16(width_ - 2));
    if (!text.empty()) {
        const TwipsRect box{pf::ToInt16(PageBodyBottom + tpy_), x0_, pf::ToInt16(PageBodyBottom + tpy_ + gangLine_),
                            pf::ToInt16(x0_ + width_)};
        if (draw_) {
            QW2::TextBox(OutputSurface(), text, box.top, box.left, box.bottom, box.right, AlignLeft);
            RecordBlock(kind_, SlotGanging, box);
        }
        y_ = box.bottom;
    }
    // Rows are set in the body font, so it is restored even when there was no text.
    QW1::SetFontSizeSty(SlotBodyRows);
}

// The fixed text and the picture start at the same y, and the lower of their ends counts: from
// 5000, a text down to 5400 and a picture down to 5900 move y to 5900.
void PageWalk::UnitBlocks() {
    int16_t lowest = y_;
    if (PInfo(kind_, SlotFixedText, AttrShown) != 0) {
        const int16_t record = firstText_ ? -1 : 0;
        const int16_t bottom = draw_ ? Print2::FNDrawMisc(SlotFixedText, y_, x0_, record)
                                     : PrePrint::FNPreMisc(SlotFixedText, y_, x0_, record);
        // Remembers where the page's first block was anchored; later units leave it alone.
        if (firstText_) BlockOriginY = y_;
        firstText_ = false;
        lowest = std::max(lowest, bottom);
    }
    if (PInfo(kind_, SlotBodyGraphic, AttrShown) != 0) {
        const int16_t bottom = draw_ ? QW1::FNDrawPict(SlotBodyGraphic, y_, x0_, firstPicture_)
                                     : PrePrint::FNPreDrawPict(SlotBodyGraphic, y_, x0_, firstPicture_);
        if (firstPicture_) BlockOriginY = y_;
        firstPicture_ = false;
        lowest = std::max(lowest, bottom);
    }
    // Keeps y from rising above what the row itself has already filled.
    y_ = std::max(lowest, PageBodyBottom);
    PageBodyBottom = y_;
}

// Draws or measures the line between two units of the same group, starting to the right of the
// major column so that the major value stays undivided.
void PageWalk::UnitLine(int16_t r, int16_t major) {
    const int m = MajorColumnPos;
    // With x0 at 720, a column start of 0, a width of 1200 and three quarters of a line being 180,
    // the line starts at 720 + 1200 + 90 = 2010.
    const int16_t x1 = std::max<int16_t>(
        gPrintL, pf::CInt(x0_ + ColumnStarts(kind_, m) + ColumnWidths(kind_, m) + lhThreeQuarters_ / 2.0));
    if (!endsUnit_) return;
    // Counted before the early returns below, so the cycle goes on even where no line is drawn.
    unitCount_ = pf::ToInt16(unitCount_ + 1);
    if (unitCount_ == 2) unitCount_ = -1;
    if (r >= gNF) return;
    const int16_t next = RowList(1, r + 1);
    const int16_t nextMajor = next < 0 || gMajorTyp < 1 ? NoGroup : ItemTable(next, gMajorTyp);
    // Where the next row opens another group, GroupStart draws its rule there, so no line between
    // units is wanted.
    if (nextMajor != major) return;
    const int16_t style = PageOpts(kind_, OptUnitLines);
    y_ = draw_ ? Print::FNPrintLinesBetween(style, x1, gPrintR, y_, unitCount_)
               : PrePrint::FNPreLinesBetween(style, x1, gPrintR, y_, unitCount_);
}

// Decides in the measuring pass whether row r still fits, and otherwise where the page should
// break.
bool PageWalk::Fits(int16_t r, bool endsUnit, int16_t major) {
    int16_t bottom = Print2::FNTopOfBottom();
    // Room for the load line the drawing pass writes under the page's last row.
    if (gMajorTyp == DimmerCategory && Option(kind_, OptActualLoads)) bottom = pf::ToInt16(bottom - Px(3, tpy_) - lh_);
    if (y_ < bottom) {
        lastFitRow_ = r;
        // A row inside a unit does not move the page end, so the unit stays together where that is
        // possible.
        if (endsUnit) lastUnitRow_ = result_ = r;
        return true;
    }
    // On a page from row 40 with the current group's edge at 46, a row 52 that does not fit ends
    // the page at 46, and the whole group goes to the next page.
    if (groupEdge_ != first_) {
        result_ = groupEdge_;
        ForgetIndexPage(major);
    } else {
        // A group that fills the page from its top must be split: after the last complete unit if
        // there is one past the first row, else after the last row that fitted.
        result_ = lastUnitRow_ != first_ ? lastUnitRow_ : lastFitRow_;
    }
    return false;
}

// Takes one row from group change to the line below its unit, changing y in the same order in both
// passes. In the measuring pass false also means the row did not fit.
bool PageWalk::Row(int16_t r) {
    Advance();
    const int16_t item = RowList(1, r);
    int16_t major = NoGroup;
    // Rows without an item, and rows of a kind without a major, are units by themselves, and their
    // own number serves as the group: -12 becomes group 12.
    if (item < 0 || (gMajorTyp == 0 && kind_ != KindMarks)) {
        endsUnit_ = true;
        major = pf::ToInt16(item < 0 ? -int32_t{item} : item);
    } else {
        // The unit goes on just when the next row exists, has an item and matches this one by
        // FNSameUnits.
        endsUnit_ = !(r < gNF && RowList(1, r + 1) >= 0 && QW1::FNSameUnits(item, RowList(1, r + 1), 0));
        major = gMajorTyp < 1 ? NoGroup : ItemTable(item, gMajorTyp);
    }
    if (major != prevMajor_ && !GroupStart(r, item, major)) return false;
    trap_(11, [&] {
        // Set after GroupStart has run, which needs the old value to close the group before.
        prevMajor_ = major;
        const int16_t height = Print::FNFigureRow(item);
        y_ = pf::ToInt16(y_ + gap_);
        if (draw_) {
            Print::PrintRow(item, y_, height, titleLine_, x0_);
            // The vertical lines start a quarter line above the row to cover the gap. A row
            // without an item reaches down to the bottom of the major column instead of the
            // body's.
            Print::PrintVerticals(pf::ToInt16(y_ - lhQuarter_), item < 0 ? PageMajorBottom : PageBodyBottom, x0_);
        } else {
            PrePrint::PreRow(item, y_, height, titleLine_, x0_);
        }
    });
    trap_(12, [&] { Ganging(item); });
    trap_(13, [&] {
        // The row's cells may end lower than the ganging line, so both marks are brought to the
        // lower of the two before blocks are placed.
        y_ = std::max(y_, PageBodyBottom);
        PageBodyBottom = y_;
        if (item >= 0) load_ += ItemTable(item, WattageCategory);
    });
    trap_(14, [&] {
        if (endsUnit_) UnitBlocks();
    });
    trap_(15, [&] { UnitLine(r, major); });
    if (draw_) {
        trap_(16, [&] {
            // The group of the page's last row has no GroupStart after it to write its load, so it
            // is written here, in the room that Fits held back.
            if (r == last_ && Option(kind_, OptActualLoads) && load_ > 0 && gMajorTyp == DimmerCategory) {
                TextLine(LoadText(load_), false);
                load_ = 0;
            }
        });
        // Taken after the load line, so that the box or rule in Foot falls below it.
        bottomY_ = y_;
        result_ = r;
        return true;
    }
    bool fits = true;
    trap_(17, [&] { fits = Fits(r, endsUnit_, major); });
    return fits;
}

// Runs in the drawing pass alone, once the rows are done, because the frame needs their final
// bottom and the footer needs the last row drawn.
void PageWalk::Foot() {
    std::string lastFooter;
    trap_(18, [&] {
        // The Marks Listing has no last text, so PrintFooters shows its "Mark" text alone.
        if (kind_ != KindMarks && result_ >= first_) lastFooter = FooterValue(RowList(1, result_));
    });
    trap_(19, [&] {
        // BoxIt is given just the box style; the edges go into the shared BoxRect beforehand and
        // are also recorded as the body's block.
        BoxRect = {bodyTop_, gPrintL, pf::ToInt16(bottomY_ - 1), gPrintR};
        const int16_t box = PInfo(kind_, SlotBodyRows, AttrBox);
        if (box != 0) {
            QW1::BoxIt(box);
        } else {
            // Without a box the body is closed by a rule, thick or thin like the rules between
            // groups.
            Print::DrawRule(gPrintL, bottomY_, Option(kind_, OptMajorThick));
        }
        RecordBlock(kind_, SlotBodyRows, BoxRect);
    });
    trap_(20, [&] {
        Advance();
        Print::PrintFootnotes();
    });
    trap_(21, [&] { qw::PrintFooters(firstFooter_, lastFooter); });
}

int16_t PageWalk::Run() {
    trap_(1, [&] { Start(); });
    Top();
    MarksTitle();
    // A page without rows then gets its closing rule right below the headings.
    bottomY_ = y_;
    // Ends early when Row refuses a row or when the trap was left.
    for (int16_t r = first_; r <= last_ && !trap_.Left(); ++r) {
        if (!Row(r)) break;
    }
    if (draw_ && !trap_.Left()) Foot();
    // The caller starts the next page after the result: a page cut short by
    // errors still moves the job on.
    if (first_ <= last_) result_ = std::max(result_, first_);
    pf::SetScreenMousePointer(pf::vbDefault);
    return result_;
}

}  // namespace

namespace MainCode2 {

// Measures without drawing: the result is the last row that belongs on the page, at or after first
// unless first is beyond last.
int16_t FNPrePrintThePage(int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                          int16_t width, int16_t ganging) {
    return PageWalk(false, page, first, last, firstPage, note, width, ganging).Run();
}

}  // namespace MainCode2

namespace MainCode3 {

// Draws the rows from first to last with no test for room, so last should be the row the measuring
// pass returned for the same arguments.
int16_t FNPrintThePage(int16_t page, int16_t first, int16_t last, int16_t firstPage, const std::string& note,
                       int16_t width, int16_t ganging) {
    return PageWalk(true, page, first, last, firstPage, note, width, ganging).Run();
}

}  // namespace MainCode3
