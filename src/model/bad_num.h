// model/bad_num.h: the warning for text that is no valid entry.
#pragma once
#include <string_view>

namespace QW2 {

// "Sorry!" / the text in quotes / "is not a valid entry for <category>";
// OK and Cancel while an import runs.
void BadNum(int category, std::string_view text);

}  // namespace QW2
