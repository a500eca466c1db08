// worksheet/view_group.cpp: the View's own choice of several names of its list.
#include "worksheet/view_group.h"

#include <string>

#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"

namespace {

bool IsSlotOf(int slot, int list) { return slot >= 1 && slot <= gHX(list); }

// The names of the chosen slots, in the list's display order.
void NameChosenSlots(int list) {
    ViewGroupNames.clear();
    for (int p = 0; p <= gEX(list); ++p) {
        const int slot = CategoryOrderPointers(p, list);
        if (IsSlotOf(slot, list) && ViewGroupSlots(slot)) ViewGroupNames.push_back(PhraseText(slot, list));
    }
}

}  // namespace

namespace Display {

int ViewList() {
    if (gIT < 1 || gIT > 19) return -1;
    const int16_t category = ViewCategory(gIT);
    return IsListCategory(category) ? category - FirstListCategory : -1;
}

void ChooseViewGroup(int list, const std::vector<int16_t>& slots) {
    ViewGroupSlots.Fill(false);
    ViewGroupList = int16_t(list);
    for (int16_t slot : slots)
        if (IsSlotOf(slot, list)) ViewGroupSlots(slot) = true;
    NameChosenSlots(list);
}

void TakeChooserGroup() {
    const int list = ViewList();
    if (list < 0) return;
    std::vector<int16_t> slots;
    if (gEX(list) != 0)
        for (int p = 0; p <= gEX(list); ++p)
            if (GroupChoice(p) == -1) slots.push_back(CategoryOrderPointers(p, list));
    ChooseViewGroup(list, slots);
}

int ViewGroupCount(int list) { return list == ViewGroupList ? int(ViewGroupNames.size()) : 0; }

int FirstViewGroupPosition(int list) {
    if (list != ViewGroupList) return -1;
    int first = -1;
    for (int slot = 1; slot <= gHX(list); ++slot) {
        if (!ViewGroupSlots(slot)) continue;
        const int p = CategoryReversePointers(slot, list);
        if (first < 0 || p < first) first = p;
    }
    return first;
}

bool FindViewGroupAgain(int list) {
    std::vector<int16_t> slots;
    for (const std::string& name : ViewGroupNames) {
        const int16_t slot = QW1::FNLookedUpNum(name, list + FirstListCategory);
        if (slot <= 0 || slot == InvalidValue) return false;
        slots.push_back(slot);
    }
    ChooseViewGroup(list, slots);
    return true;
}

}  // namespace Display
