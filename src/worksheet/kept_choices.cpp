// worksheet/kept_choices.cpp: the limits and flags found again in each show.
#include "worksheet/kept_choices.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/invalidate.h"
#include "model/print_limits.h"
#include "model/text_to_num.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/color_flags.h"
#include "worksheet/popup_fields.h"
#include "worksheet/refind.h"
#include "worksheet/view_group.h"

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

// With the limit ended the worksheet lists every row of its View at once,
// not the limited rows until the next find.
void ListWithoutLimit() {
    if (gWorkMode != 0) return;
    Display::RefindAndSort();
    qw::RefreshWorksheet();
}

// The name's slot in the View's list, or 0 where the list lacks it.
int16_t SlotOf(const std::string& name, int16_t field) {
    const int16_t slot = QW1::FNTextToNum(name, field, QW1::LookUpOnly);
    return slot > 0 && slot != InvalidValue ? slot : int16_t(0);
}

// A View asked for units containing its text names no one name.
bool ViewByContainedText() {
    return ContainingView == gIT && ContainingText == ChosenText && ContainingAnswer == pf::vbYes;
}

// The View of one name takes its slot in this show.
bool FindNameAgain(int16_t field) {
    const int16_t slot = SlotOf(ChosenText, field);
    if (slot != 0) {
        gChosenHIX = slot;
        Display::ChooseViewGroup(field - FirstListCategory, {slot});
    }
    return slot != 0 || ViewByContainedText();
}

// Whether a unit within the limit holds the name, or one of the names, of the
// View of a list.
bool ViewNamesListUnits(int16_t field) {
    const int list = field - FirstListCategory;
    const int16_t slot = ChosenIsGroup == -1 ? int16_t(0) : SlotOf(ChosenText, field);
    for (int16_t i = 0; i < gTN; ++i) {
        const int16_t held = ItemTable(i, field);
        const bool named = ChosenIsGroup == -1
                               ? list == ViewGroupList && held >= 1 && held <= MaxPhrases && ViewGroupSlots(held)
                               : slot != 0 && held == slot;
        if (named && QW1::FNLimitOK(i)) return true;
    }
    return false;
}

void ToAll() {
    PreviousView = gIT;
    gIT = ViewAll;
    Pops::DrawViewMenu157(int16_t(ViewAll - 1));
}

// The View kept with the undo copy, its names found in the show; false when
// it is a View of names of which no unit holds one.
bool TakeViewAtUndoCopy() {
    const KeptView& kept = ViewAtUndoCopy;
    if (kept.view < 1 || kept.view > ViewAll) return false;
    gIT = kept.view;
    gDIO = kept.sort;
    ChosenText = kept.text;
    ChosenIsGroup = kept.group ? int16_t(-1) : int16_t(0);
    ViewGroupNames = kept.groupNames;
    Pops::DrawViewMenu157(int16_t(gIT - 1));
    Pops::DrawSortedByMenu156(gDIO);
    if (gIT > 19 || !IsListCategory(ViewCategory(gIT))) return true;
    const int16_t field = ViewCategory(gIT);
    const bool found = ChosenIsGroup == -1 ? Display::FindViewGroupAgain(field - FirstListCategory)
                                           : FindNameAgain(field);
    return found && ViewNamesListUnits(field);
}

// The View of a name or names of a list means them in this show too; where
// one is not there the View goes back to All, as an open leaves it.
void FindViewAgain() {
    if (gIT < 1 || gIT > 19 || !IsListCategory(ViewCategory(gIT)) || ChosenText.empty()) return;
    const int16_t field = ViewCategory(gIT);
    const int list = field - FirstListCategory;
    if (ChosenIsGroup == -1 ? Display::FindViewGroupAgain(list) : FindNameAgain(field)) return;
    ToAll();
    Display::RefindAndSort();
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
    // The View first: a View on a name the show lacks would ask about units
    // containing it.
    trap(4, [] { FindViewAgain(); });
    if (ended != 0)
        trap(5, [&] {
            ListWithoutLimit();
            TellLimitEnded(ended);
        });
}

void PutLimitInForce(int16_t n) {
    ErrorTrap trap("PutLimitInForce", "Display");
    bool found = true;
    trap(1, [&] { found = QW1::FindLimitAgain(n); });
    trap(2, [&] {
        InForce(found ? n : int16_t(0));
        if (!found) ListWithoutLimit();
    });
    if (!found) trap(3, [&] { TellLimitEnded(n); });
}

void FindViewAfterUndo() {
    ErrorTrap trap("FindViewAfterUndo", "Display");
    trap(1, [] {
        if (gIT < 1 || gIT > 19 || !IsListCategory(ViewCategory(gIT)) || ChosenText.empty()) return;
        const int16_t field = ViewCategory(gIT);
        // A text that is no name stands as its question's answer left it.
        if (ChosenIsGroup != -1 && SlotOf(ChosenText, field) == 0) return;
        if (ViewNamesListUnits(field)) return;
        if (!TakeViewAtUndoCopy()) ToAll();
    });
}

}  // namespace Display
