// model/special_queue.h: the queue of deferred action codes that the idle
// run carries out one at a time.
#pragma once
#include <cstdint>

namespace QW2 {

// Appends the code unless the queue is full or the code is already waiting.
void PushSpecial(int16_t code);
// The same for a code whose action must not be lost: while the queue is full
// it is kept aside, and takes the first place a popped code frees.
void PushSpecialSurely(int16_t code);
// Queues the codes kept aside, oldest first, as far as there is room.
void QueueSpecialsAside();
// Whether the code is waiting in the queue.
bool SpecialWaiting(int16_t code);
// Takes the code out of the queue, the codes after it moving up, and out of
// those kept aside; nothing happens when it is not waiting.
void WithdrawSpecial(int16_t code);

}  // namespace QW2
