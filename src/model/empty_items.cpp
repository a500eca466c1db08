// model/empty_items.cpp: dropping emptied items and a comparison's added items.
#include "model/empty_items.h"

#include "core/error_trap.h"
#include "model/item_sort.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

constexpr int16_t CompactionSort = 30;

bool ItemIsEmpty(int item) {
    for (int field = LastStoredCategory; field >= 0; --field)
        if (ItemTable(item, field) != 0) return false;
    return true;
}

}  // namespace

namespace ClipStuff {

void FindTN() {
    ErrorTrap trap("FindTN", "ClipStuff");
    trap(1, [] {
        int item = gTN - 1;
        while (item >= 0 && ItemIsEmpty(item)) --item;
        gTN = static_cast<int16_t>(item + 1);
    });
}

}  // namespace ClipStuff

namespace MainCode {

void CompareRestore() {
    ErrorTrap trap("CompareRestore", "MainCode");
    trap(1, [] {
        for (int item = 0; item < gTN; ++item) {
            if (ScratchLongs(item) != CompareDeleted) continue;
            for (int field = 0; field <= LastStoredCategory; ++field) ItemTable(item, field) = 0;
            // The other show's identities must not stay behind in the freed
            // slot: the next item made there would take them.
            ItemIds(item) = 0;
            ExternalIds(item) = BlankExternalId();
        }
    });
    trap(2, [] { QW1::SortF(CompactionSort, 1, QW1::MoveRowList1 | QW1::MoveSelection, gTN); });
    trap(3, [] { ClipStuff::FindTN(); });
    trap(4, [] {
        ComparePaperwork = 0;
        gProgressType = 0;
    });
}

}  // namespace MainCode
