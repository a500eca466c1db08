// worksheet/editing/item_copies.h: what Balance and Clone share when they
// append copies of listed items, and the rows of a library's new units.
#pragma once
#include <cstdint>

namespace Adding {

// False after "Sorry!" / "No more items can be added" / the limit, when the
// show holds as many items as it can.
bool RoomForAnotherItem();
// A new item at the end, with a fresh ID and no External ID; the show marked
// changed. Its fields are the caller's to write.
int AppendItem();
// A new item's worksheet row at the bottom, fully selected; with scrollTo,
// the next full redraw brings it to the top.
void ListAppendedItem(int item, bool scrollTo);
// The slot of the Purpose (slot of list 0) flipped stage side for stage side;
// the Purpose given when the list has no room for the flipped name.
int16_t FlippedPurpose(int16_t purpose);

}  // namespace Adding
