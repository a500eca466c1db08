// layouts/worksheet_restore.cpp: returning the main window to its mode.
#include "layouts/worksheet_restore.h"

#include "core/error_trap.h"
#include "layouts/print_prepare.h"
#include "draw/invalidate.h"
#include "model/item_sort.h"
#include "platform/form.h"
#include "platform/input.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/row_list.h"

namespace {

void RestoreWorksheetView() {
    ErrorTrap trap("RestoreWorksheetView", "MainCode4");
    trap(1, [] {
        OutputForm = &TheDisplayWnd();
        PartialPageView = 0;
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
    trap(3, [] { Display::Findem(); });
    trap(4, [] {
        QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, static_cast<int16_t>(gNF + 1));
        SortOrderBroken = 0;
    });
}

// The page view itself comes with its own window work; here the kind it
// shows is made current again.
void RestorePageKind() {
    ErrorTrap trap("RestorePageKind", "MainCode4");
    trap(1, [] {
        const int16_t kind = WorksheetState(SavedKind);
        gPwork = (kind >= 1 && kind <= LastKind) ? kind : static_cast<int16_t>(KindChannel);
        PworkTitle = PaperworkTitles(gPwork);
    });
    trap(2, [] { Misc::PrintPrepare(); });
}

}  // namespace

namespace MainCode4 {

void WorksheetRestore() {
    ErrorTrap trap("WorksheetRestore", "MainCode4");
    trap(1, [] {
        if (gWorkMode == 0)
            RestoreWorksheetView();
        else
            RestorePageKind();
    });
    trap(2, [] {
        FullRedraw = -1;
        qw::RefreshWorksheet();
    });
    trap(3, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

}  // namespace MainCode4
