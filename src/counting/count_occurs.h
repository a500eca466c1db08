// counting/count_occurs.h: how often a name stands in a Color or Template text
// that names several, separated by the show's separator word, and the gel
// sheet count's splitting of a Color text into single colors.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Count {

// The number of fields of listText, split at the delimiter character and
// trimmed, that equal name exactly (letter case counts). A final delimiter
// gives one more, empty, field; delimiter 0 makes the whole text, untrimmed,
// the one field; an empty text has none. Works through ParseLine.
int16_t FNCountOccurs(std::string_view name, std::string_view listText, int16_t delimiter);

}  // namespace Count

namespace Count2 {

// The next single color from the front of ParseLine: the text before the
// earliest character of gCSStr or gACSStr, trimmed; ParseLine keeps what
// follows that character (nothing after a final separator, so no empty part
// follows it). With both words empty the whole text is the part.
std::string FNParseSheetColorStr();
// The number of parts of text, split by FNParseSheetColorStr, that equal
// name exactly. Works through ParseLine.
int16_t FNSheetCountOccurs(std::string_view name, std::string_view text);

}  // namespace Count2
