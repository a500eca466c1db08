// worksheet/editing/adding_chooser_answers.cpp: the Adding Units window shown
// and its asking field focused again, with or without the chosen name.
#include "worksheet/editing/adding_chooser_answers.h"

#include <cstdint>

#include "core/error_trap.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/windows/input.h"
#include "state/adding_state.h"
#include "state/phrases_state.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/adding_items.h"

namespace Lists {

namespace {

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

void AddingUnitsTakesName(bool deferred) {
    BackToAddingUnits(deferred ? ChosenEditIndex : AddingEditIndex, true, !deferred, !deferred);
}

void AddingUnitsCancelsChoice() { BackToAddingUnits(AddingEditIndex, false, true, true); }

}  // namespace Lists
