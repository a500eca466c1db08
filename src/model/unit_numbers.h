// model/unit_numbers.h: unit numbers (category 3): the packed unit code, its
// codec registers and the same-unit test.
//
// Unit code = letter x 256 + number + prefix x 16384: number 0-250 in bits 0-7,
// letter 0-26 (A-Z) in bits 8-13, bit 14 set when the letter stands first.
// "12" is 12, "12a" 268, "A12" 16652, "a" 256, "A" 16640.
#pragma once
#include <cstdint>
#include <string>

constexpr int MaxUnitNumber = 250;

namespace QW1 {

// With UnitText set: parses it into the other registers and rewrites UnitText
// cleaned; a number outside 0-250 is reported (QW2::BadNum) and read as 0.
// With UnitText empty: formats UnitCode (built first when it is -1) into
// UnitText; a number 0 is written as one blank.
void Units();
// The unit code of these parts, through Units (UnitText is left written).
int16_t MakeUnitCode(int16_t number, int16_t letter, int16_t prefix);
// Whether two unit numbers name the same unit: byValue non-zero compares two
// unit codes, byValue 0 the Position and Unit# of two items. Prefix units
// match on the letter alone (A1 and A12 are one unit); 0 never matches.
bool FNSameUnits(int16_t a, int16_t b, int16_t byValue);

}  // namespace QW1

namespace QW2 {

// Prefix flag of a unit code: 1 letter first, 0 letter after.
int16_t FNPREFIX(int16_t u);
// Number part of a unit code (bits 0-7 with the sign bit).
int16_t FNNUM(int16_t u);
// Letter part of a unit code, not clamped to 0-26.
int16_t FNLETTER(int16_t u);

}  // namespace QW2
