// model/phrase_pruning.cpp: cleaning typed text, and removing the phrases no item uses.
#include "model/phrase_pruning.h"

#include <vector>

#include "core/error_trap.h"
#include "model/doc_slots.h"
#include "model/phrase_lists.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace qw {

// Blanks control characters in typed text and removes from a phrase list the names no item points
// at. Unused first marks the slots the items refer to, then walks the display order and hands the
// positions neither marked nor spared to RemovePhraseAt, which empties the slot and closes the
// gap. RemovePhraseAt does not touch the reverse pointers, so a caller has to run HardToSorted
// afterwards, as Unused does once at the end.
std::string CleanControlChars(std::string_view text) {
    std::string clean(text);
    for (char& c : clean) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code > 254) c = ' ';
    }
    return clean;
}

void RemovePhraseAt(int16_t list, int position, bool keepKind) {
    const int16_t slot = CategoryOrderPointers(position, list);
    SetPhrase(slot, list, {});
    if (list == PositionList) {
        SetPhraseNote(PositionNotes(slot), {});
        // The next phrase put in this slot must not inherit a fixed unit order.
        PositionLockFlags(slot) = 0;
    }
    if (list == CircuitNameList) SetPhraseNote(CircuitNotes(slot), {});
    QW2::MarkShowChanged();
    if (slot == gHX(list)) gHX(list) = int16_t(gHX(list) - 1);
    if (list == InstrumentTypeList)
        for (int row = 0; row < (keepKind ? TypeKind : TypeKind + 1); ++row) TypeDetails(slot, row) = 0;
    const int last = gEX(list);
    // Order 5, 2, 9 with position 1 becomes 2, 9, 0, and gEX goes from 3 to 2.
    for (int p = position; p < last; ++p) CategoryOrderPointers(p, list) = CategoryOrderPointers(p + 1, list);
    CategoryOrderPointers(last, list) = 0;
    gEX(list) = int16_t(last - 1);
}

void Unused(int16_t list, int16_t mode) {
    ErrorTrap trap("Unused", "QW");
    bool empty = false;
    trap(1, [&] { empty = gEX(list) <= 0; });
    if (empty) {
        pf::SetScreenMousePointer(pf::vbDefault);
        return;
    }
    trap(2, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        UndoKind = 0;
    });
    trap(3, [&] {
        const int field = list + 11;
        std::vector<bool> used(MaxPhrases + 1, false);
        for (int item = 0; item < gTN; ++item) {
            const int16_t slot = ItemTable(item, field);
            // A slot below 0 names no phrase and would index outside the vector.
            if (slot >= 0 && slot <= MaxPhrases) used[std::size_t(slot)] = true;
        }
        int p = 1;
        while (p <= gEX(list)) {
            const int16_t slot = CategoryOrderPointers(p, list);
            const bool spared = mode == -1 && list == InstrumentTypeList && TypeDetails(slot, TypeStock) > 0;
            if (spared || used.at(std::size_t(slot))) {
                ++p;
                continue;
            }
            // p stays where it is: the next phrase has just moved into this position, and stepping
            // on would skip it. The loop still ends, because gEX has dropped by one.
            RemovePhraseAt(list, p, false);
        }
    });
    trap(5, [&] {
        QW2::HardToSorted(list);
        DataChanged = -1;
        pf::SetScreenMousePointer(pf::vbDefault);
    });
}

}  // namespace qw
