// phrases/hand_back.cpp: the chosen name into the window that asked.
#include "phrases/hand_back.h"

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "model/undo.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/windows/input.h"
#include "print/print_choices.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/adding_items.h"
#include "worksheet/cell_commit.h"
#include "worksheet/refind.h"
#include "worksheet/worksheet_warnings.h"

namespace Lists {

namespace {

constexpr int16_t ChoicePartial = 2;

// The main window shown when hidden and focused, after a turn of the window system.
DisplayWnd& FocusedMainWindow() {
    DisplayWnd& main = TheDisplayWnd();
    if (!main.Visible()) main.Show(pf::vbModeless);
    pf::DoEvents();
    main.SetFocus();
    return main;
}

// The View takes the name (or the chosen group) as its value.
void BackToView() {
    ErrorTrap trap("BackToView", "Lists");
    DisplayWnd* main = nullptr;
    trap(1, [&] { main = &FocusedMainWindow(); });
    trap(2, [] {
        gProgressType = 0;
        ChosenText = ChosenName;
        Display::RefindAndSort();
    });
    trap(3, [] { Display3::DisplayWarnings(); });
    trap(4, [&] {
        qw::RefreshWorksheet();
        if (main) main->DisWndVScroll.SetValue(0);
    });
}

// The name goes into the edit line and from there into the selected cells.
void BackToCell(bool deferred) {
    ErrorTrap trap("BackToCell", "Lists");
    DisplayWnd* main = nullptr;
    trap(1, [&] { main = &FocusedMainWindow(); });
    trap(2, [&] {
        if (!main) return;
        main->DisplayEditBox.SetText(ChosenName);
        main->HoldTxt.SetCaption(ChosenName);
    });
    trap(3, [&] {
        if (!deferred) Undo::UndoSave(UndoCellEdit);
        gProgressType = 0;
        qw::RefreshWorksheet();
    });
    trap(4, [] { Display::FNEditGo(gCid, 0, 0, 0); });
}

// The Adding Units window shown and focused, the asking field focused again;
// with a name, the name goes into it.
void BackToAddingUnits(int16_t field, bool withName, bool touchChooser, bool yield) {
    ErrorTrap trap("BackToAddingUnits", "Lists");
    AddingUnitsWnd& adding = TheAddingUnitsWnd();
    trap(1, [&] {
        if (!adding.Visible()) adding.Show(pf::vbModeless);
        ChooseNameWnd* chooser = ExistingWindow<ChooseNameWnd>();
        if (touchChooser && chooser) chooser->Hide();
        adding.SetFocus();
        if (yield) pf::DoEvents();
    });
    trap(2, [&] {
        const int16_t index = field >= 0 && field < AddingFieldCount ? field : int16_t(0);
        adding.AddingEdit[index].SetFocus();
        if (withName) adding.AddingEdit[index].SetText(ChosenName);
        AddingFocusRow = int16_t(index + AddingTopRow);
        gProgressType = 0;
        if (withName) Adding::AddingLookup();
    });
    trap(3, [&] {
        ChooseNameWnd* chooser = ExistingWindow<ChooseNameWnd>();
        if (touchChooser && chooser) chooser->Unload();
    });
}

}  // namespace

void HandChosenNameBack(bool deferred) {
    ErrorTrap trap("HandChosenNameBack", "Lists");
    trap(1, [&] {
        switch (ChooseRequester) {
            case RequesterView: BackToView(); return;
            case RequesterCell: BackToCell(deferred); return;
            case RequesterAddingUnits:
                BackToAddingUnits(deferred ? ChosenEditIndex : AddingEditIndex, true, !deferred, !deferred);
                return;
            // The Printouts window stays busy: its own OK or Cancel ends that.
            case RequesterPartialPrint:
                WhatToPrint(gPwork, WhatChoice) = ChoicePartial;
                PrintChoices::RestoreGroupSel();
                return;
            default: break;
        }
        // No window takes the name: the save reminder may run again.
        gProgressType = 0;
    });
}

void CancelChoice() {
    ErrorTrap trap("CancelChoice", "Lists");
    trap(1, [] {
        ChooseNameWnd* chooser = ExistingWindow<ChooseNameWnd>();
        if (chooser) chooser->Hide();
        if (ChooseRequester == RequesterView) {
            gIT = PreviousView;
            gDIO = PreviousSort;
        } else if (ChooseRequester == RequesterAddingUnits) {
            BackToAddingUnits(AddingEditIndex, false, true, true);
        } else if (ChooseRequester == RequesterSearchText && chooser) {
            chooser->Unload();
        } else if (ChooseRequester == RequesterPartialPrint) {
            WhatToPrint(gPwork, WhatChoice) = 0;
            PrintChoices::RestoreGroupSel();
        }
    });
}

}  // namespace Lists
