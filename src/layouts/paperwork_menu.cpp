// layouts/paperwork_menu.cpp: the Paperwork menu's command and check marks.
#include "layouts/paperwork_menu.h"

#include "core/error_trap.h"
#include "layouts/LayoutOptionsWnd.h"
#include "layouts/MarginsWnd.h"
#include "layouts/layout_repair.h"
#include "layouts/page_view.h"
#include "layouts/print_prepare.h"
#include "platform/windows/menu.h"
#include "prefs/captions.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "worksheet/DisplayWnd.h"

namespace {

// Carries out a Paperwork menu choice in page-layout mode. PaperworkItemClick runs its steps in
// order: the window and page-view entries, then the kind entries, then a flag on whichever kind is
// current by then. A kind entry sets gPwork first, because ShowEntryKind and the calls below it
// pick their work by that value alone. ShowKind then goes from sort order and View to validation,
// finding and repaint, each step using what the one before it left.
constexpr int MarginsEntry = 0, OptionsEntry = 1, CompleteEntry = 3, PartialEntry = 4;

// The kind's rows found again for its own sort and View, then the page shown.
void ShowKind(bool prepare, bool validate) {
    if (prepare) Misc::PrintPrepare();
    if (validate) Layout::ValidateLayout(gPwork);
    MainCode4::ImageFind();
    MainCode4::ImageRedraw();
}

void ShowEntryKind() {
    switch (gPwork) {
        case KindFocus:
            Layout::FocusOneColumnPairs();
            // The pairs are filled before ShowKind, so the find and the repaint inside it already
            // meet the new ones.
            ShowKind(true, true);
            break;
        case KindFocus2:
            Layout::FocusSamplePairs();
            gSC = PositionList;
            ShowKind(true, false);
            break;
        case KindCheatSheet:
        case KindDimmerInfo:
        case KindFootnotes: ShowKind(true, false); break;
        case KindReport:
        // Without PrintPrepare these two keep the current View as well as the sort order;
        // PrintPrepare would set gIT to All even for the Report.
        case KindWorksheet: ShowKind(false, false); break;
        default: ShowKind(true, true); break;
    }
}

}  // namespace

namespace Layout2 {

void CheckPaperworkMenu(int entry) { QW2::CheckPaperworkEntry(TheDisplayWnd(), entry); }

void SetPageViewMenu() {
    DisplayWnd& w = TheDisplayWnd();
    w.PaperworkItem[CompleteEntry].SetEnabled(true);
    w.PaperworkItem[PartialEntry].SetEnabled(true);
    w.PaperworkItem[CompleteEntry].SetChecked(PartialPageView != 1);
    w.PaperworkItem[PartialEntry].SetChecked(PartialPageView == 1);
}

}  // namespace Layout2

namespace Layout {

void FocusOneColumnPairs() {
    FocusViewPairs = FocusChartSetup;
    // Row 1 holds a pair's right side, so a 0 there leaves the left position of the pair in hand
    // without a partner.
    FocusViewPairs(1, PrintSteps(KindFocus2, PrintStepPass)) = 0;
}

void FocusSamplePairs() {
    FocusViewPairs.Fill(0);
    for (int position = 1; position <= gEX(PositionList); ++position) {
        // Element (0, 0) is the pair count, cleared by the Fill above; raising it also gives the
        // new pair's index. With three positions it ends at 3 and the left sides fill (0, 1) to
        // (0, 3).
        const int16_t pair = ++FocusViewPairs(0, 0);
        FocusViewPairs(0, pair) = CategoryOrderPointers(position, PositionList);
    }
    FocusViewPairs(1, 1) = 1;
}

void PaperworkItemClick(int entry) {
    ErrorTrap trap("PaperworkItem_Click", "DisplayWnd");
    trap(1, [&] {
        if (entry == MarginsEntry) MarginsWnd::Open();
        if (entry == OptionsEntry) LayoutOptionsWnd::Open();
        if (entry != CompleteEntry && entry != PartialEntry) return;
        // Entry 3 gives 0 and entry 4 gives 1, while the preference below holds the opposite
        // sense, 1 for complete.
        PartialPageView = static_cast<int16_t>(entry - CompleteEntry);
        PrefWords(PrefCompletePageView) = entry == CompleteEntry ? 1 : 0;
        Layout2::SetPageViewMenu();
        ValidateLayout(gPwork);
        MainCode4::ImageFind();
        MainCode4::ImagePrint();
        MainCode4::ImageRedraw();
    });
    trap(2, [&] {
        const int kind = QW2::PaperworkKindOfEntry(entry);
        // This return leaves only the current step, so gPwork stays as it was and the flag below
        // goes to the kind already shown.
        if (kind < 0) return;
        Layout2::CheckPaperworkMenu(entry);
        gPwork = static_cast<int16_t>(kind);
        ShowEntryKind();
    });
    trap(3, [] { PInfo(gPwork, SlotMajorTitle, AttrShown) = -1; });
}

}  // namespace Layout
