// model/QW1_range_kinds.cpp: the version-2 range kinds' default. No trap of
// its own: an error reaches the caller's.
#include "model/dimmer_storage.h"

namespace QW1 {

void EnsureRangeKinds() {
    if (RangeKindsV2.empty()) RangeKindsV2.assign(60, 'D');
}

}  // namespace QW1
