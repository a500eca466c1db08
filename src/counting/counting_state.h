// counting/counting_state.h: what the Counting window was asked to count, and how.
#pragma once
#include <cstdint>

// The counted category: 13 Instrument Type, 14 Color, 15 Template, 17-20 Text 1-4.
extern int16_t gCountCat;
// 1 count, 2 broken down by hanging position, 3 the third method.
extern int16_t gCountHow;

void ResetCountingState();
