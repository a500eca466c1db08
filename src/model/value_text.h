// model/value_text.h: stored field value -> text, by each category's
// interpretation code; the codec every cell, file, printout and report uses.
#pragma once
#include <cstdint>
#include <string>

namespace QW1 {

// Text of a stored value of field 0-20 by its interpretation code; "" for
// another field. Dimmers by universe use the universes of gSysNow.
std::string FNMakeBareStringStr(int16_t value, int field);
// Text of one cell: item 0-5000 (negative gives ""), any category 0-39,
// including the computed and combined ones.
std::string FNMakeStringStr(int item, int category);

}  // namespace QW1
