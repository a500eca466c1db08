// model/doc_slots.h: marking the show and its documents changed, and the
// show's date and time stamp.
#pragma once
#include "state/show_state.h"

#include <cstdint>
#include <string>

namespace QW2 {

// Marks the show and the current document changed; never reports an error.
void MarkShowChanged();
// A repair of what a reader found damaged: the show is marked changed, and
// stays so after the open's end (ShowRepaired).
void MarkShowRepaired();
// Marks every open document of slots 1 to 3 and the show changed.
void MarkAllChanged();
// -1 when any of slots 0 to 3 is marked changed, else 0.
int16_t AnyFileChanged();
// Renews DatedText and TimeText when something changed or they are empty.
void StampDateTime();

}  // namespace QW2
