// prefs/number_formats.h: Number 1 to 4 as whole numbers, tenths or
// hundredths, and the rescaling of every item's value when a format changes.
#pragma once
#include <cstdint>
#include <vector>

namespace Preferences {

// Interpretation codes of the three formats.
constexpr int16_t FormatWhole = 5;
constexpr int16_t FormatTenths = 6;
constexpr int16_t FormatHundredths = 7;

// The click of option (0 whole, 1 tenths, 2 hundredths) in the frame of Number
// n (1 to 4): switches the format when the user lets it.
void ShowNumBtns(int16_t number, int16_t option);
// -1 when the category may take the format: it has it already, no value
// would change, or the user said Yes to the question.
int16_t FNShowNumsOK(int16_t newCode, int16_t category);
// -1 when at least one item's value would change under the new format.
int16_t FNShowNumsCheck(int16_t newCode, int16_t category);
// Rescales every item's value of the category, and the value of each limit
// and worksheet flag on it, and gives it the format: every road that changes
// a number format passes here.
void ShowNumsSwitch(int16_t newCode, int16_t category);
// Number 1 to 4 take the formats of codes (interpretation codes by category
// 0 to 21, as a preferences file gives them) through the switch above, so the
// items, limits and flags keep what they show; a column whose values would
// change keeps its format unless the user says Yes. A show without items
// keeps its changed marks: none of its values moved.
void TakeNumberFormats(const std::vector<int16_t>& codes);
// -1 when a / b has a fractional part, in single precision.
int16_t FNFRAC(float a, float b);

}  // namespace Preferences
