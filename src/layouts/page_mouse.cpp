// layouts/page_mouse.cpp: selecting, dragging and dropping the page view's blocks.
#include "layouts/page_mouse.h"

#include <algorithm>
#include <cstdlib>

#include "core/error_trap.h"
#include "draw/drag_rect.h"
#include "layouts/block_selection.h"
#include "layouts/column_edit.h"
#include "layouts/layout_menus.h"
#include "layouts/page_mode.h"
#include "layouts/page_view.h"
#include "model/selection.h"
#include "platform/drawing/window_surface.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "print/column_widths.h"
#include "print/page_geometry.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/layout_tables.h"
#include "state/main_window_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/window_modes.h"

namespace {

// DragState while a block of the page is dragged.
constexpr int16_t PageDrag = 5;
// A block dragged this far leaves the margins it hugged in that direction.
constexpr int HugReleasePixels = 10;

int16_t& Attr(int slot, int attribute) { return PInfo(gPwork, slot, attribute); }

DragEdges DrawnEdges(int slot) {
    return {Attr(slot, AttrDrawnLeft), Attr(slot, AttrDrawnTop), Attr(slot, AttrDrawnRight),
            Attr(slot, AttrDrawnBottom)};
}

// Offsets are worked out in 32 bits and kept as far as the 16-bit table holds,
// so that a drop never leaves a block half moved.
int16_t Stored(int32_t twips) { return static_cast<int16_t>(std::clamp<int32_t>(twips, -32768, 32767)); }

bool MainWindowActive() { return pf::ActiveForm() == &TheDisplayWnd(); }

void CheckSelectionMenus(DisplayWnd& w) {
    Layout::CheckHugMenu(w.HugItem, Layout::FNSelectedHugs());
    Layout::CheckBoxMenu(w.BoxItem, Layout::FNSelectedAttr(AttrBox));
}

// A left press toggles the block; without Shift it is then the only one
// selected, or none is. The fixed text brings its size tag along.
void ToggleBlock(int slot) {
    const bool was = Attr(slot, AttrSelected) != 0;
    if (ShiftDown == 0) Layout::ClearSelection();
    Attr(slot, AttrSelected) = was ? 0 : -1;
    if (!was && slot == SlotFixedText) Attr(SlotFixedTextTag, AttrSelected) = -1;
}

bool IsHeaderItem(int slot) { return slot >= SlotShowTitle && slot <= SlotTime; }

// The blocks a drag moves whole, and the trash takes off the page; the long
// header and the body's own blocks stay where the page puts them.
bool MovedWhole(int slot) {
    return IsHeaderItem(slot) || slot == SlotHeaderGraphic || slot == SlotBodyGraphic || slot == SlotFixedText ||
           slot == SlotGanging;
}

bool IsColumnBlock(int slot) { return slot == SlotStacked || slot == SlotColumnHeaders; }

// The outline a drag of the slot starts from; false when the block is not
// dragged (or no column is under the mouse).
bool DragStart(int slot, DragEdges& start) {
    if (IsColumnBlock(slot)) return Layout::ArmColumnDrag(static_cast<int16_t>(slot), start);
    if (slot == SlotFixedTextTag) {
        start = DrawnEdges(SlotFixedText);
        return true;
    }
    if (!MovedWhole(slot)) return false;
    start = DrawnEdges(slot);
    return true;
}

void ArmDrag(DisplayWnd& w, int slot) {
    DragEdges start{};
    if (!DragStart(slot, start)) {
        DragSlot = -1;
        DragState = 0;
        return;
    }
    DragNow = DragLast = DragPress;
    DragRect = DragRectStart = start;
    Lists::DrawDragRect(w.Surface());
}

// Any button but the left: the block joins the selection (alone without
// Shift) and the block menu opens; no drag.
void OpenContextMenu(ErrorTrap& trap, DisplayWnd& w, int slot, float x, float y) {
    trap(5, [&] {
        Layout::InvertLayout();
        if (Attr(slot, AttrSelected) == 0) {
            if (ShiftDown == 0) Layout::ClearSelection();
            Attr(slot, AttrSelected) = -1;
        }
        Layout::InvertLayout();
        CheckSelectionMenus(w);
    });
    trap(6, [&] {
        // The dimmer and footnotes pages set their rows' looks themselves.
        const bool ownRows = gPwork == KindDimmerInfo || gPwork == KindFootnotes;
        w.LayoutAttributesItem.SetEnabled(!(ownRows && (slot == SlotColumnHeaders || slot == SlotBodyRows)));
        w.PopupMenu(w.ContextLayoutMenu, x, y);
    });
}

int ScrollLeft() { return TheDisplayWnd().DisWndHScroll.Value(); }
int ScrollTop() { return TheDisplayWnd().DisWndVScroll.Value(); }

bool InDropArea(int x, int y) {
    return x >= gPrintL - ScrollLeft() && x < gPrintR + ScrollLeft() && y >= 0 && y < gPrintB + ScrollTop();
}

// The block on the trash leaves the page (the ganging: its choice None); a
// picture block forgets its file, the fixed text keeps its text. False when
// nothing changed.
bool TakeOffPage(int slot, int32_t dx) {
    if (IsColumnBlock(slot)) return Layout::DropColumn(true, dx);
    if (!MovedWhole(slot)) return true;
    if (slot == SlotHeaderGraphic) HeaderGraphic.clear();
    if (slot == SlotBodyGraphic) BodyGraphics(gPwork).clear();
    Attr(slot, AttrShown) = 0;
    return true;
}

// Where an edge of a block of that extent may go: the whole block on the
// paper, or at its near edge when it is larger.
int32_t OnPaper(int32_t edge, int32_t extent, int32_t paperNear, int32_t paperFar) {
    return std::max(paperNear, std::min(edge, paperFar - extent));
}

// The block's four offsets from the print area's left and the given top, as
// dragged from its rectangle at the press, the block kept on the paper so
// that the page drawing holds it.
void Place(int slot, int originY, int32_t dx, int32_t dy) {
    const DragEdges& s = DragRectStart;
    const int32_t pageTop = OnPaper(s.top + dy, s.bottom - s.top, gPaperT, gPaperB);
    const int32_t pageLeft = OnPaper(s.left + dx, s.right - s.left, gPaperL, gPaperR);
    const int32_t top = pageTop - originY, left = pageLeft - gPrintL;
    const int16_t t = Stored(top), l = Stored(left), b = Stored(top + (s.bottom - s.top)),
                  r = Stored(left + (s.right - s.left));
    Attr(slot, AttrTop) = t;
    Attr(slot, AttrLeft) = l;
    Attr(slot, AttrBottom) = b;
    Attr(slot, AttrRight) = r;
}

// A header block dragged far enough leaves the margins it hugged that way.
void ReleaseHugs(int slot, int32_t dx, int32_t dy) {
    int hugs = Attr(slot, AttrHugs);
    if (std::abs(dy) >= HugReleasePixels * pf::ScreenTwipsPerPixelY()) hugs &= ~HugTop;
    if (std::abs(dx) >= HugReleasePixels * pf::ScreenTwipsPerPixelX()) hugs &= ~(HugLeft | HugRight | HugCenter);
    Attr(slot, AttrHugs) = static_cast<int16_t>(hugs);
}

// The block where it was dropped; false when a column's sizing was refused.
bool PlaceOnPage(int slot, int32_t dx, int32_t dy) {
    if (IsColumnBlock(slot)) return Layout::DropColumn(false, dx);
    // Offsets from the print area the redraw will use, whatever changed it since.
    Print::SetMargins();
    if (IsHeaderItem(slot) || slot == SlotHeaderGraphic) {
        Place(slot, gPrintT, dx, dy);
        ReleaseHugs(slot, dx, dy);
    } else if (slot == SlotBodyGraphic || slot == SlotFixedText) {
        Place(slot, BlockOriginY, dx, dy);
    } else if (slot == SlotFixedTextTag) {
        // The fixed text's bottom-right corner follows its tag, on the paper.
        const int16_t bottom = Stored(OnPaper(DragRectStart.bottom + dy, 0, gPaperT, gPaperB) - BlockOriginY);
        const int16_t right = Stored(OnPaper(DragRectStart.right + dx, 0, gPaperL, gPaperR) - gPrintL);
        Attr(SlotFixedText, AttrBottom) = bottom;
        Attr(SlotFixedText, AttrRight) = right;
    }
    // The ganging note goes where the page puts it, but the layouts count as changed.
    return true;
}

}  // namespace

namespace Layout {

bool BlockHolds(int slot, int x, int y) {
    const DragEdges r = DrawnEdges(slot);
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

int16_t FNHitBlock(int x, int y) {
    for (int slot = 0; slot <= SlotBodyRows; ++slot)
        if (BlockHolds(slot, x, y)) return static_cast<int16_t>(slot);
    return -1;
}

void PagePress(ErrorTrap& trap, int button, float x, float y) {
    DisplayWnd& w = TheDisplayWnd();
    trap(2, [] {
        QW2::ReadModifierKeys();
        DragPress = {LastMouseX, LastMouseY};
        TrashLit = false;
    });
    if (!MainWindowActive()) return;
    bool taken = false;
    trap(3, [&] { taken = PageModePress(x, y); });
    if (taken) return;
    int16_t slot = -1;
    trap(4, [&] {
        DragSlot = -1;
        slot = FNHitBlock(DragPress.x, DragPress.y);
    });
    if (slot < 0) return;
    if (button != pf::vbLeftButton) {
        OpenContextMenu(trap, w, slot, x, y);
        return;
    }
    trap(5, [&] {
        DragSlot = slot;
        InvertLayout();
        ToggleBlock(slot);
        InvertLayout();
        TagFixedText();
        CheckSelectionMenus(w);
    });
    trap(6, [&] {
        DragState = PageDrag;
        ArmDrag(w, slot);
    });
}

void PageMove(ErrorTrap& trap, int buttons, float x, float y) {
    if (!MainWindowActive() || gSomethingToPrint != 0) return;
    const bool leftDown = (buttons & pf::vbLeftButton) != 0;
    bool refused = false;
    trap(2, [&] {
        // A drag another window left armed would set the Cheat Sheet's columns.
        if (gPwork != KindCheatSheet || !leftDown || DragState == 0 || DragState == PageDrag) return;
        refused = true;
        CheatColumnsRefusal();
    });
    if (refused) return;
    if (DragState != PageDrag) {
        trap(3, [] { AutoLayCursor(); });
        return;
    }
    if (!leftDown) return;
    DisplayWnd& w = TheDisplayWnd();
    trap(4, [&] {
        DragNow = {LastMouseX, LastMouseY};
        Lists::MoveDragRect(w.Surface(), DragNow.x - DragLast.x, DragNow.y - DragLast.y, DragSlot == SlotFixedTextTag);
        DragLast = DragNow;
    });
    trap(5, [&] {
        const bool onTrash = Display3::FNOnTrash(x, y);
        if (onTrash == TrashLit) return;
        Display3::InvertTrashPict();
        TrashLit = onTrash;
    });
}

void PageRelease(ErrorTrap& trap, float x, float y) {
    trap(2, [] { QW2::ReadModifierKeys(); });
    if (DragState == 0) return;
    // Another window's drag left its mark in DragState: nothing of it is drawn here.
    if (DragState != PageDrag) {
        DragState = 0;
        return;
    }
    DisplayWnd& w = TheDisplayWnd();
    bool inside = false;
    trap(3, [&] {
        Lists::DrawDragRect(w.Surface());
        DragState = 0;
        // The trash stands in the tab strip, beside the page.
        inside = InDropArea(LastMouseX, LastMouseY) || Display3::FNOnTrash(x, y);
    });
    if (!inside) return;
    const int32_t dx = LastMouseX - DragPress.x, dy = LastMouseY - DragPress.y;
    if (dx == 0 && dy == 0) return;
    // A failure here still leaves the layouts marked changed and drawn again.
    bool changed = true;
    trap(4, [&] { changed = Display3::FNOnTrash(x, y) ? TakeOffPage(DragSlot, dx) : PlaceOnPage(DragSlot, dx, dy); });
    if (!changed) return;
    trap(5, [] { DocDirty(DocLayouts) = -1; });
    trap(6, [] { MainCode4::ImageFigwid(); });
    trap(7, [] { RedrawPageView(); });
}

}  // namespace Layout
