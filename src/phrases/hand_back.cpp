// phrases/hand_back.cpp: the chosen name into the window that asked.
#include "phrases/hand_back.h"

#include "core/error_trap.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/input.h"
#include "state/adding_state.h"
#include "state/phrases_state.h"
#include "state/worksheet_state.h"
#include "worksheet/AddingUnitsWnd.h"
#include "worksheet/adding_items.h"

namespace Lists {

namespace {

constexpr int16_t RequesterAddingUnits = 3;
constexpr int16_t RequesterSearchText = 4;

// The Adding Units window shown and focused, the asking field focused again;
// with a name, the name goes into it.
void BackToAddingUnits(int16_t field, bool withName, bool touchChooser, bool yield) {
    ErrorTrap trap("BackToAddingUnits", "Lists");
    AddingUnitsWnd& adding = AddingUnitsWnd::Instance();
    trap(1, [&] {
        if (!adding.Visible()) adding.Show(pf::vbModeless);
        ChooseNameWnd* chooser = ChooseNameWnd::Existing();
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
        ChooseNameWnd* chooser = ChooseNameWnd::Existing();
        if (touchChooser && chooser) chooser->Unload();
    });
}

}  // namespace

void HandChosenNameBack(bool deferred) {
    ErrorTrap trap("HandChosenNameBack", "Lists");
    trap(1, [&] {
        if (ChooseRequester == RequesterAddingUnits) {
            BackToAddingUnits(deferred ? ChosenEditIndex : AddingEditIndex, true, !deferred, !deferred);
            return;
        }
        // No window takes the name: the save reminder may run again.
        gProgressType = 0;
    });
}

void CancelChoice() {
    ErrorTrap trap("CancelChoice", "Lists");
    trap(1, [] {
        ChooseNameWnd* chooser = ChooseNameWnd::Existing();
        if (chooser) chooser->Hide();
        if (ChooseRequester == RequesterAddingUnits) BackToAddingUnits(AddingEditIndex, false, true, true);
        else if (ChooseRequester == RequesterSearchText && chooser) chooser->Unload();
    });
}

}  // namespace Lists
