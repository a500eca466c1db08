// model/QW2_special_queue.h: the queue of deferred action codes that the idle
// run carries out one at a time.
#pragma once
#include <cstdint>

#include "platform/checked_array.h"

// Element 0 the number of waiting codes (0 to 10); 1..count the codes, oldest first.
extern pf::Arr<int16_t, 0, 10> SpecialQueue;

void ResetSpecialQueue();

namespace QW2 {

// Appends the code unless the queue is full or the code is already waiting.
void PushSpecial(int16_t code);

}  // namespace QW2
