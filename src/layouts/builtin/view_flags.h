// layouts/builtin/view_flags.h: the factory worksheet columns of each sort order and the factory
// preference words.
#pragma once

namespace DefaultsMore4 {

// Stores every cell of WorkColShown, PrefWords and PrefsList.
void SetDefaultViewFlags();

}  // namespace DefaultsMore4
