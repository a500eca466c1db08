// layouts/worksheet_restore.cpp: returning the main window to its mode.
#include "layouts/worksheet_restore.h"

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "layouts/page_view.h"
#include "layouts/paperwork_menu.h"
#include "layouts/print_prepare.h"
#include "model/item_sort.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/row_list.h"
#include "worksheet/worksheet_extents.h"

namespace {

// Brings the main window back from the values kept in WorksheetState, by one of two roads that
// gWorkMode selects. The worksheet road puts the saved selection values back before it finds rows,
// sorts them and repaints. The page road settles the paperwork kind first, because the title, the
// sort order and the find all depend on it. Both begin by making the main window the output form
// again.
void RestoreWorksheetView() {
    ErrorTrap trap("RestoreWorksheetView", "MainCode4");
    trap(1, [] {
        OutputForm = &TheDisplayWnd();
        PartialPageView = 0;
        gProgressType = 0;
    });
    trap(2, [] {
        gSC = WorksheetState(SavedList);
        ChosenIsGroup = WorksheetState(SavedIsGroup);
        gIT = WorksheetState(SavedView);
        gDIO = WorksheetState(SavedSort);
        gChosenHIX = WorksheetState(SavedLow);
        gChosenHIX2 = WorksheetState(SavedHigh);
        gWhere = WorksheetState(SavedWhere);
        ChosenIsRange = WorksheetState(SavedIsRange);
    });
    trap(3, [] {
        ChooseRequester = RequesterView;
        Display::Findem();
    });
    trap(4, [] {
        // Findem has just rebuilt the rows, so the saved sort order has to be applied again before
        // anything is painted.
        QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, static_cast<int16_t>(gNF + 1));
        SortOrderBroken = 0;
    });
    trap(5, [] {
        Display::SizeWorksheetArea();
        // Set before the refresh, so that the refresh already sees the request for a full redraw.
        FullRedraw = -1;
        qw::RefreshWorksheet();
    });
}

// The kind shown when the view was kept, found and drawn again; the
// Worksheet itself comes back as the Channel Hookup.
void RestorePageView() {
    ErrorTrap trap("RestorePageView", "MainCode4");
    trap(1, [] {
        OutputForm = &TheDisplayWnd();
        // The preference is 1 for complete pages and PartialPageView is 1 for partial ones, so the
        // value is turned round: a stored 1 gives 0, a stored 0 gives 1. The menu's check marks
        // are then set from the result.
        PartialPageView = PrefWords(PrefCompletePageView) != 0 ? 0 : 1;
        Layout2::SetPageViewMenu();
    });
    trap(2, [] {
        const int16_t kind = WorksheetState(SavedKind);
        // A saved kind of 0, or one above LastKind, becomes KindChannel, so the table lookup by
        // gPwork in the next step gets a listed kind.
        gPwork = (kind >= 1 && kind <= LastKind) ? kind : static_cast<int16_t>(KindChannel);
    });
    trap(3, [] {
        PworkTitle = PaperworkTitles(gPwork);
        // Sets the sort order, major category and View by gPwork, so it comes after the kind is
        // settled and before ImageFind.
        Misc::PrintPrepare();
        MainCode4::ImagePageSetup();
        MainCode4::ImageFind();
        MainCode4::ImageRedraw();
    });
}

}  // namespace

namespace MainCode4 {

void WorksheetRestore() {
    ErrorTrap trap("WorksheetRestore", "MainCode4");
    trap(1, [] {
        if (gWorkMode == 0) RestoreWorksheetView();
        else RestorePageView();
    });
    trap(2, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace MainCode4
