// model/verify_lists.cpp: checking and repairing the phrase lists
// after a show has been read.
#include "model/verify_lists.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/doc_slots.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/show_tables.h"

namespace {

// Which slots 0..gHX of the list hold a name.
std::vector<bool> NamedSlots(int list) {
    std::vector<bool> named(std::size_t(std::max<int>(gHX(list), 0)) + 1);
    for (int slot = 0; slot <= gHX(list); ++slot) named[std::size_t(slot)] = !PhraseIsFree(slot, list);
    return named;
}

// Gives no name to each item whose slot in the list is none of 1..gHX
// holding a name: it showed none, and a name stored there later would land
// on it. True when an item was changed; the show is then marked changed.
bool ForgetSlotsWithoutNames(int list, const std::vector<bool>& named) {
    const int field = FirstListCategory + list;
    bool changed = false;
    for (int item = 0; item < gTN; ++item) {
        const int slot = ItemTable(item, field);
        if (slot == 0 || (slot >= 1 && slot <= gHX(list) && named[std::size_t(slot)])) continue;
        ItemTable(item, field) = 0;
        changed = true;
    }
    if (changed) QW2::MarkShowChanged();
    return changed;
}

// Whether position 0 stands for slot 0, which holds no name, and positions
// 1..gEX name each slot of 1..gHX that holds a name once, and nothing else.
bool OrderNamesEachNameOnce(int list, const std::vector<bool>& named) {
    if (named[0] || CategoryOrderPointers(0, list) != 0) return false;
    if (gEX(list) != std::count(named.begin(), named.end(), true)) return false;
    std::vector<bool> shown(named.size());
    for (int position = 1; position <= gEX(list); ++position) {
        const int slot = CategoryOrderPointers(position, list);
        if (slot < 1 || slot > gHX(list) || !named[std::size_t(slot)] || shown[std::size_t(slot)]) return false;
        shown[std::size_t(slot)] = true;
    }
    return true;
}

// Rebuilds the display order from the names in slot order; a name in slot 0,
// which no item can hold, is dropped.
void RebuildOrder(int list) {
    SetPhrase(0, list, "");
    CategoryOrderPointers(0, list) = 0;
    int16_t position = 0;
    for (int slot = 1; slot <= gHX(list); ++slot) {
        if (PhraseIsFree(slot, list)) continue;
        ++position;
        CategoryOrderPointers(position, list) = int16_t(slot);
    }
    gEX(list) = position;
}

// Whether a name stands in the slot, 1 to MaxPhrases, once the lists are repaired.
bool HoldsName(int slot, int list) { return slot <= gHX(list) && !PhraseIsFree(slot, list); }

// Empties what a slot holding no name keeps for the next name stored there.
// True when a note or a type's detail went, which only a damaged file leaves;
// a position's lock flag goes without a word, since removing a name left it
// in older files. A type's kind stays: a name added into the slot later
// starts with it, as after List Maintenance's Remove.
bool ForgetWhatNamelessSlotsKeep() {
    bool forgot = false;
    auto forgetNote = [&](std::string& note) {
        if (QW2::TrimAllView(note).empty()) return;
        SetPhraseNote(note, {});
        forgot = true;
    };
    for (int slot = 1; slot <= MaxPhrases; ++slot) {
        if (!HoldsName(slot, PositionList)) {
            forgetNote(PositionNotes(slot));
            PositionLockFlags(slot) = 0;
        }
        if (!HoldsName(slot, CircuitNameList)) forgetNote(CircuitNotes(slot));
        if (HoldsName(slot, InstrumentTypeList)) continue;
        for (int row = TypeStock; row < TypeKind; ++row) {
            if (TypeDetails(slot, row) == 0) continue;
            TypeDetails(slot, row) = 0;
            forgot = true;
        }
    }
    if (forgot) QW2::MarkShowChanged();
    return forgot;
}

}  // namespace

bool OrderIsSound(int list) {
    if (!PhraseIsFree(0, list)) return false;
    for (int position = 1; position <= gEX(list); ++position) {
        const int slot = CategoryOrderPointers(position, list);
        if (slot < 1 || slot > gHX(list) || CategoryReversePointers(slot, list) != position) return false;
    }
    return true;
}

bool SlotIsNamed(int slot, int list) {
    if (slot == 0) return true;
    if (slot < 1 || slot > gHX(list)) return false;
    const int position = CategoryReversePointers(slot, list);
    return position >= 1 && position <= gEX(list) && CategoryOrderPointers(position, list) == slot;
}

namespace MainCode {

bool RepairLists() {
    ErrorTrap trap("VerifyLists", "MainCode");
    bool repaired = false;
    for (int16_t list = 0; list < PhraseListCount; ++list) {
        bool consistent = true;
        trap(1, [&] {
            const std::vector<bool> named = NamedSlots(list);
            if (ForgetSlotsWithoutNames(list, named)) repaired = true;
            consistent = OrderNamesEachNameOnce(list, named);
        });
        if (consistent) {
            trap(2, [&] { QW2::HardToSorted(list); });
            continue;
        }
        trap(3, [&] {
            RebuildOrder(list);
            QW2::HardToSorted(list);
            repaired = true;
            qw::Unused(list, -1);
            QW1::Asortex(list, 0);
        });
    }
    trap(4, [&] {
        if (ForgetWhatNamelessSlotsKeep()) repaired = true;
    });
    return repaired;
}

void ListsRepairedNote() {
    ErrorTrap trap("VerifyLists", "MainCode");
    trap(5, [] {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox(
            "One or more of the text lists was\r\ncorrupted. The list has been fixed,\r\n"
            "but you should use List Maintenance\r\nto check the order of all the lists.",
            pf::vbOKOnly + pf::vbExclamation);
    });
}

void VerifyLists() {
    if (!RepairLists()) return;
    QW2::MarkShowRepaired();
    ListsRepairedNote();
}

}  // namespace MainCode
