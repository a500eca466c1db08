// phrases/maint_mouse.cpp: List Maintenance's mouse: choosing, selecting and
// dragging entries into a new order.
//
// The outline and the insertion line are drawn by inverting, so each is
// taken away by drawing it again where it stands. While a drag is under way
// the selected rows are not shown inverted: the press hides them and the
// release shows them again, or redraws the list.
#include "phrases/maint_mouse.h"

#include <algorithm>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/drag_rect.h"
#include "model/doc_slots.h"
#include "model/footnote_text.h"
#include "model/numbers.h"
#include "model/phrase_lists.h"
#include "model/selection.h"
#include "model/value_text.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/choose_list.h"
#include "phrases/kind_icons.h"
#include "phrases/maint_list.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"

namespace Lists {

namespace {

constexpr int LineRight = 8130, ArrowTip = 210;
constexpr int KindColumnPixels = 17, ArrowPixels = 4;
constexpr DragEdges ListArea{MaintListLeft, MaintListTop, MaintListRight, MaintListBottom};

int PxX(int pixels) { return pixels * pf::ScreenTwipsPerPixelX(); }
int PxY(int pixels) { return pixels * pf::ScreenTwipsPerPixelY(); }

MaintenanceWnd* Window() { return LoadedWindow<MaintenanceWnd>(); }

bool ListShown() { return gSC >= 0 && gSC < PhraseListCount; }
int Count() { return ListShown() ? gEX(gSC) : 0; }

bool InListArea(int x, int y) { return InsideEdges(ListArea, x, y); }

// The entry at `from` goes to `to`, unselected; those between move one place
// toward `from`, each with its selection.
void MoveEntry(int from, int to) {
    const int16_t slot = CategoryOrderPointers(from, gSC);
    const int step = from < to ? 1 : -1;
    for (int p = from; p != to; p += step) {
        CategoryOrderPointers(p, gSC) = CategoryOrderPointers(p + step, gSC);
        GroupChoice(p) = GroupChoice(p + step);
    }
    CategoryOrderPointers(to, gSC) = slot;
    GroupChoice(to) = 0;
    ClickedRow = -1;
}

// The first selected position from `first` to `last` in the order of the
// step (-1 counts down), 0 when none.
int FirstSelected(int first, int last, int step) {
    for (int p = first; step > 0 ? p <= last : p >= last; p += step)
        if (GroupChoice(p) == -1) return p;
    return 0;
}

// One entry a pass, so that the selected entries keep their order: each
// pass moves the topmost one still selected after all the others.
void MoveSelectedToEnd() {
    for (int p; (p = FirstSelected(1, Count() - 1, 1)) != 0;) MoveEntry(p, Count());
}

// The selected entries gathered where the line stood, after the entry at
// target - 1: those below first (the lowest one each pass), then those above.
void MoveSelectedBefore(int target) {
    for (int p; (p = FirstSelected(Count(), target + 1, -1)) != 0;) MoveEntry(p, target);
    for (int p; (p = FirstSelected(1, target - 2, 1)) != 0;) MoveEntry(p, target - 1);
}

// Released on the pressed entry's kind picture: its kind steps on, with
// Shift back.
void StepKind(MaintenanceWnd& w) {
    int16_t& kind = TypeDetails(CategoryOrderPointers(ClickedRow, gSC), TypeKind);
    if (ShiftDown) QW2::StepDownWrap(0, KindCount - 1, kind);
    else QW2::StepUpWrap(0, KindCount - 1, kind);
    ListNeedsSort(gSC) = -1;
    CurrentListPos = ClickedRow;
    ShowMaintList(gSC);
    w.RedrawKindIcons();
    QW2::MarkShowChanged();
}

// After a move the list no longer keeps itself alphabetized.
void Reordered(MaintenanceWnd& w) {
    KeepAlphabetized = int16_t(KeepAlphabetized & ~(1 << gSC));
    w.KeepAlphabetizedBtn.SetEnabled(true);
    w.KeepAlphabetizedBtn.SetValue(pf::vbUnchecked);
    QW2::HardToSorted(gSC);
    ShowMaintList(gSC);
}

// Released on the pressed entry: it joins the selection (Ctrl), the run
// from the first to the last selected entry is selected (Shift), or it is
// selected alone.
void SelectPressed() {
    if (!ShiftDown && !CtrlDown) ClearListSelection();
    if (ClickedRow > 0) GroupChoice(ClickedRow) = -1;
    if (ShiftDown) {
        int first = -1, last = -1;
        for (int p = 0; p <= Count(); ++p) {
            if (GroupChoice(p) != -1) continue;
            if (first < 0) first = p;
            last = p;
        }
        for (int p = first; p >= 0 && p <= last; ++p) GroupChoice(p) = -1;
    }
    DoMaintListInverts(gSC);
}

// The column whose detail the press chose, by its x; Add New only for names.
void ChooseColumn(MaintenanceWnd& w, int x) {
    int16_t column = EditName;
    if (gSC == InstrumentTypeList && x >= MaintDetailLeft) column = x <= MaintWattsRight ? EditNoteOrWatts : EditStock;
    else if ((gSC == PositionList || gSC == CircuitNameList) && x >= MaintDetailLeft) column = EditNoteOrWatts;
    MaintEditColumn = column;
    w.AddNameBtn.SetEnabled(column == EditName);
}

// A press on an Instrument Type row's kind picture: the entry alone selected
// and the kind menu, its kind ticked, for it.
void KindColumnPress(MaintenanceWnd& w, int16_t p) {
    DoMaintListInverts(gSC);
    ClearListSelection();
    GroupChoice(p) = -1;
    DoMaintListInverts(gSC);
    pf::Menu* const items[KindCount] = {&w.LightItem,     &w.MovingItem, &w.DeviceItem,
                                        &w.AccessoryItem, &w.PowerItem,  &w.OtherItem};
    const int16_t kind = TypeDetails(CategoryOrderPointers(p, gSC), TypeKind);
    for (int k = 0; k < KindCount; ++k) items[k]->SetChecked(k == kind);
    w.PopupMenu(w.KindMenu, HitTestX, HitTestY);
}

bool OnKindIcons(int x, int y) {
    const DragEdges row{MaintenanceWnd::KindIconsLeft, MaintenanceWnd::KindIconsTop,
                        MaintenanceWnd::KindIconsLeft + KindCount * IconCell, MaintenanceWnd::KindIconsTop + IconCell};
    return InsideEdges(row, x, y);
}

void Press(MaintenanceWnd& w, int button, int16_t x, int16_t y) {
    HitTestX = MouseX = PressX = x;
    HitTestY = MouseY = PressY = y;
    QW2::ReadModifierKeys();
    // The main window's press state: nothing of its own under way.
    ClickHandled = 0;
    DoubleClickCat = -1;
    if (button == pf::vbRightButton) {
        w.PopupMenu(w.ContextMenu, x, y);
        return;
    }
    if (gSC == InstrumentTypeList && OnKindIcons(x, y)) {
        FNFindMaintCatIconClick(MaintenanceWnd::KindIconsTop, MaintenanceWnd::KindIconsLeft);
        return;
    }
    if (!InListArea(x, y)) return;
    int16_t p = FNMaintRow();
    ClickedRow = p;
    if (p < 0) {
        w.MUpdateBtn.SetEnabled(false);
        w.RemoveNameBtn.SetEnabled(false);
        w.AddNameBtn.SetEnabled(true);
    } else {
        w.MUpdateBtn.SetEnabled(true);
        if (gSC == InstrumentTypeList && x < MaintListLeft + PxX(KindColumnPixels)) {
            KindColumnPress(w, p);
            return;
        }
    }
    DoMaintListInverts(gSC);
    const int scroll = MaintFirstRowOffset(gSC);
    p = FNMaintRow();
    ClickedRow = p;
    DragLineRow = -3;
    if (p <= 0) {
        ClearListSelection();
        CurrentListPos = p;
        return;
    }
    if (GroupChoice(p) != -1 && !ShiftDown && !CtrlDown) ClearListSelection();
    GroupChoice(p) = -1;
    ChooseColumn(w, x);

    DragX = DragLastX = x;
    DragY = DragLastY = y;
    DragLineRow = p;
    const int k = std::max(1, p - scroll);
    const int pitch = MaintRowPitch();
    const int top = MaintListTop + (k - 1) * pitch;
    DragActive = -1;
    DragRect = {MaintNameLeft, top, MaintListRight, top + MaintRowHeight()};
    DragBounds = {MaintNameLeft, MaintListTop - pitch, MaintListRight, MaintListBottom + pitch};
    DrawDragRect(w.Surface());
    DrawMaintDragline(p);
}

// The drag's end: the outline and the line taken away, then the release
// decided, unless the pointer left the list.
void Release(MaintenanceWnd& w) {
    DrawMaintDragline(DragLineRow);
    DrawDragRect(w.Surface());
    if (!InListArea(HitTestX, HitTestY)) {
        // Nothing changes: the selection shows again as it was.
        DoMaintListInverts(gSC);
        return;
    }
    FindMaintListClick();
    if (CurrentListPos < 0) {
        w.MUpdateBtn.SetEnabled(false);
        w.RemoveNameBtn.SetEnabled(false);
        w.AddNameBtn.SetEnabled(true);
        w.MaintEditField.SetText("");
        return;
    }
    w.RemoveNameBtn.SetEnabled(true);
    w.EliminateUnusedBtn.SetEnabled(true);
    FillMaintEditField();
    w.RefocusEditField();
}

}  // namespace

int16_t FNMaintRow() {
    ErrorTrap trap("FNMaintRow", "Lists");
    int16_t p = 0;
    trap(1, [&] {
        if (!InListArea(HitTestX, HitTestY)) return;
        const int row = MaintFirstRowOffset(gSC) + (HitTestY - MaintListTop) / MaintRowPitch() + 1;
        p = row > Count() ? int16_t(-2) : row < 1 ? int16_t(-1) : int16_t(row);
    });
    return p;
}

void DrawMaintDragline(int16_t position) {
    ErrorTrap trap("DrawMaintDragline", "Lists");
    MaintenanceWnd* w = Window();
    if (!w) return;
    pf::Surface& s = w->Surface();
    int mode = pf::DrawModeCopyPen, fill = pf::FillSolid;
    trap(1, [&] {
        mode = s.DrawMode();
        fill = s.FillPattern();
        s.SetDrawMode(pf::DrawModeInvert);
        s.SetFillPattern(pf::FillTransparent);
    });
    trap(2, [&] {
        const int k = position - MaintFirstRowOffset(gSC);
        if (position < 1 || k < 1) return;
        // The lower edge of the text band of the row above.
        const int y = (k - 2) * MaintRowPitch() + MaintListTop + PxY(1) + MaintRowHeight();
        s.SetPenColor(pf::vbBlack);
        s.DrawSegment(MaintNameLeft, y, LineRight, y);
        s.DrawSegment(MaintListLeft, y + PxY(ArrowPixels), MaintListLeft, y - PxY(ArrowPixels));
        s.DrawSegmentTo(ArrowTip, y);
        s.DrawSegmentTo(MaintListLeft, y + PxY(ArrowPixels));
    });
    trap(3, [&] {
        s.SetDrawMode(mode);
        s.SetFillPattern(fill);
    });
}

int16_t FNFindMaintCatIconClick(int16_t top, int16_t left) {
    ErrorTrap trap("FNFindMaintCatIconClick", "Lists");
    int kind = -1;
    trap(1, [&] {
        for (int k = 0; k < KindCount && kind < 0; ++k) {
            const DragEdges cell{left + IconCell * k, top, left + IconCell * (k + 1), top + IconCell};
            if (InsideEdges(cell, HitTestX, HitTestY)) kind = k;
        }
    });
    if (kind < 0) return 0;
    MaintenanceWnd* w = Window();
    bool regrouped = false;
    // The selection's inverted rows go before their flags do.
    trap(2, [&] {
        if (w) DoMaintListInverts(gSC);
        ClearListSelection();
    });
    trap(3, [&] {
        std::vector<int16_t> before;
        for (int p = 1; p <= Count(); ++p) before.push_back(CategoryOrderPointers(p, gSC));
        QW1::Asortex(gSC, 1);
        for (int p = 1; p <= Count() && !regrouped; ++p)
            regrouped = CategoryOrderPointers(p, gSC) != before[std::size_t(p - 1)];
    });
    trap(4, [&] {
        const int found = FirstOfKind(kind);
        if (found == 0) pf::Beep();
        // The scroll bar's change draws the list from the new first row; a
        // list regrouped in place is drawn here.
        if (w && found > 0 && w->MaintListScrollBar.Value() != found - 1) w->MaintListScrollBar.SetValue(found - 1);
        else if (w && regrouped) ShowMaintList(gSC);
    });
    trap(5, [] { MouseAction = NoMouseAction; });
    return int16_t(kind);
}

void FindMaintListClick() {
    ErrorTrap trap("FindMaintListClick", "Lists");
    MaintenanceWnd* w = Window();
    if (!w || !ListShown()) return;
    int16_t p = 0;
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbDefault);
        p = FNMaintRow();
    });
    if (gSC == InstrumentTypeList && HitTestX >= MaintListLeft && HitTestX <= MaintNameLeft && p == ClickedRow &&
        p > 0) {
        trap(2, [&] { StepKind(*w); });
        return;
    }
    if (p == -2 || p != ClickedRow) {
        trap(3, [&] {
            if (p == -2) {
                MoveSelectedToEnd();
                return;
            }
            if (ClickedRow > 0) GroupChoice(ClickedRow) = -1;
            MoveSelectedBefore(p);
        });
        // Cleared before the list is drawn, so that no row shows selected.
        trap(4, [] {
            if (ClickedRow == -1) ClearListSelection();
        });
        trap(5, [&] { Reordered(*w); });
    } else {
        trap(6, [] { SelectPressed(); });
    }
    trap(7, [] {
        if (ClickedRow == -1) ClearListSelection();
        CurrentListPos = ClickedRow;
        QW2::MarkShowChanged();
    });
}

void FillMaintEditField() {
    ErrorTrap trap("FillMaintEditField", "Lists");
    MaintenanceWnd* w = Window();
    if (!w || !ListShown() || CurrentListPos < 1 || CurrentListPos > Count()) return;
    trap(1, [&] {
        const int16_t slot = CategoryOrderPointers(CurrentListPos, gSC);
        const bool type = gSC == InstrumentTypeList;
        if (MaintEditColumn == EditName) {
            w->MaintEditField.SetText(PhraseText(slot, gSC));
            w->MUpdateBtn.SetEnabled(true);
            w->AddNameBtn.SetEnabled(true);
        } else if (MaintEditColumn == EditNoteOrWatts && gSC == PositionList) {
            w->MaintEditField.SetText(QW2::TrimAll(PositionNotes(slot)));
        } else if (MaintEditColumn == EditNoteOrWatts && gSC == CircuitNameList) {
            w->MaintEditField.SetText(QW2::TrimAll(CircuitNotes(slot)));
        } else if (type && (MaintEditColumn == EditNoteOrWatts || MaintEditColumn == EditStock)) {
            w->MaintEditField.SetText(
                MaintEditColumn == EditStock
                    ? qw::FNStockNumberStr(slot, TypeStock)
                    : QW1::FNMakeBareStringStr(TypeDetails(slot, TypeDefaultWatts), WattageCategory));
            w->MUpdateBtn.SetEnabled(true);
            w->AddNameBtn.SetEnabled(false);
        }
    });
}

void MaintMouseDown(int button, int16_t x, int16_t y) {
    MaintenanceWnd* w = Window();
    if (!w || pf::ActiveForm() != w) return;
    // A failing press ends quietly, with no drag under way.
    IgnoreErrors([&] { Press(*w, button, x, y); }, [] { DragActive = 0; });
}

void MaintMouseMove(int16_t x, int16_t y) {
    MaintenanceWnd* w = Window();
    if (!w || DragActive == 0) return;
    IgnoreErrors([&] {
        HitTestX = MouseX = x;
        HitTestY = MouseY = y;
        const bool inside = InsideEdges(DragBounds, x, y);
        w->DragScrollTimer.SetEnabled(inside && (y < MaintListTop || y >= MaintListBottom));
        if (!inside) return;
        DragX = x;
        DragY = y;
        MoveDragRect(w->Surface(), DragX - DragLastX, DragY - DragLastY);
        DragLastX = DragX;
        DragLastY = DragY;
        int16_t target = FNMaintRow();
        if (target == -2) target = int16_t(Count() + 1);
        DragTargetRow = target;
        if (target == DragLineRow) return;
        DrawMaintDragline(DragLineRow);
        DrawMaintDragline(target);
        DragLineRow = target;
    });
}

void MaintDragScrollTick() {
    MaintenanceWnd* w = Window();
    if (!w) return;
    IgnoreErrors([&] {
        if (DragActive == 0) {
            w->DragScrollTimer.SetEnabled(false);
            return;
        }
        if (!InsideEdges(DragBounds, HitTestX, HitTestY)) return;
        const int step = HitTestY >= MaintListBottom ? 1 : HitTestY < MaintListTop ? -1 : 0;
        const int value = w->MaintListScrollBar.Value();
        const int next = std::clamp(value + step, 0, std::max(0, Count() - 1));
        if (next == value) return;
        // The outline and the line come off while the rows under them move;
        // the line stands on no row until the pointer is over one again.
        DrawDragRect(w->Surface());
        DrawMaintDragline(DragLineRow);
        w->MaintListScrollBar.SetValue(next);
        DoMaintListInverts(gSC);
        DragLineRow = DragTargetRow = int16_t(next);
        DrawDragRect(w->Surface());
    });
}

void MaintMouseUp(int16_t x, int16_t y) {
    MaintenanceWnd* w = Window();
    if (!w) return;
    const bool dragging = DragActive != 0;
    IgnoreErrors([&] {
        DragActive = 0;
        w->DragScrollTimer.SetEnabled(false);
        w->RefocusEditField();
    });
    if (!dragging) return;
    IgnoreErrors([&] {
        HitTestX = MouseX = x;
        HitTestY = MouseY = y;
        Release(*w);
    });
}

}  // namespace Lists
