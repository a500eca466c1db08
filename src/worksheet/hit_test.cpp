// worksheet/hit_test.cpp: the worksheet's hit tests on the main window.
#include "worksheet/hit_test.h"

#include "core/error_trap.h"
#include "platform/runtime/rt.h"
#include "state/main_window_state.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/worksheet_rows.h"

namespace {

constexpr int FlagStripePixels = 9;

// The last screen column whose left edge lies left of x; an x on an edge
// belongs to the column before it. 0 when none.
int16_t ColumnLeftOf(int16_t x) {
    const int s = gDIO;
    // Scans from the rightmost column down, so the first edge found left of x is the nearest one.
    // With edges at 100, 400 and 900, x = 400 gives column 1 and x = 401 gives column 2.
    for (int c = WorkColumns(s, 0); c >= 1; --c) {
        const int16_t left = WorkColLeft(s, WorkColumns(s, c));
        if (left > 0 && left < x) return int16_t(c);
    }
    return 0;
}

}  // namespace

namespace Display {

int16_t FNFindRow() {
    if (MouseY < RowsTop || MouseY >= RowsBottom) return -1;
    const int pitch = pf::CInt(double(WindowFontAttr(WindowMain, FontAttrLineHeight)) + PixelsY(1));
    // Whole pitches below RowsTop count from TopRow: 600 below at a pitch of 300 gives TopRow + 2.
    // The result may lie past the last listed row; FNBodyFind checks that.
    return pf::ToInt16(TopRow + (MouseY - RowsTop) / pitch);
}

int16_t FNBodyFind() {
    ErrorTrap trap("FNBodyFind", "Display");
    int16_t row = -1;
    // Must run before FNFindRow, which reads MouseY. The resets come first so that a miss leaves
    // no earlier hit behind.
    trap(1, [&] {
        MouseX = LastMouseX;
        MouseY = LastMouseY;
        OnFlagStripe = 0;
        HoverCol = HoverCat = -1;
    });
    trap(2, [&] { row = FNFindRow(); });
    if (row > gNF || row < 0) return -1;
    trap(3, [&] {
        const float stripeLeft = float(BodyRight) - float(PixelsX(FlagStripePixels));
        if (MouseX >= stripeLeft && MouseX <= BodyRight) {
            OnFlagStripe = -1;
            // Leaves only this step: the row is still returned, with HoverCol and HoverCat at -1.
            return;
        }
        if (MouseX > BodyRight) return;
        const int16_t column = ColumnLeftOf(MouseX);
        if (column == 0) return;
        HoverCol = column;
        HoverCat = WorkColumns(gDIO, column);
    });
    return row;
}

int16_t FNColumnFind() {
    ErrorTrap trap("FNColumnFind", "Display");
    int16_t column = 0;
    trap(1, [&] {
        // Reads MouseX as it stands, without copying LastMouseX as FNBodyFind does.
        const int16_t w = PrefWords(4) == ExternalIdShown ? ExternalIdWidth(DisplaySurface()) : int16_t(0);
        if (MouseX < BodyRight - w) column = ColumnLeftOf(MouseX);
    });
    return column;
}

}  // namespace Display
