// worksheet/chooser_answers.cpp: the chosen name into the View field or the
// selected cells.
#include "worksheet/chooser_answers.h"

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "model/undo.h"
#include "platform/windows/input.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_commit.h"
#include "worksheet/refind.h"
#include "worksheet/view_group.h"
#include "worksheet/worksheet_warnings.h"

namespace Lists {

namespace {

// The main window shown when hidden and focused, after a turn of the window system.
DisplayWnd& FocusedMainWindow() {
    DisplayWnd& main = TheDisplayWnd();
    if (!main.Visible()) main.Show(pf::vbModeless);
    pf::DoEvents();
    main.SetFocus();
    return main;
}

}  // namespace

void BackToView() {
    ErrorTrap trap("BackToView", "Lists");
    DisplayWnd* main = nullptr;
    trap(1, [&] { main = &FocusedMainWindow(); });
    trap(2, [] {
        gProgressType = 0;
        ChosenText = ChosenName;
        Display::TakeChooserGroup();
        Display::RefindAndSort();
    });
    trap(3, [] { Display3::DisplayWarnings(); });
    trap(4, [&] {
        qw::RefreshWorksheet();
        if (main) main->DisWndVScroll.SetValue(0);
    });
}

void CancelViewChoice() {
    gIT = PreviousView;
    gDIO = PreviousSort;
}

void BackToCell() {
    ErrorTrap trap("BackToCell", "Lists");
    DisplayWnd* main = nullptr;
    trap(1, [&] { main = &FocusedMainWindow(); });
    trap(2, [&] {
        if (!main) return;
        main->DisplayEditBox.SetText(ChosenName);
        main->HoldTxt.SetCaption(ChosenName);
    });
    // The OK and the double click's deferred hand-back alike: Undo gives back
    // the cells as they were before the name went in.
    trap(3, [&] {
        Undo::UndoSave(CellEditUndo);
        gProgressType = 0;
        qw::RefreshWorksheet();
    });
    trap(4, [] { Display::FNEditGo(gCid, 0, 0, 0); });
}

}  // namespace Lists
