// worksheet/row_list.cpp: the worksheet's rows for the View and the limit.
#include "worksheet/row_list.h"

#include <string>

#include "core/error_trap.h"
#include "model/phrase_lists.h"
#include "model/print_limits.h"
#include "model/text_to_num.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "worksheet/color_flags.h"
#include "worksheet/view_group.h"

namespace {

// PassesView compares these Views by stored number; Findem sends the others from 1 to 19 to
// FindGroup or FindText.
bool IsNumberView(int16_t view) { return view == 1 || view == 2 || view == 8 || (view >= 10 && view <= 15); }
bool IsMarkView(int16_t view) { return view == ViewMarked || view == ViewNotMarked; }
// Views whose single value stands for a whole ten: a number with every letter,
// or ten plain numbers.
bool WidensWholeTen(int16_t view) { return view == 1 || view == 2 || view == 8 || (view >= 12 && view <= 15); }

// Each pass clears the lowest set bit, so the loop runs once per bit: 10 becomes 8, then 0, which
// counts 2.
int CountBits(int mask) {
    int n = 0;
    for (; mask; mask &= mask - 1) ++n;
    return n;
}

bool PassesView(int16_t item) {
    // gWhere is 0 for the Views from ViewMarked to ViewAll, so this read has a column even where
    // the value goes unused.
    const int16_t value = ItemTable(item, gWhere);
    if (IsNumberView(gIT))
        return ChosenIsRange == -1 ? gChosenHIX <= value && value <= gChosenHIX2 : value == gChosenHIX;
    const int marks = ItemTable(item, MarkCategory) & AllMarkBits;
    const int chosen = gChosenHIX & AllMarkBits;
    switch (gIT) {
        // The item needs all chosen marks and may have more: chosen 5 accepts marks 7 but not 4.
        // With none chosen, one mark of any kind is enough.
        case ViewMarked: return chosen == 0 ? marks != 0 : CountBits(marks & chosen) == CountBits(chosen);
        // One shared mark drops the item; with none chosen, only items without marks pass.
        case ViewNotMarked: return chosen == 0 ? marks == 0 : (marks & chosen) == 0;
        case ViewFlagged:
            return FlaggedViewCondition >= 1 && FlaggedViewCondition <= 6 &&
                   Display::FNColorFlag(item, FlaggedViewCondition) != 0;
        case ViewAll: return true;
        default: return false;
    }
}

// gNF is the index of the last row, -1 for an empty list, so it goes up before the store.
void Append(int16_t item) {
    ++gNF;
    RowList(1, gNF) = item;
}

// The items holding any of the names chosen in the View's list, each once.
void FindGroup() {
    const int list = gWhere - FirstListCategory;
    if (gEX(list) == 0 || list != ViewGroupList) return;
    for (int16_t i = 0; i < gTN; ++i) {
        const int16_t slot = ItemTable(i, gWhere);
        // The slot's range is tested before it indexes ViewGroupSlots.
        if (slot >= 0 && slot <= MaxPhrases + 1 && ViewGroupSlots(slot) && QW1::FNLimitOK(i)) Append(i);
    }
}

void FindContaining() {
    const int list = gWhere - FirstListCategory;
    for (int16_t i = 0; i < gTN; ++i) {
        const int16_t slot = ItemTable(i, gWhere);
        if (slot < 0) continue;
        // The match is case-sensitive and may lie anywhere in the phrase: "Red" is found in "Dark
        // Red" but not in "dark red".
        if (PhraseText(slot, list).find(ChosenText) != std::string::npos && QW1::FNLimitOK(i)) Append(i);
    }
}

void FindText() {
    if (gChosenHIX > 0 && gWhere >= 0 && gWhere <= 21)
        for (int16_t i = 0; i < gTN; ++i)
            if (ItemTable(i, gWhere) == gChosenHIX && QW1::FNLimitOK(i)) Append(i);
    // Reached with gNF still -1 also when exact matches exist but the limit kept them all out, so
    // the question can come up then too.
    if (gNF != -1 || ChosenText.empty() || gSC < 0 || gSC >= PhraseListCount || gEX(gSC) == 0 ||
        !IsListCategory(gWhere))
        return;
    // Asked once for each choice: a relist of it keeps the answer.
    if (ContainingView != gIT || ContainingText != ChosenText) {
        pf::SetScreenMousePointer(pf::vbDefault);
        ContainingAnswer = pf::MsgBox(
            "Nothing found under that exact text.\r\n\r\nDo you want to look for items\r\nCONTAINING this text?",
            pf::vbYesNo | pf::vbExclamation);
        ContainingView = gIT;
        ContainingText = ChosenText;
    }
    if (ContainingAnswer == pf::vbYes) FindContaining();
}

}  // namespace

namespace Display {

// A View outside both ranges gives -1, which FindText tests before using it as a column.
int16_t FNCurrentCCat() {
    if (gIT >= 1 && gIT <= 19) return ViewCategory(gIT);
    if (gIT >= ViewMarked && gIT <= ViewAll) return 0;
    return -1;
}

// Keeps the old gWhere for a View out of range, where Chosen and Findem store -1.
void SetgWhereEtc() {
    if (gIT >= 1 && gIT <= ViewAll) gWhere = FNCurrentCCat();
}

void Chosen() {
    ErrorTrap trap("Chosen", "Display");
    trap(1, [] { gWhere = FNCurrentCCat(); });
    trap(2, [] {
        if (IsNumberView(gIT) || IsMarkView(gIT)) {
            // "12-15" splits into "12" and "15"; without a dash the whole text is the first part.
            // "12-" counts as a range whose two bounds are equal.
            const size_t dash = ChosenText.find('-');
            const std::string first = ChosenText.substr(0, dash);
            const std::string second = dash == std::string::npos ? "" : ChosenText.substr(dash + 1);
            ChosenIsRange = dash == std::string::npos ? 0 : -1;
            gChosenHIX = QW1::FNTextToNum(first, gWhere, QW1::LookUpOnly);
            gChosenHIX2 = second.empty() || IsMarkView(gIT) ? gChosenHIX
                                                            : QW1::FNTextToNum(second, gWhere, QW1::LookUpOnly);
        } else {
            gChosenHIX = QW1::FNTextToNum(ChosenText, gWhere, QW1::LookUpOnly);
        }
    });
    trap(3, [] {
        // A typed range stays as given. A single 120 widens to 120 through 129, while 123 does not
        // end in 0 and stays one value.
        if (!WidensWholeTen(gIT) || ChosenIsRange != 0 || gChosenHIX % 10 != 0) return;
        ChosenIsRange = -1;
        // A non-dim is stored negative: N12 is -120 and N12I -129, so its
        // letters lie below it.
        if (gIT == ViewDimmer && gChosenHIX < 0 && gChosenHIX != InvalidValue) {
            // The bounds change places, -129 to -120, because PassesView needs the smaller one in
            // gChosenHIX.
            gChosenHIX2 = gChosenHIX;
            gChosenHIX = int16_t(gChosenHIX - 9);
        } else {
            gChosenHIX2 = int16_t(gChosenHIX + 9);
        }
    });
    trap(4, [] {
        if (gDIO < 0) gDIO = 0;
    });
    trap(5, [] {
        if (gIT != ViewFlagged && gIT != ViewAll) return;
        gWhere = 0;
        ChosenShown.clear();
        ChosenText.clear();
    });
    trap(6, [] {
        if (IsListCategory(gWhere)) {
            const int list = gWhere - FirstListCategory;
            // Two or more chosen names make a group, and ChosenIsGroup then sends Findem to
            // FindGroup; with fewer, the name looked up in step 2 becomes the only choice.
            const int chosen = gEX(list) != 0 ? ViewGroupCount(list) : 0;
            // The View of one name holds that name, so that a step goes on from it.
            if (chosen < 2) ChooseViewGroup(list, {gChosenHIX});
            ChosenIsGroup = chosen >= 2 ? -1 : 0;
            ChosenShown = chosen >= 2 ? "(Group)" : ChosenText;
        } else if (gWhere >= 0 && gWhere <= 10) {
            ChosenShown = ChosenText;
        }
    });
}

void Findem() {
    ErrorTrap trap("Findem", "Display");
    trap(1, [] {
        gNF = -1;
        if (gTN >= 0)
            for (int r = 0; r <= gTN; ++r) RowList(1, r) = RowList(0, r) = 0;
        // The selection is held by row, not by item, so old marks would land on whatever items are
        // listed next.
        gSel.Fill(0);
    });
    trap(2, [] { gWhere = FNCurrentCCat(); });
    // With no items the list stays empty, gNF at -1.
    if (gTN <= 0) return;
    trap(3, [] {
        if (gIT >= 1 && gIT <= 19 && !IsNumberView(gIT)) {
            if (ChosenIsGroup == -1 && IsListCategory(gWhere)) FindGroup();
            else FindText();
            return;
        }
        for (int16_t i = 0; i < gTN; ++i)
            if (PassesView(i) && QW1::FNLimitOK(i)) Append(i);
    });
}

}  // namespace Display
