// counting/count_occurs.h: how often a name stands in a Color or Template text
// that names several, separated by the show's separator word.
#pragma once
#include <cstdint>
#include <string_view>

namespace Count {

// The number of fields of listText, split at the delimiter character and
// trimmed, that equal name exactly (letter case counts). A final delimiter
// gives one more, empty, field; delimiter 0 makes the whole text, untrimmed,
// the one field; an empty text has none. Works through ParseLine.
int16_t FNCountOccurs(std::string_view name, std::string_view listText, int16_t delimiter);

}  // namespace Count
