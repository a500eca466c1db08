// model/item_ids.cpp: item IDs. No trap of their own: a base past its bound
// overflows the ID, and that reaches the caller's trap.
#include "model/item_ids.h"

#include <algorithm>
#include <vector>

#include "core/read_notices.h"
#include "model/doc_slots.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "state/show_tables.h"

namespace qw {

namespace {

// Whether a slot other than the item's holds the ID.
bool IdTaken(int32_t id, int item) {
    const int32_t* ids = ItemIds.data();
    for (int slot = 0; slot <= MaxItems; ++slot)
        if (ids[slot] == id && slot != item) return true;
    return false;
}

}  // namespace

void AssignItemID(int item) {
    if (ItemIds(item) != 0) return;
    // The counter never passes what the show reader takes, so a saved show
    // opens again however many items came and went: past it the count starts
    // again, passing over the IDs the table holds. The table has fewer slots
    // than the counter has values, so a free one comes.
    int32_t counter = ItemIdCounter;
    int32_t id = 0;
    do {
        counter = counter >= LargestItemIdCounter ? 1 : counter + 1;
        id = pf::ToInt32(int64_t(ItemIdBase) + counter);
    } while (IdTaken(id, item));
    ItemIdCounter = counter;
    ItemIds(item) = id;
    QW2::MarkShowChanged();
}

void AssignFreshItemID(int item) {
    ItemIds(item) = 0;
    ExternalIds(item) = BlankExternalId();
    AssignItemID(item);
}

void RepairItemIDs() {
    if (gTN <= 0) return;
    if (gTN == 1) {
        AssignItemID(0);
        return;
    }
    int16_t broken = 0;
    const int count = gTN;
    if (count > MaxItems + 1) pf::Raise(pf::ErrSubscript);
    const int32_t* ids = ItemIds.data();  // every pair of up to 5000 items: keep the loop lean
    // Most shows have no duplicate: find that out in n log n before the
    // pairwise walk, which decides which copy keeps its ID.
    std::vector<int32_t> sorted(ids, ids + count);
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) return;
    for (int i = 0; i <= count - 2; ++i) {
        for (int j = i + 1; j <= count - 1; ++j) {
            if (ids[i] != ids[j]) continue;
            broken = pf::ToInt16(broken + 1);
            ItemIds(j) = 0;
            AssignItemID(j);
        }
    }
    if (broken == 0) return;
    QW2::MarkShowRepaired();
    Misc::ReadNotice({pf::Str(broken) + " Qwendolrake ID's were broken and have been fixed", pf::Here()},
                     pf::vbOKOnly + pf::vbExclamation);
}

}  // namespace qw
