// layouts/column_edit.cpp: finding, sizing, moving and removing the page
// view's columns and focus-chart list lines with the mouse.
#include "layouts/column_edit.h"

#include "core/error_trap.h"
#include "layouts/column_sequence.h"
#include "layouts/page_mouse.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/main_window_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "worksheet/DisplayWnd.h"

namespace Layout {

namespace {

constexpr int ColumnAdjustCursor = 107, ColumnMoveCursor = 111;
// Narrower columns still get a rectangle a user can see and hit.
constexpr int MinColumnPixels = 5;
constexpr int SizingPixels = 2;
// The pointer's edge strip reaches right of the headers' drawn edge.
constexpr int32_t FarRight = 32000;

int16_t& Count(int kind) { return PrintSeq(kind, 0); }

bool Inside(int x, int y, int top, int left, int bottom, int right) {
    return left <= x && x < right && top <= y && y < bottom;
}

bool IsLineColumn(int item) { return item >= ItemDottedLine && item <= ItemThickLine; }

// Position of the kind's end marker, appending one when it has none; -1 when
// all positions are taken and none is the marker (a damaged layout, not edited).
int TermOrAppend(int kind) {
    const int term = FNFindTerm(int16_t(kind));
    if (term != -1) return term;
    if (Count(kind) >= LastSeqPos) return -1;
    ++Count(kind);
    PrintSeq(kind, Count(kind)) = ItemEndMarker;
    return Count(kind);
}

// The entry at position from goes to position to; the ones between close up.
void Rotate(pf::Arr2<int16_t, 0, 23, 0, 50>& table, int kind, int from, int to) {
    const int16_t moving = table(kind, from);
    for (int p = from; p < to; ++p) table(kind, p) = table(kind, p + 1);
    for (int p = from; p > to; --p) table(kind, p) = table(kind, p - 1);
    table(kind, to) = moving;
}

// The column with its width; the starts follow when the page view recomputes them.
void MoveEntry(int kind, int from, int to) {
    Rotate(PrintSeq, kind, from, to);
    Rotate(ColumnWidths, kind, from, to);
}

void RemoveEntry(int kind, int pos) {
    const int last = Count(kind);
    MoveEntry(kind, pos, last);
    Rotate(ColumnStarts, kind, pos, last);
    Count(kind) = int16_t(last - 1);
}

// The place a dropped entry goes, or 0 when it stays.
int DropPlace(int kind, int col, int target) {
    const int count = Count(kind);
    if (target == -1) return count;
    if (target == -2) return 1;
    if (target < 1 || target > count || target == col) return 0;
    // Towards the start the entry lands after the column whose middle is left
    // of the mouse, or before the list line under it.
    if (col > target && target < FNFindTerm(int16_t(kind))) return target + 1;
    return target;
}

int HalfOf(int twips) { return pf::CInt(twips / 2.0); }

}  // namespace

int16_t FNFindLayoutCol(int16_t mode) {
    ErrorTrap trap("FNFindLayoutCol", "Layout");
    const int kind = gPwork;
    int16_t result = 0;
    int block = -1;
    trap(1, [&] {
        if (BlockHolds(SlotColumnHeaders, LastMouseX, LastMouseY)) block = SlotColumnHeaders;
        else if (kind == KindFocus2 && BlockHolds(SlotStacked, LastMouseX, LastMouseY)) block = SlotStacked;
    });
    int term = -1;
    trap(2, [&] { term = TermOrAppend(kind); });
    if (term == -1) return 0;
    trap(3, [&] {
        if (block == SlotColumnHeaders && term == 1) {
            result = -2;
        } else if (block == SlotStacked) {
            const int line = int(
                pf::IntDiv(LastMouseY - PInfo(kind, SlotStacked, AttrDrawnTop), PInfo(kind, SlotStacked, AttrLineHt)));
            const int candidate = term + 1 + line;
            result = int16_t(candidate > Count(kind) ? -1 : candidate);
        } else if (block == SlotColumnHeaders) {
            for (int p = term - 1; p >= 1; --p) {
                const int half = mode == 0 ? 0 : HalfOf(ColumnWidths(kind, p));
                if (LastMouseX > gPrintL + ColumnStarts(kind, p) + half) {
                    result = int16_t(p);
                    return;
                }
            }
        }
    });
    return result;
}

void AutoLayCursor() {
    ErrorTrap trap("AutoLayCursor", "Layout");
    const int kind = gPwork;
    int wanted = 0;
    trap(1, [&] {
        ColumnSizing = false;
        const int half = HalfOf(PInfo(kind, SlotBodyRows, AttrLineHt3Q));
        const int top = PInfo(kind, SlotColumnHeaders, AttrDrawnTop);
        const int bottom = PInfo(kind, SlotColumnHeaders, AttrDrawnBottom);
        if (kind == KindCheatSheet ||
            !Inside(LastMouseX, LastMouseY, top, PInfo(kind, SlotColumnHeaders, AttrDrawnLeft), bottom, FarRight))
            return;
        const int p = FNFindLayoutCol(0);
        if (p < 1 || p > Count(kind)) return;
        const int left = gPrintL + ColumnStarts(kind, p);
        int right = left + ColumnWidths(kind, p) + half;
        const int pixel = pf::ScreenTwipsPerPixelX();
        // A column narrower than the strip keeps its strip ending 5 twips (not
        // pixels) right of its start: such a column is moved rather than sized.
        if (right - left < MinColumnPixels * pixel) right = left + MinColumnPixels;
        const bool onEdge = Inside(LastMouseX, LastMouseY, top, right - MinColumnPixels * pixel, bottom, right);
        if (onEdge && !IsLineColumn(PrintSeq(kind, p))) {
            wanted = ColumnAdjustCursor;
            ColumnSizing = true;
        } else {
            wanted = ColumnMoveCursor;
        }
    });
    trap(2, [&] {
        DisplayWnd& w = TheDisplayWnd();
        if (wanted == 0) {
            if (w.MousePointer() != pf::vbDefault || MouseIconId != 0) {
                w.SetMousePointer(pf::vbDefault);
                MouseIconId = 0;
            }
        } else if (MouseIconId != wanted) {
            w.SetMouseIcon(wanted);
            MouseIconId = wanted;
            w.SetMousePointer(pf::vbCustom);
        }
    });
}

void CheatColumnsRefusal() {
    pf::MsgBox(
        "Sorry!\r\nCheat Sheet columns are not set here.\r\nYou will have a chance to set them\r\n"
        "when you go to print.",
        pf::vbCritical);
}

bool ArmColumnDrag(int16_t slot, DragEdges& start) {
    const int kind = gPwork;
    if (slot == SlotColumnHeaders && kind == KindCheatSheet) {
        CheatColumnsRefusal();
        return false;
    }
    if (slot == SlotColumnHeaders && (kind == KindWorksheet || kind == KindReport)) return false;
    if (slot != SlotColumnHeaders && slot != SlotStacked) return false;
    const int p = FNFindLayoutCol(0);
    if (p < 1 || p > Count(kind)) return false;
    DragColumn = int16_t(p);
    DragColumnItem = PrintSeq(kind, p);
    if (slot == SlotStacked) {
        const int lineHt = PInfo(kind, SlotStacked, AttrLineHt);
        const int bottom = PInfo(kind, SlotStacked, AttrDrawnTop) + (p - FNFindTerm(int16_t(kind))) * lineHt;
        start = {PInfo(kind, SlotStacked, AttrDrawnLeft), bottom - lineHt, PInfo(kind, SlotStacked, AttrDrawnRight),
                 bottom};
        return true;
    }
    const int pixel = pf::ScreenTwipsPerPixelX();
    start.left = gPrintL + ColumnStarts(kind, p);
    start.right = start.left + ColumnWidths(kind, p);
    if (start.right - start.left < MinColumnPixels * pixel) start.right = start.left + MinColumnPixels * pixel;
    if (ColumnSizing) start.left = start.right - SizingPixels * pixel;
    start.top = PInfo(kind, SlotColumnHeaders, AttrDrawnTop);
    start.bottom = gPrintB + TheDisplayWnd().DisWndVScroll.Value();
    return true;
}

bool DropColumn(bool onTrash, int32_t dx) {
    const int kind = gPwork;
    const int col = DragColumn;
    if (onTrash) {
        RemoveEntry(kind, col);
        return true;
    }
    if (ColumnSizing) {
        const int32_t width = ColumnWidths(kind, col) + dx;
        if (width < 1) {
            pf::Beep();
            return false;
        }
        ColumnWidths(kind, col) = pf::ToInt16(width);
        PageOpts(kind, OptWidthsLocked) = -1;
        return true;
    }
    // The hit test puts a missing end marker back before any place is chosen.
    const int place = DropPlace(kind, col, FNFindLayoutCol(-1));
    if (place != 0) MoveEntry(kind, col, place);
    return true;
}

}  // namespace Layout
