// model/QW2_phrases.cpp: the full-list message and the slot-to-position map.
#include "core/ErrorTrap.h"
#include "model/QW2_text.h"
#include "model/phrase_lists.h"
#include "model/tables.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/msgbox.h"

namespace QW2 {

void NamesFull(int16_t list) {
    ErrorTrap trap("NamesFull", "QW2");
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox("Sorry!\r\nNo more room for " + TrimAll(CategoryNames(list + 11, LongName)),
                   pf::vbOKOnly + pf::vbCritical);
    });
}

void HardToSorted(int16_t list) {
    ErrorTrap trap("HardToSorted", "QW2");
    if (list < 0 || list >= PhraseListCount) return;
    // Downward, so a slot listed twice keeps its lowest position.
    trap(1, [&] {
        for (int p = gEX(list); p >= 1; --p) {
            const int16_t slot = CategoryOrderPointers(p, list);
            if (slot >= 1 && slot <= gHX(list)) CategoryReversePointers(slot, list) = int16_t(p);
        }
    });
}

}  // namespace QW2
