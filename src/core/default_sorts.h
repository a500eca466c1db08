// core/default_sorts.h: the factory key list of a sort order, for the Sorting
// window's "Restore Default".
#pragma once
#include <cstdint>

namespace Misc {

// Puts the factory keys of sort order 0..19 into the Sorting window's chosen
// list (RowList list 0: element 0 the count, then the keys); entries past the
// count and SortOrders stay as they are. Any other number only beeps.
void RestoreDefaultSorts(int16_t definition);

}  // namespace Misc
