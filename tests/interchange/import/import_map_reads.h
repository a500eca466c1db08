// tests/interchange/import/import_map_reads.h: the Importing window's field
// map and free categories read back as lists, for the map's and the window's
// tests.
#pragma once

#include <vector>

#include "state/import_window_state.h"

namespace import_test {

using Categories = std::vector<int>;

// The categories of fields 1 to ImportFieldCount.
inline Categories Map() {
    Categories map;
    for (int n = 1; n <= ImportFieldCount; ++n) map.push_back(ImportMap(n, MapCategory));
    return map;
}

// The categories no field feeds, in their listed order.
inline Categories Available() {
    Categories list;
    for (int j = 1; j <= ImportAvailable(0); ++j) list.push_back(ImportAvailable(j));
    return list;
}

}  // namespace import_test
