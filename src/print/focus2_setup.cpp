// print/focus2_setup.cpp: the pairs of the two-column focus charts and the
// setup window's working copy of them.
#include "print/focus2_setup.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "draw/wrapped_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/controls.h"
#include "platform/windows/screen.h"
#include "print/Focus2SetupWnd.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_choices_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// Keeps the position pairs of the two-column charts while they are being edited. F2Init fills an
// empty FocusChartSetup with default pairs and copies it into RowList, where row 0 of each list
// holds its count; drawing, hit test and moves then work on that copy, and the edits are not
// written back here. FNF2MouseFind turns a press and a release into an area and a row, and F2Drop
// turns those two into one move. ScratchList is derived data: a move or a clear ends by rebuilding
// it from the positions found in neither column, so a position taken out of both turns up there.
constexpr int LastChartRow = 2000;
// The height the rows an area shows are counted in, and the page step's.
constexpr int16_t VisibleRoom = 1965;
// This is the full height of the areas, 3180 - 1155 = 2025; VisibleRoom is 60 twips less.
constexpr int16_t PageRoom = 2025;

// The height of a row's text in the window's font, whole twips.
int16_t TextHeight() {
    // The face and size stay set on the window's surface afterwards. DrawRows calls this before it
    // draws, so the text and the row spacing go by the same font.
    Focus2SetupWnd& window = TheFocus2SetupWnd();
    pf::Surface& s = window.Surface();
    s.SetFontFace(window.Font().face);
    s.SetFontPoints(window.Font().points);
    return pf::CInt(s.MeasureHeight("Testy"));
}

// Whole rows only, with two pixels allowed between them. With a text height of 195 and 15 twips to
// the pixel, 1965 / 225 gives 8 visible rows and 2025 / 225 gives a page step of 9.
int16_t RowsIn(int16_t room) { return pf::ToInt16(room / pf::CInt(TextHeight() + 2.0 * pf::ScreenTwipsPerPixelY())); }

// Whether any item stands at the position.
bool InUse(int16_t slot) {
    // Items are numbered from 0 to gTN - 1. With no items no position is in use, and F2Init then
    // builds no default pairs.
    for (int item = 0; item < gTN; ++item)
        if (ItemTable(item, PositionCategory) == slot) return true;
    return false;
}

// Fills ScratchList with the positions in neither column of rows 1..n,
// in display order.
template <class Entry>
void NoPrintList(int16_t n, Entry entry) {
    // Only the entries up to the old count are cleared, so the count itself must be reset after
    // this loop and not before it.
    for (int i = 1; i <= ScratchList(0); ++i) ScratchList(i) = 0;
    ScratchList(0) = 0;
    for (int k = 1; k <= gEX(PositionList); ++k) {
        const int16_t slot = CategoryOrderPointers(k, PositionList);
        if (slot <= 0) continue;
        bool charted = false;
        // Both columns are compared alike. The right column's "(none)" and wrap entries are not
        // above zero while slot is, so neither can be taken for a charted position.
        for (int r = 1; r <= n && !charted; ++r) charted = entry(0, r) == slot || entry(1, r) == slot;
        if (!charted) ScratchList(++ScratchList(0)) = slot;
    }
}

void WorkingNoPrintList() {
    NoPrintList(RowList(0, 0), [](int c, int r) { return RowList(c, r); });
}

std::string PositionText(int16_t slot) { return QW2::TrimAll(CategoryPhrases(slot, PositionList)); }

std::string RightText(int16_t entry) {
    // The two special entries are no slots of the phrase table, so both must be caught before
    // PositionText is asked.
    if (entry < 0) return "(wrap end around)";
    if (entry == FocusPairNone) return "(none)";
    return PositionText(entry);
}

// The screen's pixel for the drawing routines, the pen plain, and each
// area (left and right edge) erased and framed.
void ClearAreas(std::initializer_list<std::pair<int16_t, int16_t>> areas) {
    gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
    gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    QW2::PenNormal();
    for (auto [left, right] : areas)
        QW2::ListArea(TheFocus2SetupWnd().Surface(), F2AreasTop, left, F2AreasBottom, right);
}

// Calls draw(entry, top, bottom) for the entries of a list of n the scroll
// bar shows, from the areas' top down.
template <class Draw>
void DrawRows(pf::VScrollBar& bar, int16_t n, Draw draw) {
    bar.SetMax(n);
    const int value = bar.Value();
    // A scroll value outside the list, as after the list got shorter, starts again at entry 1.
    // Both ends are drawn: with 20 entries, value 5 and 8 visible rows, entries 5 to 13 appear,
    // nine in all.
    const int first = value > n || value < 1 ? 1 : value;
    const int last = std::min<int>(first + PrintChoices::F2RowsVisible(), n);
    const int16_t h = TextHeight();
    int16_t top = F2AreasTop;
    for (int e = first; e <= last; ++e) {
        // The step from top to top is the text height plus one pixel. It must stay equal to
        // F2RowPitch, or a click would find another row than the one drawn under it.
        const int16_t bottom = pf::ToInt16(top + h);
        draw(e, top, bottom);
        top = pf::ToInt16(bottom + pf::ScreenTwipsPerPixelY());
    }
}

// The removed left row's rows below move up; the right column stays.
int16_t TakeLeft(int16_t p) {
    const int16_t n = RowList(0, 0);
    const int16_t moved = RowList(0, p);
    // Taking row 2 of A, B, C, D leaves A, C, D, and C now stands beside B's old partner. p must
    // lie between 1 and the count.
    for (int r = p; r < n; ++r) RowList(0, r) = RowList(0, r + 1);
    RowList(0, n) = 0;
    RowList(0, 0) = pf::ToInt16(n - 1);
    return moved;
}

// The gap is closed only for the moment: F2Drop rebuilds the list after placing, so an entry
// dropped in neither column returns to its place in display order.
int16_t TakeNoPrint(int16_t p) {
    const int16_t m = ScratchList(0);
    const int16_t moved = ScratchList(p);
    for (int i = p; i < m; ++i) ScratchList(i) = ScratchList(i + 1);
    ScratchList(m) = 0;
    ScratchList(0) = pf::ToInt16(m - 1);
    return moved;
}

void PlaceLeft(int16_t moved, int16_t d, bool fromNoPrint) {
    const int16_t n = ++RowList(0, 0);
    // n already counts the new row, and 0 means the end, which is what a release below the last
    // row gives. Moving row 1 of A, B, C, D to row 3 first leaves B, C, D and then gives B, C, A,
    // D.
    if (d < 1 || d > n) {
        RowList(0, n) = moved;
        return;
    }
    for (int r = n; r > d; --r) RowList(0, r) = RowList(0, r - 1);
    RowList(0, d) = moved;
    // An entry that came from either column slides past the partners, which stay on their rows.
    if (!fromNoPrint) return;
    // A new row: every other row keeps its partner.
    for (int r = n; r > d; --r) RowList(1, r) = RowList(1, r - 1);
    RowList(1, d) = FocusPairNone;
}

void PlaceRight(int16_t moved, int16_t d, int16_t rowsAtPress) {
    // An occupied row is pushed down, an empty or wrapped one is simply replaced. With P, Q, R on
    // three rows, X placed on row 1 gives X, P, Q; R drops off the end and is listed under Do Not
    // Print at the rebuild.
    if (RowList(1, d) > 0) {
        for (int r = rowsAtPress; r > d; --r) RowList(1, r) = RowList(1, r - 1);
    }
    if (d >= 1 && d <= rowsAtPress) RowList(1, d) = moved;
}

// A left position gone to Do Not Print takes its row's partner with it.
void CloseRightRow(int16_t p, int16_t rowsAtPress) {
    // The left rows below p have already moved up, so the partners follow to keep the pairs
    // together: P, Q, R without row 1 becomes Q, R, "(none)".
    for (int r = p; r < rowsAtPress; ++r) RowList(1, r) = RowList(1, r + 1);
    RowList(1, rowsAtPress) = FocusPairNone;
}

// Right entries on rows past the row count pair with nothing; a row added
// later starts with "(none)".
void ClearRightPast(int16_t rowsBefore) {
    // The stored right count can be below the left one, as after the default pairs are built, so
    // the larger of the two bounds the clearing.
    for (int r = RowList(0, 0) + 1; r <= std::max<int>(rowsBefore, RowList(1, 0)); ++r) RowList(1, r) = FocusPairNone;
}

}  // namespace

namespace PrePrint {

void F2Init() {
    ErrorTrap trap("F2Init", "PrePrint");
    trap(1, [] { gSC = PositionList; });
    trap(2, [] {
        // Clearing runs to the end of the range and not just to a count, so rows beyond those
        // loaded below hold 0, which the right column shows as "(none)".
        for (int r = 0; r <= LastChartRow; ++r) RowList(0, r) = RowList(1, r) = 0;
    });
    trap(3, [] {
        // A count in either column means there are saved pairs, and they are kept. The return
        // leaves this step only; the loading below still runs.
        if (FocusChartSetup(0, 0) != 0 || FocusChartSetup(1, 0) != 0) return;
        FocusChartSetup.Fill(0);
        for (int k = 1; k <= gEX(PositionList); ++k) {
            const int16_t slot = CategoryOrderPointers(k, PositionList);
            if (!InUse(slot)) continue;
            const int16_t n = ++FocusChartSetup(0, 0);
            FocusChartSetup(0, n) = slot;
        }
    });
    trap(4, [] {
        const int16_t n = FocusChartSetup(0, 0);
        // Row 0 is copied as well, since it carries the counts.
        for (int r = 0; r <= n; ++r) {
            RowList(0, r) = FocusChartSetup(0, r);
            RowList(1, r) = FocusChartSetup(1, r);
        }
    });
    trap(5, [] {
        // The left count decides which rows are drawn and can be hit, so it must not be below the
        // right one.
        if (RowList(1, 0) > RowList(0, 0)) RowList(0, 0) = RowList(1, 0);
    });
}

}  // namespace PrePrint

namespace PrintChoices {

int16_t F2RowPitch() { return pf::ToInt16(TextHeight() + pf::ScreenTwipsPerPixelY()); }

int16_t F2RowsVisible() { return RowsIn(VisibleRoom); }

int16_t F2PageStep() { return RowsIn(PageRoom); }

void F2NoPrintBuild() {
    ErrorTrap trap("F2NoPrintBuild", "PrintChoices");
    trap(1, [] { NoPrintList(FocusChartSetup(0, 0), [](int c, int r) { return FocusChartSetup(c, r); }); });
}

void F2NoPrintRefresh() {
    ErrorTrap trap("F2NoPrintRefresh", "PrintChoices");
    Focus2SetupWnd& window = TheFocus2SetupWnd();
    trap(1, [] { ClearAreas({{F2NoPrintLeft, F2NoPrintRight}}); });
    trap(2, [] { WorkingNoPrintList(); });
    // For an empty list the area stays erased and the scroll bar keeps its old maximum, because
    // DrawRows is what sets it.
    if (ScratchList(0) <= 0) return;
    trap(3, [&] {
        DrawRows(window.Focus2NoScrollBar, ScratchList(0), [&](int i, int16_t top, int16_t bottom) {
            QW2::TextBox(window.Surface(), PositionText(ScratchList(i)), top, F2NoPrintLeft, bottom, F2NoPrintRight,
                         AlignLeft);
        });
    });
}

void F2Refresh() {
    ErrorTrap trap("F2Refresh", "PrintChoices");
    Focus2SetupWnd& window = TheFocus2SetupWnd();
    trap(1, [] { ClearAreas({{F2LeftLeft, F2LeftRight}, {F2RightLeft, F2RightRight}}); });
    if (RowList(0, 0) <= 0) return;
    trap(2, [&] {
        pf::Surface& s = window.Surface();
        DrawRows(window.Focus2ScrollBar, RowList(0, 0), [&](int r, int16_t top, int16_t bottom) {
            QW2::TextBox(s, PositionText(RowList(0, r)), top, F2LeftLeft, bottom, F2LeftRight, AlignLeft);
            QW2::TextBox(s, RightText(RowList(1, r)), top, F2RightLeft, bottom, F2RightRight, AlignLeft);
        });
    });
}

int16_t FNF2MouseFind(int16_t mode) {
    ErrorTrap trap("FNF2MouseFind", "PrintChoices");
    int16_t row = 0;
    trap(1, [] {
        // PtInRect: the right and bottom edges lie outside.
        auto inside = [](int16_t left, int16_t right) {
            return gMouseX >= left && gMouseX < right && gMouseY >= F2AreasTop && gMouseY < F2AreasBottom;
        };
        gHitArea = inside(F2LeftLeft, F2LeftRight)         ? F2AreaLeft
                   : inside(F2RightLeft, F2RightRight)     ? F2AreaRight
                   : inside(F2NoPrintLeft, F2NoPrintRight) ? F2AreaNoPrint
                                                           : F2AreaNone;
    });
    if (gHitArea == F2AreaNone) return 0;
    trap(2, [&] {
        Focus2SetupWnd& window = TheFocus2SetupWnd();
        const int16_t pitch = F2RowPitch();
        // The gap under a row belongs to that row. With a pitch of 210 and gMouseY 1600, 445 / 210
        // gives offset 2; at scroll value 5 that is row 7, its top at 1155 + 420 = 1575.
        const int offset = (gMouseY - F2AreasTop) / pitch;
        pf::VScrollBar& bar = gHitArea == F2AreaNoPrint ? window.Focus2NoScrollBar : window.Focus2ScrollBar;
        row = pf::ToInt16(bar.Value() + offset);
        gHitTop = pf::ToInt16(F2AreasTop + offset * pitch);
        gHitBottom = pf::ToInt16(gHitTop + TextHeight());
        const bool press = mode != 0;
        switch (gHitArea) {
            case F2AreaLeft:
                // Row 0 is given with gHitArea still set to the left column, so a caller must look
                // at both. The rectangle's left and right edges are then not updated.
                if (row > RowList(0, 0)) {
                    row = 0;
                    return;
                }
                gHitLeft = F2LeftLeft;
                gHitRight = F2LeftRight;
                break;
            case F2AreaRight:
                if (press && row > RowList(0, 0)) {
                    row = 0;
                    return;
                }
                gHitLeft = F2RightLeft;
                gHitRight = F2RightRight;
                // The minus sign marks a row that has no position to drag but can still be
                // switched by a click.
                if (press && RowList(1, row) <= 0) row = pf::ToInt16(-row);
                break;
            default:
                if (press && row > ScratchList(0)) {
                    row = 0;
                    return;
                }
                gHitLeft = F2NoPrintLeft;
                gHitRight = F2NoPrintRight;
                break;
        }
    });
    return row;
}

void F2Drop(int16_t pickArea, int16_t pickRow, int16_t dropArea, int16_t dropRow) {
    ErrorTrap trap("F2Drop", "PrintChoices");
    // Read before anything moves: shifts in the right column need the old number of rows, while
    // the left count changes on the way.
    const int16_t rowsAtPress = RowList(1, 0);
    bool done = false;
    trap(1, [&] {
        // Absolute values are needed because a press on row 3 reading "(none)" gives -3 and the
        // release there gives 3.
        if (pickArea == F2AreaRight && dropArea == F2AreaRight && std::abs(pickRow) == std::abs(dropRow)) {
            int16_t& entry = RowList(1, std::abs(pickRow));
            if (entry == FocusPairNone) entry = FocusPairWrap;
            else if (entry < 0) entry = FocusPairNone;
            done = true;
            return;
        }
        // A "(none)" row pressed and released elsewhere moves nothing.
        done = (pickArea == dropArea && pickRow == dropRow) || pickRow < 1;
    });
    if (done) return;
    trap(2, [&] {
        // The entry is lifted out before it is placed, so a drop row in the same left column
        // counts in the closed-up list.
        int16_t moved = 0;
        switch (pickArea) {
            case F2AreaLeft: moved = TakeLeft(pickRow); break;
            case F2AreaRight:
                moved = RowList(1, pickRow);
                RowList(1, pickRow) = FocusPairNone;
                break;
            default: moved = TakeNoPrint(pickRow); break;
        }
        switch (dropArea) {
            case F2AreaLeft: PlaceLeft(moved, dropRow, pickArea == F2AreaNoPrint); break;
            case F2AreaRight: PlaceRight(moved, dropRow, rowsAtPress); break;
            // A right or Do Not Print entry needs no more work here, as it has already left its
            // place. A left one also frees its partner.
            default:
                if (pickArea == F2AreaLeft) CloseRightRow(pickRow, rowsAtPress);
                break;
        }
    });
    trap(3, [&] {
        // The clearing still needs the old right count, so that count is updated only afterwards;
        // the rebuild comes last because it reads both finished columns.
        ClearRightPast(rowsAtPress);
        RowList(1, 0) = RowList(0, 0);
        WorkingNoPrintList();
    });
}

void F2ClearLeft() {
    ErrorTrap trap("F2ClearLeft", "PrintChoices");
    const int16_t n = RowList(0, 0);
    if (n == 0) return;
    trap(1, [&] {
        for (int r = 1; r <= n; ++r) RowList(0, r) = 0;
        RowList(0, 0) = 0;
        // With the left count now 0 this starts at row 1, so the partners go to Do Not Print
        // together with the left positions.
        ClearRightPast(n);
        RowList(1, 0) = 0;
        WorkingNoPrintList();
    });
}

void F2ClearRight() {
    ErrorTrap trap("F2ClearRight", "PrintChoices");
    if (RowList(1, 0) <= 0) return;
    trap(1, [] {
        // Wrap entries are reset along with positions. The count stays, because the left rows
        // still exist.
        for (int r = 1; r <= RowList(1, 0); ++r) RowList(1, r) = FocusPairNone;
        WorkingNoPrintList();
    });
}

}  // namespace PrintChoices
