// phrases/maint_keys.h: List Maintenance's keys, seen before its controls:
// the function-key playback, and the arrow keys that move the current entry
// and switch its edited column.
#pragma once

namespace Lists {

// A key of the window; keyCode becomes 0 when the key is spent here.
void MaintKeyDown(int& keyCode);

}  // namespace Lists
