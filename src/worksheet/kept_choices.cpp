// worksheet/kept_choices.cpp: the limits and flags found again in each show.
#include "worksheet/kept_choices.h"

#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/print_limits.h"
#include "model/text_to_num.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/color_flags.h"
#include "worksheet/popup_fields.h"
#include "worksheet/refind.h"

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

// The name's slot in the View's list, or 0 where the list lacks it.
int16_t SlotOf(const std::string& name, int16_t field) {
    const int16_t slot = QW1::FNTextToNum(name, field, QW1::LookUpOnly);
    return slot > 0 && slot != InvalidValue ? slot : int16_t(0);
}

// A View of names of a list is held by display positions: they are set again
// from the names. False when one of them is not in the list.
bool FindGroupAgain(int16_t field) {
    if (ViewGroupNames.empty()) return true;
    const int list = field - FirstListCategory;
    std::vector<int> positions;
    for (const std::string& name : ViewGroupNames) {
        const int16_t slot = SlotOf(name, field);
        if (slot == 0) return false;
        positions.push_back(CategoryReversePointers(slot, list));
    }
    GroupChoice.Fill(0);
    for (int p : positions) GroupChoice(p) = -1;
    return true;
}

// A View asked for units containing its text names no one name.
bool ViewByContainedText() {
    return ContainingView == gIT && ContainingText == ChosenText && ContainingAnswer == pf::vbYes;
}

// The View of one name takes its slot in this show.
bool FindNameAgain(int16_t field) {
    const int16_t slot = SlotOf(ChosenText, field);
    if (slot != 0) gChosenHIX = slot;
    return slot != 0 || ViewByContainedText();
}

// The View of a name or names of a list means them in this show too; where
// one is not there the View goes back to All, as an open leaves it.
void FindViewAgain() {
    if (gIT < 1 || gIT > 19 || !IsListCategory(ViewCategory(gIT)) || ChosenText.empty()) return;
    const int16_t field = ViewCategory(gIT);
    if (ChosenIsGroup == -1 ? FindGroupAgain(field) : FindNameAgain(field)) return;
    PreviousView = gIT;
    gIT = ViewAll;
    Display::RefindAndSort();
    Pops::DrawViewMenu157(int16_t(ViewAll - 1));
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
    if (ended != 0) trap(3, [] { InForce(0); });
    trap(4, [] { FindViewAgain(); });
    if (ended != 0) trap(5, [&] { TellLimitEnded(ended); });
}

void PutLimitInForce(int16_t n) {
    ErrorTrap trap("PutLimitInForce", "Display");
    bool found = true;
    trap(1, [&] { found = QW1::FindLimitAgain(n); });
    trap(2, [&] { InForce(found ? n : int16_t(0)); });
    if (!found) trap(3, [&] { TellLimitEnded(n); });
}

}  // namespace Display
