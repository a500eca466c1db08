// model/clear_show.h: returning every show table to the empty show.
#pragma once

namespace QW1 {

// File > New and the show readers: empties the show's tables; vocabulary,
// preferences, settings, item ID counter and document slots stay.
void ClearSys();

}  // namespace QW1
