// model/verify_lists.cpp: checking and repairing the phrase lists
// after a show has been read.
#include "model/verify_lists.h"

#include "core/error_trap.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"

namespace {

// Rebuilds the display order from the phrases in slot order.
void RebuildOrder(int list) {
    int16_t position = 0;
    for (int slot = 0; slot <= gHX(list); ++slot) {
        if (PhraseIsFree(slot, list)) continue;
        ++position;
        CategoryOrderPointers(position, list) = int16_t(slot);
    }
    gEX(list) = position;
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

void VerifyLists() {
    ErrorTrap trap("VerifyLists", "MainCode");
    bool repaired = false;
    for (int16_t list = 0; list < PhraseListCount; ++list) {
        bool consistent = true;
        trap(1, [&] {
            int inSlots = 0, inOrder = 0;
            for (int slot = 0; slot <= gHX(list); ++slot)
                if (!PhraseIsFree(slot, list)) ++inSlots;
            for (int p = 1; p <= gEX(list); ++p)
                if (!PhraseIsFree(CategoryOrderPointers(p, list), list)) ++inOrder;
            consistent = inSlots == inOrder;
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
        if (!repaired) return;
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox(
            "One or more of the text lists was\r\ncorrupted. The list has been fixed,\r\n"
            "but you should use List Maintenance\r\nto check the order of all the lists.",
            pf::vbOKOnly + pf::vbExclamation);
    });
}

}  // namespace MainCode
