// print/pass_finders.cpp: the find steps of the paperwork kinds.
#include "print/pass_finders.h"

#include <algorithm>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/item_sort.h"
#include "model/print_limits.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "print/column_widths.h"
#include "print/kind_routines.h"
#include "print/page_geometry.h"
#include "print/page_index.h"
#include "print/page_notes.h"
#include "print/printout_finders.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/row_list.h"

namespace {

// Picks the items for one pass of a paperwork printout, sorts them and hands the page routine
// their row range. A finder typically sets a value range in gChosenHIX and gChosenHIX2 and a
// heading in PassNote, has FindSort collect the rows, then publishes rows 0 to gNF through
// PrintSteps and fits the columns. The steps of one kind share globals, so their order counts:
// CWorkInit leaves the rows that FinishPworkFind publishes, DimHkpInit the range that DimHkpFind
// reads, and TextFind the borrowed GroupChoice that Text0After gives back. Passes are steered by
// writing the pass, current-step and done columns of PrintSteps.
constexpr int16_t LastMark = 14;
// The step a list kind skips to when it has nothing to print: its last.
constexpr int16_t ListKindLastStep = 5;
// The Dimmer Hookup's step before its non-dims.
constexpr int16_t DimmerStepBeforeNonDims = 3;

// The page routine prints rows 0 to gNF of the find.
void PassRows() {
    // gNF is the index of the last row found, not a count. An empty find leaves it at -1, so the
    // last row comes before the first and there is nothing to print.
    PrintSteps(gPwork, PrintStepNextRow) = 0;
    PrintSteps(gPwork, PrintStepLastRow) = gNF;
}

void FitColumns() { Display3::Figwid(pf::ToInt16(int32_t{gPrintR} - gPrintL)); }

void StepDone() { PrintSteps(gPwork, PrintStepDone) = -1; }

std::string ItemsWithoutNote(int category) {
    return "Items WITHOUT " + QW2::TrimAll(CategoryNames(category, LongName));
}

// PrintChoices::GetWhatToPrint settles this flag: -1 for a kind chosen under All, 0 for the
// others.
bool WholePrintout() { return WhatToPrint(gPwork, WhatWhole) != 0; }

void SystemInRange() {
    // The range and high-number tables are indexed by gSysNum, so a number outside 0 to
    // SystemCount - 1 becomes system 0 before they are read.
    if (gSysNum < 0 || gSysNum >= SystemCount) gSysNum = 0;
}

// "Stage:  DIMMERS 1-48   Capacity:  2.4kw, in racks of  6"
std::string DimRangeHeading(int system, int range) {
    const auto& ranges = DimmerRanges(system);
    std::string heading;
    if (!DimmerRangeLabels(system, range).empty()) heading = DimmerRangeLabels(system, range) + ":  ";
    // Side effect: gSysNow stays on this system after the heading is built.
    gSysNow = static_cast<int16_t>(system);
    // The range table holds whole dimmers while the text routine takes the stored form, ten to a
    // dimmer: 48 goes in as 480.
    heading += "DIMMERS " +
               QW1::FNMakeBareStringStr(pf::ToInt16(int32_t{ranges(range, RangeStart)} * 10), DimmerCategory) + "-" +
               QW1::FNMakeBareStringStr(pf::ToInt16(int32_t{ranges(range, RangeEnd)} * 10), DimmerCategory);
    // Capacity is held in watts, so 2400 prints as 2.4kw. A capacity or rack size of zero or less
    // leaves its part of the heading out.
    if (ranges(range, RangeCapacity) > 0)
        heading += "   Capacity: " + pf::Str(static_cast<float>(ranges(range, RangeCapacity)) / 1000.0f) + "kw";
    if (ranges(range, RangeRackSize) > 0) heading += ", in racks of " + pf::Str(int{ranges(range, RangeRackSize)});
    return heading;
}

}  // namespace

namespace MainCode3 {

// Brings back the worksheet's saved view, sort and range, then finds and sorts its rows. It does
// not publish the row range; FinishPworkFind does that from the gNF left here, so no other find
// may run between the two.
void CWorkInit() {
    ErrorTrap trap("CWorkInit", "MainCode3");
    trap(1, [] {
        gSC = WorksheetState(SavedList);
        gIT = WorksheetState(SavedView);
        gDIO = WorksheetState(SavedSort);
        gWhere = WorksheetState(SavedWhere);
    });
    trap(2, [] { Display::SetgWhereEtc(); });
    trap(3, [] {
        gMajorTyp = 0;
        ChosenIsGroup = WorksheetState(SavedIsGroup);
        gChosenHIX = WorksheetState(SavedLow);
        gChosenHIX2 = WorksheetState(SavedHigh);
        ChosenIsRange = WorksheetState(SavedIsRange);
    });
    trap(4, [] { Display::Findem(); });
    // The count is gNF + 1 because gNF is the last index; an empty find sorts 0 rows.
    trap(5, [] { QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, pf::ToInt16(gNF + 1)); });
    trap(6, [] { Print2::SetupCWorkPrint(); });
    trap(7, [] { Print::MarginsCheck(KindWorksheet); });
    trap(8, [] { SetPages(); });
    trap(9, [] { FitColumns(); });
    trap(10, [] { StepDone(); });
}

void FinishPworkFind() {
    ErrorTrap trap("FinishPworkFind", "MainCode3");
    trap(1, [] {
        PassRows();
        StepDone();
    });
    trap(2, [] { qw::PageEject(); });
}

// Pass 0 stands for the first mark, whose bit is 1, so MarkListFind must run after this.
void ResetPworkFind() {
    ErrorTrap trap("ResetPworkFind", "MainCode3");
    trap(1, [] { SetPages(); });
    trap(2, [] {
        PrintSteps(gPwork, PrintStepPass) = 0;
        gChosenHIX = gChosenHIX2 = 0;
        StepDone();
    });
}

void MarkListFind() {
    ErrorTrap trap("MarkListFind", "MainCode3");
    int16_t mark = 0;
    trap(1, [&] {
        PassNote.clear();
        // The pass column holds the mark's bit number: mark 3 gives 1 << 3 = 8 as both ends of the
        // range. Mark 14 gives 16384, the highest single bit that fits a positive int16_t.
        mark = PrintSteps(gPwork, PrintStepPass);
        gChosenHIX = gChosenHIX2 = pf::ToInt16(int32_t{1} << mark);
    });
    trap(2, [] { FindSort(); });
    trap(3, [] { PassRows(); });
    trap(4, [] { FitColumns(); });
    trap(5, [] { qw::PageEject(); });
    trap(6, [&] {
        // The -1 tells that no mark is left. For marks 0 to 13 the column keeps its value here.
        if (mark + 1 > LastMark) PrintSteps(gPwork, PrintStepPass) = -1;
        StepDone();
    });
}

void MarkList0Find() {
    ErrorTrap trap("MarkList0Find", "MainCode3");
    trap(1, [] { SetPages(); });
    trap(2, [] {
        gChosenHIX = gChosenHIX2 = 0;
        PassNote = ItemsWithoutNote(gMajorTyp);
    });
    trap(3, [] {
        // This find fills list 1 itself instead of calling FindSort, because it tests that all
        // mark bits are clear at once. gNF starts at -1 so that the first hit lands in row 0.
        gNF = -1;
        for (int item = 0; item < gTN; ++item) RowList(0, item) = RowList(1, item) = 0;
        for (int16_t item = 0; item < gTN; ++item) {
            // Zero from either check leaves the item out, so the system and limit choices also
            // hold for unmarked items.
            if (QW2::FNSysOK(item) == 0 || QW1::FNLimitOK(item) == 0) continue;
            if ((ItemTable(item, MarkCategory) & AllMarkBits) == 0) RowList(1, ++gNF) = item;
        }
    });
    trap(4, [] { SortFoundRows(); });
    trap(5, [] {
        FullRedraw = -1;
        PassRows();
    });
    trap(6, [] { FitColumns(); });
    trap(7, [] { qw::PageEject(); });
}

void NumHkpFind() {
    ErrorTrap trap("NumHkpFind", "MainCode3");
    trap(1, [] { SetPages(); });
    trap(2, [] {
        // The limits come in stored form from the print choices, where PrintChoiceClick or
        // SetNumRanges may have put them.
        gChosenHIX = WhatToPrint(gPwork, WhatLow);
        gChosenHIX2 = WhatToPrint(gPwork, WhatHigh);
        PassNote.clear();
    });
    trap(3, [] { FindSort(RangeItems::WithValue); });
    trap(4, [] { PassRows(); });
    trap(5, [] { FitColumns(); });
    trap(6, [] { StepDone(); });
    trap(7, [] { qw::PageEject(); });
}

void Num0HkpFind() {
    ErrorTrap trap("Num0HkpFind", "MainCode3");
    trap(1, [] { SetPages(); });
    trap(2, [] {
        // A range of 0 to 0 asks for items whose major value is empty, since 0 is the stored form
        // of no value.
        gChosenHIX = gChosenHIX2 = 0;
        PassNote = ItemsWithoutNote(gMajorTyp);
    });
    trap(3, [] { FindSort(); });
    trap(4, [] { PassRows(); });
    trap(5, [] { FitColumns(); });
    trap(6, [] { qw::PageEject(); });
}

// Takes the chosen limits and decides between one run over the whole range and one run per dimmer
// range. DimHkpFind depends on both results.
void DimHkpInit() {
    ErrorTrap trap("DimHkpInit", "MainCode3");
    trap(1, [] { SetPages(); });
    trap(2, [] {
        SystemInRange();
        gChosenHIX = WhatToPrint(gPwork, WhatLow);
        gChosenHIX2 = WhatToPrint(gPwork, WhatHigh);
    });
    trap(3, [] {
        const int16_t highest = HighNums(gSysNum, DimmerCategory);
        int32_t top = highest;
        if (gHD(gSysNum) > 0) {
            // Starting at 0 keeps non-dim ranges, which end below zero, from counting.
            int32_t lastEnd = 0;
            for (int range = 1; range <= gHD(gSysNum); ++range)
                lastEnd = std::max<int32_t>(lastEnd, DimmerRanges(gSysNum)(range, RangeEnd));
            top = lastEnd * 10;
        }
        // By range only if the ranges reach the highest dimmer and the full span was chosen. With
        // ranges ending at 48, top is 480: limits 10 to 480 qualify, but a highest dimmer of 500
        // does not, because it would fall outside the headings.
        const bool byRange = gHD(gSysNum) > 0 && top >= highest && gChosenHIX == 10 && gChosenHIX2 == top &&
                             gPrintItOut != 0;
        PrintSteps(gPwork, PrintStepByRange) = byRange ? -1 : 0;
        // 0 means no range printed yet; DimHkpFind adds 1 before it uses the column.
        if (byRange) PrintSteps(gPwork, PrintStepPass) = 0;
        StepDone();
    });
}

void DimHkpFind() {
    ErrorTrap trap("DimHkpFind", "MainCode3");
    trap(1, [] {
        SystemInRange();
        PassNote.clear();
    });
    trap(2, [] {
        // Without the by-range flag a single find covers the limits DimHkpInit left. A last dimmer
        // of 480 becomes 489; 485 names a lettered dimmer and stays.
        if (PrintSteps(gPwork, PrintStepByRange) == 0) {
            // A whole last dimmer brings its letters A to I along.
            if (gChosenHIX2 % 10 == 0) gChosenHIX2 = pf::ToInt16(gChosenHIX2 + 9);
            FindSort(RangeItems::WithValue);
            PassRows();
            return;
        }
        const int16_t range = pf::ToInt16(PrintSteps(gPwork, PrintStepPass) + 1);
        // Past the last range the current step is moved on. The return leaves only this trap step,
        // so the column fit, the done mark and the page eject below still run.
        if (range > gHD(gSysNum)) {
            PrintSteps(gPwork, PrintStepCurrent) = DimmerStepBeforeNonDims;
            return;
        }
        PrintSteps(gPwork, PrintStepPass) = range;
        // A range of 1 to 48 becomes 10 to 489, the 9 taking in the letters of dimmer 48.
        gChosenHIX = pf::ToInt16(int32_t{DimmerRanges(gSysNum)(range, RangeStart)} * 10);
        gChosenHIX2 = pf::ToInt16(int32_t{DimmerRanges(gSysNum)(range, RangeEnd)} * 10 + 9);
        PassNote = DimRangeHeading(gSysNum, range);
        FindSort(RangeItems::WithValue);
        PassRows();
    });
    trap(3, [] { FitColumns(); });
    trap(4, [] { StepDone(); });
    trap(5, [] { qw::PageEject(); });
}

void DimNDHkpFind() {
    ErrorTrap trap("DimNDHkpFind", "MainCode3");
    trap(1, [] {
        SystemInRange();
        // Non-dims are stored below zero, so the range runs from the system's lowest number up to
        // -1 and stops short of 0, which means no value.
        gChosenHIX = LowNums(gSysNum, DimmerCategory);
        gChosenHIX2 = -1;
        PassNote = "NON-DIMS:";
    });
    trap(2, [] { FindSort(); });
    trap(3, [] { PassRows(); });
    trap(4, [] { FitColumns(); });
    trap(5, [] { qw::PageEject(); });
}

}  // namespace MainCode3

namespace MainCode4 {

// Finds the rows of a list kind by name instead of by number range. The returns inside the trap
// steps end just that step, which is why listKind is tested again in later ones.
void TextFind() {
    ErrorTrap trap("TextFind", "MainCode4");
    trap(1, [] { MainCode3::SetPages(); });
    trap(2, [] {
        if (gPrintItOut == 0) return;
        Print2::ClearPageIndex();
        qw::PageEject();
    });
    bool listKind = false;
    bool chosen = false;
    trap(3, [&] {
        gWhere = gMajorTyp;
        listKind = IsListCategory(gWhere);
        if (listKind) return;
        pf::MsgBox("Sorry!\r\nQwendolrake's confused\r\nand can't print what you\r\nasked for.  Call PFW!",
                   pf::vbCritical);
        PrintSteps(gPwork, PrintStepCurrent) = ListKindLastStep;
    });
    trap(4, [&] {
        if (!listKind) return;
        const int list = gWhere - FirstListCategory;
        // Names count from 1; entry 0 stands for items without a name and is used by Text0Find. A
        // partial printout first saves the worksheet's own choice, then puts the print choice in
        // its place.
        for (int m = 1; m <= gEX(list); ++m) {
            if (WholePrintout()) {
                GroupChoice(m) = -1;
            } else {
                PrintNameChoice(PrintNameSaved, m) = GroupChoice(m);
                GroupChoice(m) = PrintNameChoice(list, m);
            }
            if (GroupChoice(m) == -1) chosen = true;
        }
        // A whole printout goes on even when the list has no names and the loop never ran.
        if (WholePrintout()) chosen = true;
    });
    trap(5, [&] {
        if (!listKind) return;
        PassNote.clear();
        MainCode3::FindSort();
        PassRows();
    });
    trap(6, [&] {
        if (chosen) {
            FitColumns();
            StepDone();
            return;
        }
        pf::MsgBox(
            {"Sorry!\r\nYou haven't selected\r\nanything to print on the\r\n" + PaperworkTitles(gPwork), pf::Here()},
            pf::vbCritical);
        PrintSteps(gPwork, PrintStepCurrent) = ListKindLastStep;
    });
}

void Text0Find() {
    ErrorTrap trap("Text0Find", "MainCode4");
    if (gPrintItOut == 0 || !IsListCategory(gWhere)) return;
    trap(1, [] {
        const int list = gWhere - FirstListCategory;
        // With the names off and entry 0 on, FindSort picks just the items that have no name in
        // this list.
        for (int m = 1; m <= gEX(list); ++m) GroupChoice(m) = 0;
        GroupChoice(0) = -1;
        PassNote = ItemsWithoutNote(gWhere) + ":";
    });
    trap(2, [] { MainCode3::FindSort(); });
    trap(3, [] { PassRows(); });
    trap(4, [] { FitColumns(); });
}

void Text0After() {
    ErrorTrap trap("Text0After", "MainCode4");
    trap(1, [] {
        // A whole printout saved nothing in PrintNameSaved, so copying back is right only after a
        // partial one.
        if (!IsListCategory(gWhere) || WholePrintout()) return;
        const int list = gWhere - FirstListCategory;
        for (int m = 1; m <= gEX(list); ++m) GroupChoice(m) = PrintNameChoice(PrintNameSaved, m);
    });
    trap(2, [] {
        if (IsListCategory(gWhere)) Print2::PageIndexWhenAsked();
    });
    trap(3, [] { StepDone(); });
}

}  // namespace MainCode4
