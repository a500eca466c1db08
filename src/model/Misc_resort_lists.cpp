// model/Misc_resort_lists.cpp: deferred action 50. No trap of its own: an
// error reaches the caller's.
#include "model/phrase_lists.h"

namespace Misc {

void ResortChangedLists() {
    for (int16_t list = 0; list < PhraseListCount; ++list)
        if (ListNeedsSort(list) == -1) QW1::Asortex(list, 1);
}

}  // namespace Misc
