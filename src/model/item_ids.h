// model/item_ids.h: giving items their permanent IDs and repairing duplicates.
#pragma once
#include <cstdint>

namespace qw {

// Gives the item the next ID when it has none, and marks the show changed.
void AssignItemID(int item);
// Makes the IDs of items 0 to gTN - 1 distinct; tells how many it changed.
void RepairItemIDs();

}  // namespace qw
