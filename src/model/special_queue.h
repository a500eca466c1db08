// model/special_queue.h: the queue of deferred action codes that the idle
// run carries out one at a time.
#pragma once
#include <cstdint>

namespace QW2 {

// Appends the code unless the queue is full or the code is already waiting.
void PushSpecial(int16_t code);

}  // namespace QW2
