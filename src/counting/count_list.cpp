// counting/count_list.cpp: drawing the Counting List and its mouse. The
// drag keeps no loop of its own: the window's moves and its release drive it.
// The drag line is erased by drawing it again in white.
#include "counting/count_list.h"

#include <string>

#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/text_edits.h"
#include "counting/CountingListWnd.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "model/phrase_lists.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/counting_state.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"

namespace Count2 {

namespace {

// In Marlett the letter a draws as a check mark, so this glyph only works while that face is set
// on the surface.
constexpr const char* CntMarkGlyph = "a";
constexpr int16_t CntMarkLeft = 180, CntMarkRight = 495, CntNameLeft = 585, CntNameRight = 4470;
// The row rules stop 30 twips inside the frame on both sides: 120 + 30 = 150 and 4515 - 30 = 4485.
constexpr int16_t CntRuleLeft = 150, CntRuleRight = 4485;
constexpr double CntPitchPoints = 12, CntMarkPoints = 14, CntNamePoints = 10;
// Pointer heights that scroll while a drag is held above or below the list.
constexpr int16_t CntScrollAbove = 1335;

int16_t Pixel() { return int16_t(pf::ScreenTwipsPerPixelY()); }

pf::Surface& ListSurface() { return TheCountingListWnd().Surface(); }

// The scroll value is the number of entries above the first visible row: at 3, entry 4 is drawn on
// top. Row drawing, hit test and drag line all depend on this offset.
int ScrollValue() {
    const int v = TheCountingListWnd().CntListScrollBar.Value();
    return v < 0 ? 0 : v;
}

// The right and bottom edges count as outside, which agrees with the mouse move treating y >=
// CntListBottom as below the list.
bool InsideFrame(int x, int y) { return x >= CntListLeft && x < CntListRight && y >= CntListTop && y < CntListBottom; }

void Erase(int16_t entry) {
    if (entry <= 0) return;
    pf::Surface& s = ListSurface();
    // Drawn again in white over what it covered, the pen put back after.
    const int32_t pen = s.PenColor();
    s.SetPenColor(pf::vbWhite);
    DrawCntDragline(entry);
    s.SetPenColor(pen);
}

// DragLineRow names the line now on screen, so the old one is erased before the field changes. It
// may also take -1 or -2 from FNCountRow; then no line shows, yet a release inside the frame below
// the last entry still drops there.
void MoveLineTo(int16_t entry) {
    if (entry == DragLineRow) return;
    Erase(DragLineRow);
    DragLineRow = entry;
    DrawCntDragline(entry);
}

// One step of the list while the held pointer is below it or above it.
void ScrollStep(bool down) {
    CountingListWnd& w = TheCountingListWnd();
    // This comes before the scroll value changes, because DrawCntDragline places the line from
    // that value; afterwards the white line would fall on a different row.
    Erase(DragLineRow);
    const int v = ScrollValue();
    if (down) {
        if (v + 1 < gEX(gSC)) w.CntListScrollBar.SetValue(v + 1);
        else RefreshCntList(gSC);
        DragLineRow = v + 1 < gEX(gSC) ? int16_t(v + 1) : gEX(gSC);
    } else {
        if (v - 1 < 0) RefreshCntList(gSC);
        else w.CntListScrollBar.SetValue(v - 1);
        DragLineRow = v - 1 < 0 ? int16_t(0) : int16_t(v - 1);
    }
    DrawCntDragline(DragLineRow);
}

// The dragged entry put at place, the others between moving up or down.
void MoveEntry(int from, int to) {
    // Only the order pointers move; names and marks stay in their slots, so a mark follows its
    // name. With A B C D, moving 1 to 3 gives B C A D. The slot is saved first because the
    // shifting overwrites its position.
    const int16_t slot = CategoryOrderPointers(from, gSC);
    if (from < to)
        for (int p = from; p < to; ++p) CategoryOrderPointers(p, gSC) = CategoryOrderPointers(p + 1, gSC);
    else
        for (int p = from; p > to; --p) CategoryOrderPointers(p, gSC) = CategoryOrderPointers(p - 1, gSC);
    CategoryOrderPointers(to, gSC) = slot;
    QW2::HardToSorted(gSC);
}

void Drop() {
    const int16_t start = DragStartRow;
    const int16_t target = FNCountRow();
    if (target == -1) return;
    // A press and release on the same entry is a click: it toggles the mark between -1 and 0 and
    // leaves the order alone.
    if (target == start) {
        int16_t& mark = ListMarks(gSC, CategoryOrderPointers(start, gSC));
        mark = mark == -1 ? int16_t(0) : int16_t(-1);
        QW2::PenNormal();
    } else if (target == -2) {
        // The -2 case is tested before target < start, which would otherwise accept -2 as a
        // position.
        MoveEntry(start, gEX(gSC));
    } else if (target < start) {
        MoveEntry(start, target);
    } else if (start < target - 1) {
        // The entry lands just above the target, and taking it out moves the target up by one.
        // Dragging 2 onto 5 therefore stores it at 4. Dragging 2 onto 3 would leave it where it
        // is, so that case returns without a redraw.
        MoveEntry(start, target - 1);
    } else {
        return;
    }
    RefreshCntList(gSC);
}

}  // namespace

// Measuring needs Marlett on the shared window surface, so the caller's face and size are put back
// before returning.
int16_t RowPitch() {
    pf::Surface& s = ListSurface();
    const std::string face = s.FontFace();
    const double points = s.FontPoints();
    s.SetFontFace("Marlett");
    s.SetFontPoints(CntPitchPoints);
    const int16_t h = pf::ToInt16(pf::CInt(s.MeasureHeight("Testy")));
    s.SetFontFace(face);
    s.SetFontPoints(points);
    return pf::ToInt16(h + Pixel());
}

int16_t VisibleRows() { return pf::ToInt16(CntListRowsHeight / RowPitch()); }

void RefreshCntList(int16_t list) {
    ErrorTrap trap("RefreshCntList", "Count2");
    if (list < 0 || list >= PhraseListCount || gEX(list) < 1) return;
    CountingListWnd& w = TheCountingListWnd();
    pf::Surface& s = w.Surface();
    // The steps hand these values on: the pitch sets how many rows fit, and first and last bound
    // the drawing loop. Their starting values make that loop draw nothing.
    int16_t pitch = 0, first = 0, last = -1;
    trap(1, [&] {
        pitch = RowPitch();
        // The maximum lets the last entry scroll up to the top row: 20 entries give 19.
        w.CntListScrollBar.SetMax(gEX(gSC) - 1 < 0 ? 0 : gEX(gSC) - 1);
    });
    trap(2, [&] {
        QW2::FrameRect(s, CntListTop, CntListLeft, CntListBottom, CntListRight);
        int16_t top = CntListTop, left = CntListLeft, bottom = CntListBottom, right = CntListRight;
        QW2::InsetRect(top, left, bottom, right, 2);
        QW2::EraseRect(s, top, left, bottom, right);
    });
    trap(3, [&] {
        int v = w.CntListScrollBar.Value();
        if (v > gEX(list) || v < 0) v = 0;
        first = int16_t(v + 1);
        // Whole rows only: with a pitch of 240, 2955 / 240 is 12, so a scroll value of 5 shows
        // entries 6 to 17, or fewer at the list's end.
        last = int16_t(v + CntListRowsHeight / pitch);
        if (last > gEX(list)) last = gEX(list);
    });
    trap(4, [&] {
        int16_t top = CntFirstRowTop;
        // The row box is one pixel shorter than the pitch, which leaves room for the rule drawn at
        // its bottom.
        const int16_t h = int16_t(pitch - Pixel());
        for (int16_t i = first; i <= last; ++i) {
            const int16_t bottom = int16_t(top + h);
            const int16_t slot = CategoryOrderPointers(i, list);
            s.SetFontFace("Marlett");
            s.SetFontPoints(CntMarkPoints);
            QW2::TextBox(s, ListMarks(list, slot) == -1 ? CntMarkGlyph : "", top, CntMarkLeft, bottom, CntMarkRight,
                         AlignCentre);
            s.SetFontFace("Arial");
            s.SetFontPoints(CntNamePoints);
            QW2::TextBox(s, QW2::TrimAll(CategoryPhrases(slot, list)), top, CntNameLeft, bottom, CntNameRight,
                         AlignLeft);
            s.DrawSegment(CntRuleLeft, bottom, CntRuleRight, bottom);
            QW2::PenNormal();
            top = int16_t(top + pitch);
        }
    });
}

int16_t FNCountRow() {
    // With a pitch of 240, MouseY 1900 and a scroll value of 3, (1900 - 1410) / 240 gives row 2
    // and so entry 6. MouseY must be stored before the call.
    const int row = pf::IntDiv(MouseY - CntFirstRowTop, RowPitch());
    const int entry = ScrollValue() + row + 1;
    if (entry > gEX(gSC)) return -2;
    if (entry <= 0) return -1;
    return int16_t(entry);
}

void DrawCntDragline(int16_t entry) {
    const int v = ScrollValue();
    if (entry <= 0 || entry - v <= 0) return;
    const int16_t pitch = RowPitch();
    const int16_t h = int16_t(pitch - Pixel());
    // This works out to one pixel below the row's top: for the first visible row, 1410 + pitch -
    // (pitch - 1 pixel).
    const int y = CntFirstRowTop + (entry - v) * pitch - h;
    pf::Surface& s = ListSurface();
    s.DrawSegment(CntRuleLeft, y, CntRuleRight, y);
    const double px = pf::ScreenTwipsPerPixelX();
    s.FillBoxSolid(CntRuleLeft, y + Pixel(), CntRuleLeft + 3 * px, y + 7 * Pixel());
}

void CountListMouseDown(int16_t x, int16_t y) {
    ErrorTrap trap("Form_MouseDown", "CountingListWnd");
    bool started = false;
    trap(1, [&] {
        MouseX = x;
        MouseY = y;
        MouseButtonDown = -1;
        if (!InsideFrame(x, y)) return;
        const int16_t entry = FNCountRow();
        if (entry < 1) return;
        DragStartRow = entry;
        DragLineRow = entry;
        DrawCntDragline(entry);
        started = true;
    });
    // A press outside the frame or on no entry clears the flag again, so later moves and the
    // release do not act as a drag.
    if (!started) MouseButtonDown = 0;
}

void CountListMouseMove(int16_t x, int16_t y) {
    if (MouseButtonDown != -1) return;
    ErrorTrap trap("Form_MouseMove", "CountingListWnd");
    trap(1, [&] {
        MouseX = x;
        MouseY = y;
        CountingListWnd& w = TheCountingListWnd();
        const bool beyond = y >= CntListBottom || y <= CntScrollAbove;
        // Moves only switch the timer; the ticks do the scrolling from the last stored MouseY, so
        // the list keeps moving while the pointer is held still.
        w.DragScrollTimer.SetEnabled(beyond);
        if (!beyond) MoveLineTo(FNCountRow());
    });
}

void CountListScrollTick() {
    ErrorTrap trap("DragScrollTimer_Timer", "CountingListWnd");
    trap(1, [] {
        if (MouseButtonDown != -1) {
            TheCountingListWnd().DragScrollTimer.SetEnabled(false);
            return;
        }
        if (MouseY >= CntListBottom) ScrollStep(true);
        else if (MouseY <= CntScrollAbove) ScrollStep(false);
    });
}

void CountListMouseUp(int16_t x, int16_t y) {
    const bool dragging = MouseButtonDown == -1;
    // The flag and timer are cleared before the early return, so a release without a drag also
    // stops the scrolling.
    MouseButtonDown = 0;
    TheCountingListWnd().DragScrollTimer.SetEnabled(false);
    if (!dragging) return;
    ErrorTrap trap("Form_MouseUp", "CountingListWnd");
    trap(1, [&] {
        MouseX = x;
        MouseY = y;
        // A release outside the frame cancels the drag without a redraw, so the line has to be
        // erased here.
        Erase(DragLineRow);
        if (InsideFrame(x, y)) Drop();
    });
}

void CheckAllNames() {
    ErrorTrap trap("CheckAllBtnC_Click", "CountingListWnd");
    trap(1, [] {
        if (gEX(gSC) < 1) return;
        bool any = false;
        // The marks are all read before the first is written; a single loop would decide from
        // marks it had already changed.
        for (int p = 0; p <= gEX(gSC); ++p)
            if (ListMarks(gSC, CategoryOrderPointers(p, gSC)) == -1) any = true;
        for (int p = 0; p <= gEX(gSC); ++p) ListMarks(gSC, CategoryOrderPointers(p, gSC)) = any ? 0 : -1;
    });
    trap(2, [] { RefreshCntList(gSC); });
}

}  // namespace Count2
