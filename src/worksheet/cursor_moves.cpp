// worksheet/cursor_moves.cpp: the arrow keys' moves of the current cell and
// the paging of the worksheet.
#include "worksheet/cursor_moves.h"

#include <string_view>

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "model/selection.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "state/show_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/cell_selection.h"

namespace {

// The selection becomes row's mask on row alone, which is the current row.
void MoveSelectionTo(int16_t row, int32_t mask) {
    Display3::DoAllInverts();
    Display3::ClearAllSel();
    gChosen = row;
    gSel(gChosen) = mask;
    Display3::DoAllDots();
    Display3::DoAllInverts();
}

void ScrollTo(int16_t top) {
    TopRow = top;
    TheDisplayWnd().DisWndVScroll.SetValue(TopRow);
}

// Up (-1) moves from the first selected row, Down (1) from the last. Up
// brings a row above the view to the top; Down scrolls one row, however far
// below the view the new row lies.
int16_t VerticalMove(std::string_view procedure, int16_t direction) {
    ErrorTrap trap(procedure, "Display3");
    int16_t result = 0;
    int16_t edge = -1;
    trap(1, [&] {
        if (gNF < 1) return;
        for (int16_t k = 0; k <= gNF && edge < 0; ++k) {
            const int16_t row = direction < 0 ? k : int16_t(gNF - k);
            if (gSel(row) != 0) edge = row;
        }
    });
    if (edge < 0 || edge == (direction < 0 ? 0 : gNF)) return 0;
    trap(2, [&] { MoveSelectionTo(int16_t(edge + direction), gSel(edge)); });
    trap(3, [&] {
        if (direction < 0 && gChosen < TopRow) {
            ScrollTo(gChosen);
            result = 1;
        } else if (direction > 0 && gChosen >= TopRow + VisibleRows) {
            ScrollTo(int16_t(TopRow + 1));
            result = 1;
        }
    });
    trap(4, [] { Display3::RefreshEditLine(); });
    return result;
}

}  // namespace

namespace Display3 {

int16_t FNUpArrow() { return VerticalMove("FNUpArrow", -1); }

int16_t FNDownArrow() { return VerticalMove("FNDownArrow", 1); }

int16_t FNLeftRightArrow(int16_t direction) {
    ErrorTrap trap("FNLeftRightArrow", "Display3");
    bool moves = false;
    trap(1, [&] { moves = gChosen >= 0 && gChosen <= gNF && gSel(gChosen) != 0; });
    if (!moves) return 0;
    trap(2, [] {
        DoAllInverts();
        ClearAllSel();
    });
    trap(3, [&] {
        const int16_t columns = WorkColumns(gDIO, 0);
        // Hidden columns are passed over; a full round finds none shown and stays.
        for (int16_t tries = 0; tries < columns; ++tries) {
            gCsc = int16_t(gCsc + direction);
            if (gCsc > columns) gCsc = 1;
            if (gCsc < 1) gCsc = columns;
            if (WorkColShown(gDIO, WorkColumns(gDIO, gCsc)) != 0) break;
        }
    });
    trap(4, [] {
        const int16_t category = WorkColumns(gDIO, gCsc);
        QW2::SetTheBit(gChosen, category);
        DoAllInverts();
        DoAllDots();
        gCid = category;
    });
    trap(5, [] { RefreshEditLine(); });
    return 0;
}

}  // namespace Display3

namespace Display2 {

void PageMove(pf::Form& form, pf::ScrollBar& bar, int16_t delta, int16_t high, int16_t low) {
    ErrorTrap trap("PageMove", "Display2");
    trap(1, [&] {
        const int value = bar.Value();
        int moved = value + delta;
        if (moved > high) moved = high;
        if (moved < low) moved = low;
        if (moved == value) return;
        bar.SetValue(moved);
        QW2::InvalidateWindow(form);
    });
}

void GoHomeEnd(pf::ScrollBar& bar, int16_t value) {
    ErrorTrap trap("GoHomeEnd", "Display2");
    trap(1, [&] {
        if (bar.Value() != value) bar.SetValue(value);
    });
}

}  // namespace Display2
