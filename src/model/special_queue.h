// model/special_queue.h: the queue of deferred action codes that the idle
// run carries out one at a time.
#pragma once
#include <cstdint>

namespace QW2 {

// Appends the code unless the queue is full or the code is already waiting.
void PushSpecial(int16_t code);
// Whether the code is waiting in the queue.
bool SpecialWaiting(int16_t code);
// Takes the code out of the queue, the codes after it moving up; nothing
// happens when it is not waiting.
void WithdrawSpecial(int16_t code);

}  // namespace QW2
