// draw/high_low_nums.h: the highest and lowest numbers each control system's
// items use, per numeric category.
#pragma once
#include <cstdint>

#include "platform/checked_array.h"

// Control system 0..5 by category 1..10.
extern pf::Arr2<int16_t, 0, 5, 1, 10> HighNums;
extern pf::Arr2<int16_t, 0, 5, 1, 10> LowNums;

void ResetHighLowNums();
