// model/item_ids.h: giving items their permanent IDs and repairing duplicates.
#pragma once
#include <cstdint>

namespace qw {

// Gives the item the next ID when it has none, and marks the show changed.
void AssignItemID(int item);
// A new item in a slot that an earlier delete may have left with another
// item's identity: the next ID and no External ID.
void AssignFreshItemID(int item);
// Makes the IDs of items 0 to gTN - 1 distinct; tells how many it changed.
void RepairItemIDs();

}  // namespace qw
