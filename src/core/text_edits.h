// core/text_edits.h: the program's two trims and small text chores.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace QW2 {

// The text without characters of code 32 or less at either end.
std::string TrimAll(std::string_view text);
// TrimAll's text as a view into the given one.
std::string_view TrimAllView(std::string_view text);
// Like TrimAll, but the keep character is not removed from either end; with
// keep 0 only blanks are removed.
std::string TrimKeep(std::string_view text, int16_t keep);
// The text followed by ", ", or "" for "": builds a list one entry at a time.
std::string CommaPrefix(std::string_view text);
// Doubles the first "&" so that a caption shows it as a plain character.
void DoubleAmpersands(std::string& text);
// The text written over the start of width fill characters: always width
// long, the text's end cut off when it is longer.
std::string FieldStr(std::string_view text, int width, char fill);

}  // namespace QW2
