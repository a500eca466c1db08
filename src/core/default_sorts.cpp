// core/default_sorts.cpp: restoring a sort order's factory keys.
#include "core/default_sorts.h"

#include "platform/windows/sound.h"
#include "state/prefs_state.h"
#include "state/show_state.h"

namespace Misc {

void RestoreDefaultSorts(int16_t definition) {
    if (definition < 0 || definition >= WorksheetSortOrders) {
        pf::Beep();
        return;
    }
    const int16_t* keys = FactorySortKeys[definition];
    for (int k = 0; k <= keys[0]; ++k) RowList(0, k) = keys[k];
}

}  // namespace Misc
