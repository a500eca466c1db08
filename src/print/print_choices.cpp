// print/print_choices.cpp: the print choices and the Printouts window's list.
#include "print/print_choices.h"

#include <array>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "draw/lines_boxes.h"
#include "draw/major_category.h"
#include "draw/output_surface.h"
#include "draw/widest_texts.h"
#include "draw/wrapped_text.h"
#include "interchange/compare/CompareWnd.h"
#include "model/dimmer_storage.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "print/Focus2SetupWnd.h"
#include "print/GetNumHkpInfoWnd.h"
#include "print/PrintChoicesWnd.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/dimmer_tables.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/print_choices_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/popup_fields.h"

namespace PrintChoices {

namespace {

// Keeps the user's print choices in WhatToPrint, one row per paperwork kind, and draws and handles
// the lists in which they are made. BeforePrintChoices resets the table, PrintChoiceClick changes
// it and opens the window that a partial choice needs, and GetWhatToPrint adds the check boxes and
// derives the whole-printout flags that the find steps read. Clicks and drawing share the same row
// pitch and first-row helpers, so a click lands on the row that was drawn. The File Compare window
// uses the same table, with its own list and report boxes.
constexpr int16_t LastChoosableKind = KindCheatSheet;
constexpr int16_t HighestChannelSetting = 0;
constexpr int16_t ListLeft = 150;
constexpr int16_t ChoicesTitleRight = 2745;
constexpr int16_t ChoicesRuleLeft = 165;
constexpr int16_t ChoicesRuleRight = 5310;
constexpr int32_t RowRuleGrey = 0xC0C0C0;
// The three choice columns: where "Print" is written, and where a click counts.
constexpr int16_t AllLeft = 2760, AllRight = 3645;
constexpr int16_t PartialLeft = 3660, PartialRight = 4560;
constexpr int16_t BlankLeft = 4575;
// All takes clicks from 2655, a little left of its text, up to 3659. The narrow gaps between the
// text columns belong to the column on their left, so no click between 2655 and ListRight is lost.
constexpr int16_t AllClickAfter = 2654;
constexpr int16_t BlankClickAfter = 4574;

// These kinds are limited by a low and a high number; the list kinds are limited by chosen names
// instead.
bool NumberedKind(int16_t kind) {
    return kind == KindChannel || kind == KindDimmer || kind == KindCircuitNum || kind == KindSystem ||
           (kind >= KindNumber1 && kind <= KindNumber4);
}

// The stored form of the number 1 under the category's interpretation.
int16_t StoredOne(int16_t category) {
    // Must agree with the scale of HighNums, since the two are stored together as low and high:
    // with ten to a unit, 1 to 48 is 10 to 480.
    switch (Interpretations(category)) {
        case 2:
        case 6:
        case 10:
        case 11: return 10;
        case 7: return 100;
        default: return 1;
    }
}

// The list's font on the window, and the row pitch in whole twips: the
// height of "Testy" and one screen pixel. Drawing and clicks share it.
int16_t RowPitch(pf::Surface& s, double points = 10) {
    // The font is set before measuring and stays set on the surface. The refresh routines rely on
    // that for the text they draw next.
    s.SetFontFace("Arial");
    s.SetFontPoints(points);
    return pf::ToInt16(pf::CInt(s.MeasureHeight("Testy")) + pf::ScreenTwipsPerPixelY());
}

// The File Compare window's list is in the window's own font.
constexpr double CompareListPoints = 9.75;
constexpr int16_t CompareMarkRight = 660, CompareTitleLeft = 675, CompareRuleRight = 7140;

int16_t ComparePitch() { return RowPitch(TheCompareWnd().Surface(), CompareListPoints); }

int16_t FirstCompareKind() {
    // A scroll bar value outside the kinds shows the list from kind 1.
    const int first = TheCompareWnd().FileCompareBar.Value();
    return int16_t(first < 1 || first > LastCompareKind ? 1 : first);
}

// Whole rows only: a height of 3000 at a pitch of 240 gives 12, and a remainder is left blank and
// takes no click.
int16_t RowsShown(int16_t pitch) { return int16_t((ListBottom - ListTop) / pitch); }

int16_t FirstRowKind(const PrintChoicesWnd& window) {
    const int first = window.PrintChoicesBar.Value();
    return int16_t(first < 1 || first > LastListedKind ? 1 : first);
}

}  // namespace

// The worksheet is saved and the choices are reset before the window opens, so each printout
// starts without choices from the last one.
void PrintItemCommand() {
    ErrorTrap trap("PrintItem_Click", "DisplayWnd");
    trap(1, [] { Misc::WorksheetSave(); });
    trap(2, [] { BeforePrintChoices(); });
    trap(3, [] {
        FirstPageNumber = 1;
        gProgressType = 1;
    });
    trap(4, [] {
        PrintChoicesWnd& window = ThePrintChoicesWnd();
        if (!window.Visible()) window.Show(pf::vbModal);
    });
}

// Clears the choices and brings the high numbers up to date. It must run before the window opens,
// because a click on All copies HighNums straight into the range.
void BeforePrintChoices() {
    ErrorTrap trap("BeforePrintChoices", "PrintChoices");
    trap(1, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(2, [] { QW2::SysUsed(); });
    trap(3, [] {
        for (int k = 0; k <= LastChoosableKind; ++k) {
            // The loop stops before WhatSystem, as that column starts at AllSystems and not at 0.
            // The items-without choice starts from the kind's page options.
            for (int c = WhatChoice; c < WhatSystem; ++c) WhatToPrint(k, c) = 0;
            WhatToPrint(k, WhatSystem) = AllSystems;
            WhatToPrint(k, WhatItemsWithout) = PageOpts(k, OptItemsWithout);
        }
    });
    trap(4, [] {
        for (int r = 0; r <= 2000; ++r) RowList(1, r) = 0;
    });
    // The highs are checked first; the next step can then raise the dimmer high to the end of the
    // ranges.
    trap(5, [] {
        QW1::CheckHighs();
        QW1::EnsureRangeKinds();
    });
    // A system's highest dimmer reaches the last dimmer of its ranges.
    trap(6, [] {
        for (int s = 0; s < SystemCount; ++s)
            for (int r = 1; r <= gHD(s); ++r) {
                // Range ends are whole dimmers and highs are stored times ten. A range ending at
                // 48 raises a high of 360 to 480 but leaves 500 alone; a non-dim end is negative
                // and cannot raise a high of 0 or more.
                const int16_t end = pf::ToInt16(10 * DimmerRanges(s)(r, RangeEnd));
                if (end > HighNums(s, DimmerCategory)) HighNums(s, DimmerCategory) = end;
            }
    });
    trap(7, [] {
        // Includes the PrintNameSaved row, so neither old partial choices nor an old saved
        // worksheet choice remains.
        for (int c = 0; c <= PrintNameSaved; ++c)
            for (int i = 0; i <= 2000; ++i) PrintNameChoice(c, i) = 0;
    });
    trap(8, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

// Redraws the visible rows from WhatToPrint. It changes no choice, so it can be called after any
// change to the table.
void RefreshPrintChoices() {
    ErrorTrap trap("RefreshPrintChoices", "PrintChoices");
    PrintChoicesWnd& window = ThePrintChoicesWnd();
    pf::Surface& s = window.Surface();
    int16_t h = 0, pitch = 0, rows = 0, first = 1, last = 0;
    trap(1, [&] {
        QW2::PenNormal();
        pitch = RowPitch(s);
        // The box is one pixel lower than the pitch, which leaves room for the grey rule under the
        // row.
        h = pf::ToInt16(pitch - pf::ScreenTwipsPerPixelY());
    });
    trap(2, [&] { QW2::ListArea(s, ListTop, ListLeft, ListBottom, ListRight); });
    trap(3, [&] {
        rows = RowsShown(pitch);
        first = FirstRowKind(window);
        // The last row is cut off at LastListedKind, so scrolling near the end leaves empty space
        // and does not read titles past the list.
        last = int16_t(first + rows - 1 > LastListedKind ? LastListedKind : first + rows - 1);
    });
    trap(4, [&] {
        int16_t top = ListTop;
        for (int16_t k = first; k <= last; ++k) {
            const int16_t bottom = int16_t(top + h);
            QW2::TextBox(s, PaperworkTitles(k), top, ListLeft, bottom, ChoicesTitleRight, AlignLeft);
            // All three columns are erased first, because the old "Print" may stand in a different
            // column from the new one.
            QW2::EraseRect(s, top, AllLeft, bottom, ListRight);
            switch (WhatToPrint(k, WhatChoice)) {
                case ChoiceAll: QW2::TextBox(s, "Print", top, AllLeft, bottom, AllRight, AlignLeft); break;
                case ChoicePartial: QW2::TextBox(s, "Print", top, PartialLeft, bottom, PartialRight, AlignLeft); break;
                case ChoiceBlank: QW2::TextBox(s, "Print", top, BlankLeft, bottom, ListRight, AlignLeft); break;
                default: QW2::TextBox(s, "", top, AllLeft, bottom, ListRight, AlignLeft); break;
            }
            s.SetPenColor(RowRuleGrey);
            s.DrawSegment(ChoicesRuleLeft, bottom, ChoicesRuleRight, bottom);
            // Black and the normal pen are put back within the loop, or the next row would be
            // drawn with the rule's settings.
            s.SetPenColor(pf::vbBlack);
            QW2::PenNormal();
            top = int16_t(top + pitch);
        }
    });
}

void DrawPrintLayoutMenu(int16_t n) {
    ErrorTrap trap("DrawPrintLayoutMenu", "PrintChoices");
    PrintChoicesWnd& window = ThePrintChoicesWnd();
    std::string caption;
    trap(1, [&] {
        // The items act as a single choice, so all ticks are cleared before item n gets its own.
        window.LayoutItem.ForEach([](pf::Menu& item, int) { item.SetChecked(false); });
        window.LayoutItem[n].SetChecked(true);
        caption = window.LayoutItem[n].Caption();
    });
    trap(2, [&] { Pops::DrawThePopUp(window.Surface(), caption, LayoutFieldTop, LayoutFieldLeft, ChoicesFieldWidth); });
}

// Turns the mouse position into a kind and a column, then sets or clears that choice. The kind is
// left in gPwork for the windows opened further down and for the routines they call.
void PrintChoiceClick() {
    ErrorTrap trap("PrintChoiceClick", "PrintChoices");
    PrintChoicesWnd& window = ThePrintChoicesWnd();
    int16_t column = 0;
    bool stop = false;
    trap(1, [] {
        if (gSysNum < 0 || gSysNum >= SystemCount) gSysNum = 0;
    });
    // Only the rows drawn take a click: above, below or past the last kind shown, no kind.
    trap(2, [&] {
        const int16_t pitch = RowPitch(window.Surface());
        // The test for above the list comes before the division: integer division rounds toward
        // zero, so a click just above the list would otherwise count as row 0.
        const int row = gMouseY < ListTop ? -1 : (gMouseY - ListTop) / pitch;
        const int first = FirstRowKind(window);
        const int kind = first + row;
        // A miss leaves gPwork negative: -1 above the list, -2 below the rows or past the last
        // kind.
        if (row < 0) gPwork = -1;
        else if (row >= RowsShown(pitch) || kind > LastListedKind) gPwork = -2;
        else gPwork = int16_t(kind);
        stop = gPwork < 0;
    });
    if (stop) return;
    trap(3, [&] {
        if (gMouseX > AllClickAfter && gMouseX < PartialLeft) column = ChoiceAll;
        else if (gMouseX >= PartialLeft && gMouseX < BlankLeft) column = ChoicePartial;
        else if (gMouseX > BlankClickAfter && gMouseX <= ListRight) column = ChoiceBlank;
    });
    // A click on the title, left of the All column, changes nothing but gPwork.
    if (column == 0) return;
    trap(4, [&] {
        // A second click on the same column takes the choice away; a click on another column
        // replaces it.
        const bool clearing = WhatToPrint(gPwork, WhatChoice) == column;
        const int16_t choice = clearing ? int16_t(0) : column;
        WhatToPrint(gPwork, WhatChoice) = choice;
        // Both focus kinds carry the same choice, because GetWhatToPrint later drops KindFocus and
        // leaves KindFocus2 to print.
        if (gPwork == KindFocus) WhatToPrint(KindFocus2, WhatChoice) = choice;
        if (clearing) WhatToPrint(gPwork, WhatSystem) = AllSystems;
        stop = clearing;
    });
    // Drawn before any window opens, so the list behind a modal window already shows the new
    // choice.
    trap(5, [] { RefreshPrintChoices(); });
    if (stop) return;
    trap(6, [&] {
        if (column != ChoiceAll) return;
        WhatToPrint(gPwork, WhatSystem) = AllSystems;
        if (!NumberedKind(gPwork)) return;
        QW2::SetOnlyMajor(gPwork);
        // With no numbers in use the low and high stay as they were. Otherwise All covers 1 to the
        // highest, for example 10 to 480 where numbers are stored times ten.
        if (HighNums(gSysNum, gMajorTyp) <= 0) return;
        WhatToPrint(gPwork, WhatLow) = StoredOne(gMajorTyp);
        WhatToPrint(gPwork, WhatHigh) = HighNums(gSysNum, gMajorTyp);
    });
    // The partial range of a numbered kind and the two-column focus charts
    // are set in windows of their own; a list kind's names in the chooser.
    trap(7, [&] {
        // For the focus charts any column opens the setup window, not only Partial.
        if (column != ChoicePartial && gPwork != KindFocus) return;
        if (gPwork == KindMarks) {
            QW2::SetOnlyMajor(KindMarks);
        } else if (NumberedKind(gPwork)) {
            QW2::SetOnlyMajor(gPwork);
            gSysNum = WhatToPrint(gPwork, WhatSystem);
            // SetNumRanges does nothing while this flag is 0, so it is set here just to get the
            // limits filled in. GetWhatToPrint puts it back to 0 if the choice is still partial.
            WhatToPrint(gPwork, WhatWhole) = -1;
            SetNumRanges();
            GetNumHkpInfoWnd& range = TheGetNumHkpInfoWnd();
            if (!range.Visible()) range.Show(pf::vbModal);
            // Its Cancel takes the choice back: the list shows what is chosen.
            RefreshPrintChoices();
        } else if (gPwork == KindFocus) {
            // From here on gPwork is the two-column kind, so the setup window works on that row of
            // the table.
            gPwork = KindFocus2;
            Focus2SetupWnd& setup = TheFocus2SetupWnd();
            if (!setup.Visible()) setup.Show(pf::vbModal);
        } else {
            // Set before SaveGroupSel, which opens the chooser itself.
            ChooseRequester = RequesterPartialPrint;
            SaveGroupSel();
            // The chooser's OK or Cancel has set the choice the list shows.
            RefreshPrintChoices();
        }
    });
}

// Lends GroupChoice to the name chooser: the worksheet's choice is put aside, the list's earlier
// print choice is loaded and the chooser opens. RestoreGroupSel must follow to undo this.
void SaveGroupSel() {
    ErrorTrap trap("SaveGroupSel", "PrintChoices");
    bool listKind = false;
    trap(1, [&] {
        QW2::SetOnlyMajor(gPwork);
        listKind = gMajorTyp >= FirstListCategory && gMajorTyp <= LastListCategory;
    });
    if (!listKind) return;
    trap(2, [] {
        // RestoreGroupSel finds the list again from gWhere, so that must still hold this category
        // when the chooser closes.
        gWhere = gMajorTyp;
        gSC = int16_t(gMajorTyp - FirstListCategory);
    });
    trap(3, [] {
        // Saving has to come before the next step, which overwrites the same entries.
        for (int i = 1; i <= gEX(gSC); ++i) PrintNameChoice(PrintNameSaved, i) = GroupChoice(i);
    });
    trap(4, [] {
        for (int i = 1; i <= gEX(gSC); ++i) GroupChoice(i) = PrintNameChoice(gSC, i);
    });
    trap(5, [] {
        ChooseNameWnd& chooser = TheChooseNameWnd();
        if (!chooser.Visible()) chooser.Show(pf::vbModal);
    });
}

// The reverse of SaveGroupSel: the names now in GroupChoice go to the list's own row, then the
// worksheet gets its choice back. Swapping the two steps would lose the names just chosen.
void RestoreGroupSel() {
    ErrorTrap trap("RestoreGroupSel", "PrintChoices");
    if (gWhere < FirstListCategory || gWhere > LastListCategory) return;
    const int list = gWhere - FirstListCategory;
    trap(1, [&] {
        for (int i = 1; i <= gEX(list); ++i) PrintNameChoice(list, i) = GroupChoice(i);
    });
    trap(2, [&] {
        for (int i = 1; i <= gEX(list); ++i) GroupChoice(i) = PrintNameChoice(PrintNameSaved, i);
    });
}

void TakePartialNames() {
    // gPwork must still be the kind whose names were being chosen.
    WhatToPrint(gPwork, WhatChoice) = ChoicePartial;
    RestoreGroupSel();
}

void CancelPartialNames() {
    // Cancel drops the choice but still has to restore, since GroupChoice holds borrowed names.
    // What was in it is kept in the list's row and shows if the chooser is opened again.
    WhatToPrint(gPwork, WhatChoice) = ChoiceNone;
    RestoreGroupSel();
}

// Settles the table for printing. The check boxes are read first, because the whole-printout flags
// are worked out from the finished choices.
void GetWhatToPrint() {
    ErrorTrap trap("GetWhatToPrint", "PrintChoices");
    PrintChoicesWnd& window = ThePrintChoicesWnd();
    auto ticked = [](const pf::CheckBox& box) { return box.Value() == 1; };
    trap(1, [&] {
        WhatToPrint(KindCheatSheet, WhatChoice) = ticked(window.PCheatsBtn) ? ChoiceAll : 0;
        WhatToPrint(KindWorksheet, WhatChoice) = ticked(window.CWorkBtn) ? ChoiceAll : 0;
    });
    trap(2, [&] {
        const bool on = ticked(window.PDimPageBtn);
        WhatToPrint(KindDimmerInfo, WhatChoice) = on ? ChoiceAll : 0;
        WhatToPrint(KindDimmerInfo, WhatSystem) = on ? AllSystems : int16_t(0);
    });
    trap(3, [&] { WhatToPrint(KindFootnotes, WhatChoice) = ticked(window.PFootPageBtn) ? ChoiceAll : 0; });
    // The focus charts print as their two-column kind.
    trap(4, [] { WhatToPrint(KindFocus, WhatChoice) = 0; });
    // Only a whole printout prints the items without a value.
    trap(5, [] {
        for (int k = 0; k <= KindFootnotes; ++k) {
            if (WhatToPrint(k, WhatChoice) == ChoiceAll) {
                // Items-without is not set here: for a kind chosen under All it keeps the value
                // already in the table, which BeforePrintChoices took from the page options.
                WhatToPrint(k, WhatWhole) = -1;
                WhatToPrint(k, WhatNonDims) = -1;
            } else {
                WhatToPrint(k, WhatWhole) = 0;
                WhatToPrint(k, WhatItemsWithout) = 0;
            }
        }
    });
    // The box is worded the other way round: ticked gives 0, no page indexes.
    trap(6, [&] { PageIndexesAllowed = ticked(window.NoPageIndexBtn) ? int16_t(0) : int16_t(-1); });
}

// Fills the low and high of the numbered kinds for system gSysNum, not only for the kind in
// gPwork. It returns at once if gPwork is out of range or its whole flag is 0.
void SetNumRanges() {
    ErrorTrap trap("SetNumRanges", "PrintChoices");
    if (gPwork < 0 || gPwork > LastKind || WhatToPrint(gPwork, WhatWhole) == 0) return;
    int16_t s = 0;
    auto setRange = [](int kind, int16_t low, int16_t high) {
        WhatToPrint(kind, WhatLow) = low;
        WhatToPrint(kind, WhatHigh) = high;
    };
    trap(1, [&] {
        if (gSysNum < 0 || gSysNum >= SystemCount) gSysNum = 0;
        s = gSysNum;
    });
    trap(2, [&] {
        // The system's own highest channel can raise the high number, never lower it.
        if (SystemSettings(s, HighestChannelSetting) > HighNums(s, ChannelCategory))
            HighNums(s, ChannelCategory) = SystemSettings(s, HighestChannelSetting);
        if (HighNums(s, ChannelCategory) > 0) setRange(KindChannel, 10, HighNums(s, ChannelCategory));
    });
    // Non-dim ranges end below zero and never count.
    trap(3, [&] {
        int16_t high = 0;
        if (gHD(s) > 0) {
            for (int r = 1; r <= gHD(s); ++r)
                if (DimmerRanges(s)(r, RangeEnd) > high) high = DimmerRanges(s)(r, RangeEnd);
            // The larger of range end and highest dimmer wins: ranges ending at 48 give 480, but a
            // highest dimmer of 500 makes it 500.
            high = pf::ToInt16(high * 10);
        } else {
            high = HighNums(s, DimmerCategory);
        }
        if (HighNums(s, DimmerCategory) > high) high = HighNums(s, DimmerCategory);
        if (high > 0) setRange(KindDimmer, 10, high);
        else setRange(KindDimmer, 0, 0);
    });
    trap(4, [&] {
        if (HighNums(s, CircuitNumCategory) > 0) setRange(KindCircuitNum, 10, HighNums(s, CircuitNumCategory));
    });
    trap(5, [&] {
        if (HighNums(s, SystemCategory) > 0) setRange(KindSystem, 0, HighNums(s, SystemCategory));
    });
    trap(6, [&] {
        for (int16_t c = FirstNumberCategory; c <= LastNumberCategory; ++c) {
            if (HighNums(s, c) <= 0) continue;
            // Number categories and number kinds run in parallel, so the third category belongs to
            // KindNumber1 + 2.
            const int kind = KindNumber1 + (c - FirstNumberCategory);
            switch (Interpretations(c)) {
                case 5: WhatToPrint(kind, WhatLow) = 1; break;
                case 6: WhatToPrint(kind, WhatLow) = 10; break;
                case 7: WhatToPrint(kind, WhatLow) = 100; break;
                // Other interpretations keep the low they had; the high is set either way.
                default: break;
            }
            WhatToPrint(kind, WhatHigh) = HighNums(s, c);
        }
    });
}

int16_t CompareRowsShown() { return int16_t((CompareListBottom - CompareListTop) / ComparePitch()); }

// Draws the visible kinds of the File Compare list, with an arrow before those chosen. This list
// knows only chosen or not, so it has one mark cell instead of three columns.
void CompareRefresh() {
    ErrorTrap trap("CompareRefresh", "PrintChoices");
    pf::Surface& s = TheCompareWnd().Surface();
    int16_t h = 0, pitch = 0, first = 1, last = 0;
    trap(1, [&] {
        QW2::PenNormal();
        QW2::ListArea(s, CompareListTop, CompareListLeft, CompareListBottom, CompareListRight);
    });
    trap(2, [&] {
        pitch = ComparePitch();
        h = pf::ToInt16(pitch - pf::ScreenTwipsPerPixelY());
        first = FirstCompareKind();
        const int shown = (CompareListBottom - CompareListTop) / pitch;
        last = int16_t(first + shown - 1 > LastCompareKind ? LastCompareKind : first + shown - 1);
    });
    trap(3, [&] {
        int16_t top = CompareListTop;
        for (int16_t k = first; k <= last; ++k) {
            const int16_t bottom = int16_t(top + h);
            // Erased on every row, so an arrow goes away once its kind is no longer chosen.
            QW2::EraseRect(s, top, CompareListLeft, bottom, CompareMarkRight);
            if (WhatToPrint(k, WhatChoice) == ChoiceAll)
                QW2::TextBox(s, "->", top, CompareListLeft, bottom, CompareMarkRight, AlignCentre);
            QW2::TextBox(s, PaperworkTitles(k), top, CompareTitleLeft, bottom, CompareListRight, AlignLeft);
            s.SetPenColor(RowRuleGrey);
            s.DrawSegment(CompareListLeft, bottom, CompareRuleRight, bottom);
            s.SetPenColor(pf::vbBlack);
            QW2::PenNormal();
            top = int16_t(top + pitch);
        }
    });
}

// Switches the clicked kind on or off. A click outside the drawn rows leaves kind at 0 and changes
// nothing in the table.
void CompareClick() {
    ErrorTrap trap("CompareClick", "PrintChoices");
    // The kind stays here: gPwork is the kind the print road works on.
    int16_t kind = 0;
    bool on = false;
    trap(1, [] {
        if (gSysNum < 0 || gSysNum >= SystemCount) gSysNum = 0;
    });
    trap(2, [&] {
        const int16_t pitch = ComparePitch();
        const int row = gMouseY < CompareListTop ? -1 : (gMouseY - CompareListTop) / pitch;
        if (row < 0 || row >= (CompareListBottom - CompareListTop) / pitch) return;
        const int hit = FirstCompareKind() + row;
        if (hit <= LastCompareKind) kind = int16_t(hit);
    });
    if (kind <= 0) return;
    trap(3, [&] {
        on = WhatToPrint(kind, WhatChoice) != ChoiceAll;
        WhatToPrint(kind, WhatChoice) = on ? ChoiceAll : ChoiceNone;
    });
    trap(4, [] { CompareRefresh(); });
    // Only switching a numbered kind on needs a range; the old limits stay when it is switched
    // off.
    if (!on || !NumberedKind(kind)) return;
    trap(5, [&] {
        QW2::SetOnlyMajor(kind);
        // Without a number in use the limits are left alone; otherwise they cover 1 to the
        // highest, as under All in the Printouts window.
        if (HighNums(gSysNum, gMajorTyp) < 1) return;
        WhatToPrint(kind, WhatLow) = StoredOne(gMajorTyp);
        WhatToPrint(kind, WhatHigh) = HighNums(gSysNum, gMajorTyp);
    });
}

namespace {

// The File Compare window's report boxes, in the order of the report parts.
std::array<const pf::CheckBox*, LastCompareReport + 1> CompareBoxes() {
    const CompareWnd& w = TheCompareWnd();
    // The position in this array is the report's number: FNCompareGetInfo uses it as the column in
    // ScratchTable, so a new box must go in at the matching place.
    return {&w.AddItemsListBtn, &w.DelItemsListBtn, &w.SoftPChgBtn, &w.ChngItemsBtn, &w.ChngCatsBtn};
}

}  // namespace

// True if at least one kind or one report box is chosen; either alone is enough.
bool CompareChoiceMade() {
    for (int k = 1; k <= LastCompareKind; ++k)
        if (WhatToPrint(k, WhatChoice) == ChoiceAll) return true;
    for (const pf::CheckBox* box : CompareBoxes())
        if (box->Value() == pf::vbChecked) return true;
    return false;
}

// Copies the report boxes into the CompareChoiceRow of ScratchTable, -1 for ticked and 0 for not,
// and returns -1 if there is anything to compare. A chosen kind with no box ticked also gives -1.
int16_t FNCompareGetInfo() {
    ErrorTrap trap("FNCompareGetInfo", "PrintChoices");
    int16_t result = 0;
    trap(1, [] {
        // Cleared first, because the next step writes only the ticked boxes and an old tick would
        // otherwise remain.
        for (int c = CompareAddedItems; c <= LastCompareReport; ++c) ScratchTable(CompareChoiceRow, c) = 0;
    });
    trap(2, [] {
        const auto boxes = CompareBoxes();
        for (int c = CompareAddedItems; c <= LastCompareReport; ++c)
            if (boxes[std::size_t(c)]->Value() == pf::vbChecked) ScratchTable(CompareChoiceRow, c) = -1;
    });
    trap(3, [&] { result = CompareChoiceMade() ? -1 : 0; });
    return result;
}

}  // namespace PrintChoices
