// draw/high_low_nums.cpp: highest and lowest numbers per system and category.
#include "draw/high_low_nums.h"

pf::Arr2<int16_t, 0, 5, 1, 10> HighNums;
pf::Arr2<int16_t, 0, 5, 1, 10> LowNums;

void ResetHighLowNums() {
    HighNums.Fill(0);
    LowNums.Fill(0);
}
