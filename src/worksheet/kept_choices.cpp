// worksheet/kept_choices.cpp: the limits and flags found again in each show.
#include "worksheet/kept_choices.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/print_limits.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/color_flags.h"

namespace {

// A limit kept by its list slot would take another name's units in this show.
void TellLimitEnded(int16_t n) {
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({"This show has no " + QW2::TrimAll(CategoryNames(LimitCategory(n), MediumName)) + "\r\n\"" +
                    QW2::TrimAll(LimitText(n)) + "\",\r\nso \"" + QW2::TrimAll(LimitLabel(n)) +
                    "\" no longer limits\r\nthe worksheet, printouts and reports.",
                pf::Here()},
               pf::vbOKOnly + pf::vbExclamation);
}

void InForce(int16_t n) {
    CurrentLimit = n;
    CheckOneEntry(ThePopWnd().LimitsPopItem, n);
}

}  // namespace

namespace Display {

void FindKeptChoices() {
    ErrorTrap trap("FindKeptChoices", "Display");
    trap(1, [] { FigureFlagValues(); });
    int16_t ended = 0;
    trap(2, [&] {
        for (int16_t n = 1; n <= LimitCount; ++n)
            if (!QW1::FindLimitAgain(n) && n == CurrentLimit) ended = n;
    });
    if (ended == 0) return;
    trap(3, [] { InForce(0); });
    trap(4, [&] { TellLimitEnded(ended); });
}

void PutLimitInForce(int16_t n) {
    ErrorTrap trap("PutLimitInForce", "Display");
    bool found = true;
    trap(1, [&] { found = QW1::FindLimitAgain(n); });
    trap(2, [&] { InForce(found ? n : int16_t(0)); });
    if (!found) trap(3, [&] { TellLimitEnded(n); });
}

}  // namespace Display
