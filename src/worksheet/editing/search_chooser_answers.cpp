// worksheet/editing/search_chooser_answers.cpp: a chosen name into the Search
// & Replace window's text fields.
#include "worksheet/editing/search_chooser_answers.h"

#include "core/error_trap.h"
#include "core/one_window.h"
#include "phrases/ChooseNameWnd.h"
#include "state/phrases_state.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/IfWnd.h"

namespace Lists {

namespace {

// The member pointer selects the text box, so both answers share one check that the window exists
// and is visible.
void IntoField(pf::TextBox IfWnd::*field) {
    ErrorTrap trap("IntoField", "Lists");
    trap(1, [&] {
        IfWnd* w = ExistingWindow<IfWnd>();
        if (w && w->Visible()) (w->*field).SetText(ChosenName);
    });
    // Outside the trapped step, so it also runs when there was no window to fill.
    gProgressType = 0;
}

}  // namespace

void SearchTextTakesName(bool) { IntoField(&IfWnd::SearchText); }

void ReplaceTextTakesName(bool) { IntoField(&IfWnd::ReplaceText); }

void SearchTextCancelsChoice() {
    // Without a loaded chooser there is nothing to do.
    if (ChooseNameWnd* chooser = LoadedWindow<ChooseNameWnd>()) chooser->Unload();
}

}  // namespace Lists
