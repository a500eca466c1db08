// worksheet/pop_special.h: taking the oldest deferred action off the queue.
#pragma once
#include <cstdint>

namespace Display3 {

// The oldest waiting code of SpecialQueue, removed from it; 0 when empty.
int16_t FNPopSpecial();

}  // namespace Display3
