// worksheet/editing/clear_delete.cpp: Clear and the delete question.
#include "worksheet/editing/clear_delete.h"

#include <string>

#include "core/error_trap.h"
#include "model/doc_slots.h"
#include "model/selection.h"
#include "model/undo.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/clipboard_copy.h"

namespace ClipStuff {

// Finds each row's item through RowList and zeroes its cells in place; the row list and the
// selection stay as they are, so the caller can go on using both. The column sequence keeps its
// length in element 0 and its columns from element 1.
void ClearSelected(int16_t undoKind) {
    ErrorTrap trap("ClearSelected", "ClipStuff");
    trap(1, [&] {
        // Kind 0 counts as already taken, for callers such as Cut that save their own copy first.
        // Otherwise the copy waits for a selected cell, so an empty selection saves none.
        bool undoTaken = undoKind == 0;
        for (int16_t row = 0; row <= gNF; ++row) {
            if (gSel(row) == 0) continue;
            for (int k = 1; k <= WorkColumns(gDIO, 0); ++k) {
                const int16_t c = WorkColumns(gDIO, k);
                if (QW2::FNTestTheBit(row, c) == 0) continue;
                if (!undoTaken) {
                    Undo::UndoSave(undoKind);
                    undoTaken = true;
                }
                ItemTable(RowList(1, row), c) = 0;
                QW2::MarkAllChanged();
            }
        }
    });
}

int16_t FNDeleteQuestion() {
    ErrorTrap trap("FNDeleteQuestion", "ClipStuff");
    int16_t answer = pf::vbNo;
    trap(1, [&] {
        // Partly selected rows are not counted: three whole rows and two with a few cells give 3.
        int count = 0;
        for (int row = 0; row <= gNF; ++row)
            if (gSel(row) == WholeRowMask) ++count;
        // Leaves with the answer still No, without a box.
        if (count == 0) return;
        pf::SetScreenMousePointer(pf::vbDefault);
        const std::string removed = pf::Str(count) + (count > 1 ? " items" : " item") + " will be removed";
        answer = int16_t(pf::MsgBox(
            {MessageLines({"CAUTION!", removed, "permanently.  Are you sure you", "want to do this?"}), pf::Here()},
            pf::vbYesNo + pf::vbQuestion + pf::vbDefaultButton2));
    });
    return answer;
}

}  // namespace ClipStuff
