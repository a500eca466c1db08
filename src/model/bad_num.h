// model/bad_num.h: the warning for text that is no valid entry.
#pragma once
#include <string_view>

namespace QW2 {

// "Sorry!" / the text in quotes / "is not a valid entry for <category>";
// OK and Cancel while an import runs. Not shown while entry warnings are off,
// nor after the first in a command reading many values (model/bulk_run.h).
void BadNum(int category, std::string_view text);

}  // namespace QW2
