// draw/major_category.h: the category of a paperwork kind's major column.
#pragma once
#include <cstdint>

namespace QW2 {

// Sets gMajorTyp to the major category of the paperwork kind: the Cheat
// Sheet's is the first item of its column sequence; the Worksheet, the
// Report and any other value have none (-1).
void SetOnlyMajor(int16_t kind);
// The major category of a kind 0 to 23 as its table gives it, the Cheat
// Sheet's included (-1); -1 for any other value.
int16_t KindMajorCategory(int kind);

}  // namespace QW2
