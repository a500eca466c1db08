// draw/major_category.h: the category of a paperwork kind's major column.
#pragma once
#include <cstdint>

namespace QW2 {

// Sets gMajorTyp to the major category of the paperwork kind: the Cheat
// Sheet's is the first item of its column sequence; the Worksheet, the
// Report and any other value have none (-1).
void SetOnlyMajor(int16_t kind);

}  // namespace QW2
