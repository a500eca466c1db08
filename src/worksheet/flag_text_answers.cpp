// worksheet/flag_text_answers.cpp: the chosen name into the flag's text box.
#include "worksheet/flag_text_answers.h"

#include "core/error_trap.h"
#include "core/one_window.h"
#include "state/phrases_state.h"
#include "state/worksheet_state.h"
#include "worksheet/WorkColorWnd.h"

namespace Lists {

namespace {

// The flags window when it is shown, else null.
WorkColorWnd* ShownFlagsWindow() {
    WorkColorWnd* window = LoadedWindow<WorkColorWnd>();
    return window && window->Visible() ? window : nullptr;
}

}  // namespace

void FlagTextTakesName(bool deferred) {
    (void)deferred;
    ErrorTrap trap("FlagTextTakesName", "Lists");
    trap(1, [] { gProgressType = 0; });
    trap(2, [] {
        WorkColorWnd* window = ShownFlagsWindow();
        if (!window) return;
        window->ColorCatTxt.SetText(ChosenName);
        window->SetFocus();
    });
}

void FlagTextCancelsChoice() {
    ErrorTrap trap("FlagTextCancelsChoice", "Lists");
    trap(1, [] {
        if (WorkColorWnd* window = ShownFlagsWindow()) window->SetFocus();
    });
}

}  // namespace Lists
