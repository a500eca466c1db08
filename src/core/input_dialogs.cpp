// core/input_dialogs.cpp: the question for the value a worksheet View shows.
#include "core/input_dialogs.h"

#include "core/error_trap.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"

namespace {

const char* PromptFor(int16_t view) {
    switch (view) {
        case ViewMarked: return "Enter the marks you want (or leave blank for any kind):";
        case ViewNotMarked: return "Enter the marks you do NOT want (or leave blank for none):";
        case ViewSystem: return "Enter the system letter you want to display:";
        default: return "Enter the number or range you want to display:";
    }
}

}  // namespace

namespace Dialogs {

int16_t FNGetDisplayNumber() {
    ErrorTrap trap("FNGetDisplayNumber", "Dialogs");
    int16_t result = 0;
    pf::InputBoxAnswer answer;
    trap(1, [&] { answer = pf::InputBox(PromptFor(gIT), ViewTitle, ChosenText); });
    trap(2, [&] {
        if (answer.cancelled) return;
        // The mark Views invite a blank answer; the other Views need a value.
        const bool blankAllowed = gIT == ViewMarked || gIT == ViewNotMarked;
        if (answer.text.empty() && !blankAllowed) return;
        ChosenText = answer.text;
        result = -1;
    });
    return result;
}

}  // namespace Dialogs
