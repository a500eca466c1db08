// worksheet/row_dragging.cpp: column and row drags on the worksheet and the
// unit order of a hanging position.
#include "worksheet/row_dragging.h"

#include <vector>

#include "core/error_trap.h"
#include "draw/drag_rect.h"
#include "draw/invalidate.h"
#include "model/doc_slots.h"
#include "model/selection.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/body_clicks.h"
#include "worksheet/cell_selection.h"
#include "worksheet/color_flags.h"
#include "worksheet/hit_test.h"
#include "worksheet/keyboard.h"
#include "worksheet/worksheet_extents.h"
#include "worksheet/worksheet_paint.h"
#include "worksheet/worksheet_rows.h"

namespace {

bool IsListedRow(int row) { return row >= 0 && row <= gNF; }

// The current column: its screen place and category, and the phrase list
// of a list column (other categories keep the list chosen before).
void MakeCurrentColumn(int16_t screenColumn, int16_t category) {
    gCsc = screenColumn;
    gCid = category;
    if (IsListCategory(category)) gSC = static_cast<int16_t>(category - FirstListCategory);
}

// The row at `from` goes to `to` with its selection; the rows between move
// one place toward `from`.
void MoveRow(int from, int to) {
    const int16_t item = RowList(1, from);
    const int32_t mask = gSel(from);
    const int step = from < to ? 1 : -1;
    for (int r = from; r != to; r += step) {
        RowList(1, r) = RowList(1, r + step);
        gSel(r) = gSel(r + step);
    }
    RowList(1, to) = item;
    gSel(to) = mask;
}

// Every listed unit numbered by its row, and the position locked.
void StoreCustomOrder() {
    PositionLockFlags(gChosenHIX) = 1;
    for (int r = 0; r <= gNF; ++r) {
        const int16_t item = RowList(1, r);
        if (item >= 0) ItemTable(item, UnitOrderCategory) = static_cast<int16_t>(r + 1);
    }
    QW2::MarkShowChanged();
}

void ColumnRoad() {
    ErrorTrap trap("DisplayMouseUp", "Display4");
    int16_t u = 0;
    trap(10, [&] {
        MouseAction = NoMouseAction;
        u = Display::FNColumnFind();
    });
    const int n = WorkColumns(gDIO, 0);
    if (u >= 1 && u <= n && u != DragCol) {
        trap(11, [&] {
            ClickHandled = -1;
            const int step = DragCol < u ? 1 : -1;
            for (int i = DragCol; i != u; i += step) WorkColumns(gDIO, i) = WorkColumns(gDIO, i + step);
            WorkColumns(gDIO, u) = DragCat;
            MakeCurrentColumn(u, DragCat);
            RefigureColumns = -1;
        });
        trap(12, [] { qw::RefreshWorksheet(); });
        trap(13, [] { Display::ListBtnEnable(); });
        trap(16, [] { Display3::RefreshEditLine(); });
        return;
    }
    trap(14, [] {
        Display3::DoAllInverts();
        bool any = false;
        for (int r = 0; r <= gNF && !any; ++r) any = QW2::FNTestTheBit(static_cast<int16_t>(r), DragCat) != 0;
        Display3::ClearAllSel();
        if (!any)
            for (int r = 0; r <= gNF; ++r) QW2::SetTheBit(static_cast<int16_t>(r), DragCat);
        MakeCurrentColumn(DragCol, DragCat);
        LastClickCat = DragCat;
        Display3::DoAllInverts();
    });
    trap(15, [] { Display::ListBtnEnable(); });
    trap(16, [] { Display3::RefreshEditLine(); });
}

// A release without Ctrl or Shift: the row moves where it was dropped, else
// it is selected whole, or the selection cleared when it held any.
void PlainRelease(ErrorTrap& trap, int16_t r) {
    int16_t u = -1;
    trap(20, [&] { u = Display::FNFindRow(); });
    if (u != -1 && u != r) {
        trap(21, [&] {
            ClickHandled = -1;
            MoveRow(r, u);
            SortOrderBroken = -1;
            if (gIT == ViewPosition) StoreCustomOrder();
        });
        trap(22, [] { qw::RefreshWorksheet(); });
        return;
    }
    trap(23, [&] {
        Display3::DoAllInverts();
        const bool any = gSel(r) != 0;
        Display3::ClearAllSel();
        if (!any) gSel(r) = WholeRowMask;
        Display3::DoAllInverts();
        ClickHandled = -1;
    });
}

// Ctrl without Shift: the row (sorted by position, its unit) moves, below the
// rows to the end; else each of the row's cells is toggled.
void CtrlRelease(ErrorTrap& trap, int16_t r) {
    int16_t u = -1;
    trap(30, [&] {
        u = Display::FNFindRow();
        if (MouseY >= RowsBottom) u = static_cast<int16_t>(gNF + 1);
    });
    if (u != -1 && u != r) {
        trap(31, [&] {
            ClickHandled = -1;
            Display4::MoveEm(r, u);
            if (gIT == ViewPosition) StoreCustomOrder();
        });
        trap(32, [] { Display::DisplayRefresh(); });
        return;
    }
    trap(33, [&] {
        const int16_t item = RowList(1, r);
        for (int16_t c = 0; c <= LastStoredCategory; ++c) Display3::ToggleSel(item, r, c);
        ClickHandled = -1;
    });
}

void RowRoad() {
    ErrorTrap trap("DisplayMouseUp", "Display4");
    const int16_t r = gChosen;
    trap(10, [] { MouseAction = NoMouseAction; });
    const bool listed = IsListedRow(r);
    if (listed && CtrlDown == 0 && ShiftDown == 0) PlainRelease(trap, r);
    if (listed && CtrlDown != 0 && ShiftDown == 0) CtrlRelease(trap, r);
    trap(40, [&] {
        if (ShiftDown == 0 || AnchorRow == -1 || !listed) return;
        Display3::DoAllInverts();
        const int first = AnchorRow < r ? AnchorRow : r, last = AnchorRow < r ? r : AnchorRow;
        for (int row = first; row <= last; ++row) gSel(row) = WholeRowMask;
        Display3::DoAllInverts();
        ClickHandled = -1;
    });
    trap(41, [&] { AnchorRow = r; });
    trap(42, [] { DisplayMouseCode::EndofDisplayMouse(); });
}

// Sorted by position: the rows of the unit (marked) gather before the row at
// `to`, each part keeping its order: those below it when any lies below it
// (the row at `to` then joins them), those above when any lies above the row
// just over it. A marked row left where it was keeps its mark; every other
// row comes out cleared.
void MoveUnit(int to, const std::vector<bool>& marked) {
    const int n = gNF + 1;
    std::vector<int16_t> items(n);
    for (int r = 0; r < n; ++r) items[r] = RowList(1, r);
    std::vector<int> order;
    order.reserve(n);
    // Stable: the rows of [first, last) as they were, or the unmarked first
    // and the marked after them (marked first when unitFirst).
    auto part = [&](int first, int last, bool gather, bool unitFirst) {
        if (!gather) {
            for (int r = first; r < last; ++r) order.push_back(r);
            return;
        }
        for (bool unit : {unitFirst, !unitFirst})
            for (int r = first; r < last; ++r)
                if (marked[r] == unit) order.push_back(r);
    };
    bool aboveMoves = false, belowMoves = false;
    for (int r = 0; r < to - 1; ++r) aboveMoves = aboveMoves || marked[r];
    for (int r = to + 1; r < n; ++r) belowMoves = belowMoves || marked[r];
    part(0, to, aboveMoves, false);
    if (to < n) part(to, n, belowMoves, true);
    for (int r = 0; r < n; ++r) {
        const int from = order[r];
        RowList(1, r) = items[from];
        const bool stays = from < to ? !aboveMoves : !belowMoves;
        gSel(r) = stays && marked[from] ? WholeRowMask : 0;
    }
}

}  // namespace

void DisplayWnd::DragDisplay(int button) {
    ErrorTrap trap("DragDisplay", "DisplayWnd");
    if (pf::ActiveFormName() != Name() || gSomethingToPrint != 0) {
        MouseAction = NoMouseAction;
        return;
    }
    if (MouseAction == NoMouseAction || button != pf::vbLeftButton) {
        trap(1, [] { Display2::AutoCursor(); });
        trap(2, [] { Display::ShowHoverText(); });
        return;
    }
    trap(3, [this] {
        DragActive = -1;
        if (DragOutlined) Lists::DrawDragRect(Surface());
    });
}

namespace Display4 {

void FollowDrag() {
    ErrorTrap trap("FollowDrag", "Display4");
    DisplayWnd& w = TheDisplayWnd();
    trap(1, [&] {
        DragX = LastMouseX;
        DragY = LastMouseY;
        if (DragOutlined) Lists::MoveDragRect(w.Surface(), DragX - DragLastX, DragY - DragLastY);
        DragLastX = DragX;
        DragLastY = DragY;
    });
    trap(2, [&] {
        const bool beyond = MouseAction == RowHandlePressed && (DragY > BodyBottom || DragY < RowsTop);
        if (w.DragScrollTimer.Enabled() != beyond) w.DragScrollTimer.SetEnabled(beyond);
    });
}

void DragScrollTick() {
    ErrorTrap trap("DragScrollTick", "Display4");
    DisplayWnd& w = TheDisplayWnd();
    if (DragActive == 0 || MouseAction != RowHandlePressed) {
        trap(1, [&] { w.DragScrollTimer.SetEnabled(false); });
        return;
    }
    pf::VScrollBar& bar = w.DisWndVScroll;
    int step = 0;
    trap(2, [&] {
        if (DragY > BodyBottom && bar.Value() + 1 < bar.Max()) step = 1;
        else if (DragY < RowsTop && bar.Value() - 1 >= bar.Min()) step = -1;
    });
    if (step == 0) return;
    // The outline comes off while the rows under it scroll.
    trap(3, [&] {
        if (DragOutlined) Lists::DrawDragRect(w.Surface());
    });
    trap(4, [&] { bar.SetValue(bar.Value() + step); });
    trap(5, [&] {
        if (DragOutlined) Lists::DrawDragRect(w.Surface());
    });
}

void EndDrag(int button, float x, float y) {
    ErrorTrap trap("EndDrag", "Display4");
    trap(1, [] {
        DragActive = 0;
        TheDisplayWnd().DragScrollTimer.SetEnabled(false);
    });
    trap(2, [&] { DisplayMouseUp(button, x, y); });
}

void DisplayMouseUp(int button, float x, float y) {
    (void)button;
    ErrorTrap trap("DisplayMouseUp", "Display4");
    trap(1, [&] {
        MouseX = LastMouseX = pf::ToInt16(pf::CInt(x));
        MouseY = LastMouseY = pf::ToInt16(pf::CInt(y));
    });
    if (MouseAction == NoMouseAction) return;
    trap(2, [] {
        if (DragOutlined) Lists::DrawDragRect(TheDisplayWnd().Surface());
        DragOutlined = false;
        ClickHandled = 0;
    });
    if (MouseAction == HeaderPressed) ColumnRoad();
    else RowRoad();
}

void MoveEm(int16_t fromRow, int16_t toRow) {
    ErrorTrap trap("MoveEm", "Display4");
    if (gDIO != SortDefPosition) {
        // Each row's selection goes with it, as in a plain move.
        trap(1, [&] { MoveRow(fromRow, toRow > gNF ? gNF : toRow); });
        return;
    }
    int16_t unit = 0, position = 0;
    trap(2, [&] {
        const int16_t item = RowList(1, fromRow);
        unit = ItemTable(item, UnitCategory);
        position = ItemTable(item, PositionCategory);
    });
    if (gNF < 0) return;
    trap(3, [&] {
        std::vector<bool> marked(static_cast<size_t>(gNF) + 1);
        for (int r = 0; r <= gNF; ++r) {
            const int16_t item = RowList(1, r);
            marked[r] = item >= 0 && ItemTable(item, UnitCategory) == unit &&
                        ItemTable(item, PositionCategory) == position;
        }
        MoveUnit(toRow, marked);
    });
}

}  // namespace Display4

namespace DisplayMouseCode {

void LockPictClicked() {
    ErrorTrap trap("LockPictClicked", "DisplayMouseCode");
    // Outside the Hanging Position View, or with no position chosen, the padlock is gray.
    if (gIT != ViewPosition || gChosenHIX == 0) {
        trap(1, [] { Display::RefreshLockPict(); });
        return;
    }
    bool changed = false;
    int16_t flagBefore = 0;
    trap(2, [&] {
        flagBefore = PositionLockFlags(gChosenHIX);
        const bool lock = flagBefore != 1;
        PositionLockFlags(gChosenHIX) = lock ? 1 : 0;
        for (int r = 0; r <= gNF; ++r) {
            const int16_t item = RowList(1, r);
            if (item < 0) continue;
            const int16_t order = lock ? static_cast<int16_t>(r + 1) : int16_t{0};
            if (ItemTable(item, UnitOrderCategory) != order) changed = true;
            ItemTable(item, UnitOrderCategory) = order;
        }
    });
    trap(3, [] { Display::RefreshLockPict(); });
    // The order and the lock are saved with the show.
    trap(4, [&] {
        if (changed || PositionLockFlags(gChosenHIX) != flagBefore) QW2::MarkShowChanged();
    });
}

}  // namespace DisplayMouseCode
