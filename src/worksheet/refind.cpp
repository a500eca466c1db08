// worksheet/refind.cpp: finding and sorting the worksheet's rows again.
#include "worksheet/refind.h"

#include "core/error_trap.h"
#include "model/item_sort.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/row_list.h"

namespace Display {

void RefindAndSort() {
    ErrorTrap trap("RefindAndSort", "Display");
    trap(1, [] {
        FullRedraw = -1;
        Chosen();
    });
    // Must follow Chosen, which sets the value and range that Findem compares with, and precede
    // the sort, which is passed gNF + 1, 0 when nothing was found.
    trap(2, [] { Findem(); });
    trap(3, [] {
        QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, int16_t(gNF + 1));
        SortOrderBroken = 0;
    });
}

}  // namespace Display
