// worksheet/editing/free_space.cpp: the Free Space window's figures.
#include "worksheet/editing/free_space.h"

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_tables.h"
#include "worksheet/editing/FreeSpaceWnd.h"

namespace Display3 {

void UpdateFreeSpace() {
    ErrorTrap trap("UpdateFreeSpace", "Display3");
    FreeSpaceWnd& w = TheFreeSpaceWnd();
    trap(1, [&] { w.FreeUnitsN.SetCaption(QW2::TrimAll(pf::Str(MaxItems - gTN))); });
    trap(2, [&] {
        for (int list = 0; list < PhraseListCount; ++list) {
            // Str's leading blank for a figure of 0 or more: the labels are right-aligned.
            w.FreeQty[list].SetCaption(pf::Str(MaxPhrases - gEX(list)));
            w.FreeTxt[list].SetCaption(QW2::TrimAll(CategoryNames(FirstListCategory + list, LongName)));
        }
    });
    trap(3, [&] { w.TotalUnitsN.SetCaption(QW2::TrimAll(pf::Str(gTN))); });
}

}  // namespace Display3
