// worksheet/mouse_press.cpp: the main window's press in worksheet mode.
#include "worksheet/mouse_press.h"

#include "core/error_trap.h"
#include "layouts/page_mode.h"
#include "model/selection.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/drag_state.h"
#include "state/keyboard_state.h"
#include "state/main_window_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/body_clicks.h"
#include "worksheet/cell_selection.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/hit_test.h"
#include "worksheet/popup_fields.h"
#include "worksheet/row_dragging.h"
#include "worksheet/view_stepping.h"
#include "worksheet/window_modes.h"
#include "worksheet/worksheet_rows.h"

namespace {

// The LIMITED badge and the padlock under the body, as the painting places them.
constexpr int LimitBadgeLeftPixels = 192, LimitBadgeWidthPixels = 59, LimitBadgeHeightPixels = 16;
constexpr int UnderBodyPixels = 3;
constexpr int LockWidthPixels = 16;

bool Holds(const HotRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The right button opens the context menu over the titles, and over the
// cells down to the bottom of the worksheet area.
HotRect ContextArea() { return {RowsHotRect.left, RowsHotRect.top, RowsHotRect.right, BodyBottom}; }

HotRect LimitBadgeRect() {
    const int left = BodyLeft + Display::PixelsX(LimitBadgeLeftPixels);
    const int top = BodyBottom + Display::PixelsY(UnderBodyPixels);
    return {left, top, left + Display::PixelsX(LimitBadgeWidthPixels), top + Display::PixelsY(LimitBadgeHeightPixels)};
}

HotRect LockPictRect() {
    const int top = BodyBottom + Display::PixelsY(UnderBodyPixels);
    return {BodyLeft, top, BodyLeft + Display::PixelsX(LockWidthPixels), top + Pops::PopUpFieldHeight()};
}

HotRect BelowTheRows() { return {0, RowsBottom, BodyRight, TheDisplayWnd().Height()}; }

int16_t LineHeight() { return WindowFontAttr(WindowMain, FontAttrLineHeight); }

// A left press on a column's title arms its drag, with the whole column as
// the outline; any other press there, or one on no column, clears the selection.
void HeaderPress(int button, int x, int y) {
    ErrorTrap trap("HeaderPress", "Display4");
    trap(1, [&] {
        if (button != pf::vbLeftButton) return;
        const int16_t c = Display::FNColumnFind();
        if (c < 1 || c > WorkColumns(gDIO, 0)) return;
        DragCol = c;
        MouseAction = HeaderPressed;
        DragX = DragLastX = pf::ToInt16(x);
        DragY = DragLastY = pf::ToInt16(y);
        DragCat = WorkColumns(gDIO, c);
        DragOutlined = true;
        const int32_t left = WorkColLeft(gDIO, DragCat);
        DragRect = {left, BodyTop, left + WorkColWidth(gDIO, DragCat), BodyBottom};
    });
    trap(2, [] {
        if (MouseAction == NoMouseAction) DisplayMouseCode::EndofDisplayMouse();
    });
    trap(3, [&] { TheDisplayWnd().DragDisplay(button); });
}

// Every listed row whole, or none when any cell was selected.
void SelectAllOrNothing() {
    ErrorTrap trap("SelectAllOrNothing", "Display4");
    trap(1, [] {
        gCid = -1;
        EditOneRow = 0;
        ClickHandled = -1;
        Display3::DoAllInverts();
    });
    trap(2, [] {
        bool any = false;
        for (int r = 0; r <= gNF && !any; ++r) any = gSel(r) != 0;
        for (int r = 0; r <= gNF; ++r) gSel(r) = any ? 0 : WholeRowMask;
    });
    trap(3, [] { Display3::DoAllInverts(); });
    trap(4, [] {
        if (MouseAction == NoMouseAction) DisplayMouseCode::EndofDisplayMouse();
    });
}

// The row under a marker becomes the current row, the whole row meant; a
// left press arms its drag, with the row as the outline unless Shift is held.
void RowHandlePress(int button, int x, int y) {
    ErrorTrap trap("RowHandlePress", "Display4");
    DisplayWnd& w = TheDisplayWnd();
    trap(1, [&] {
        EditOneRow = 0;
        HoverRow = Display::FNBodyFind();
        gChosen = HoverRow;
    });
    if (gChosen < 0 || gChosen > gNF) return;
    trap(2, [&] {
        gCid = -1;
        if (button != pf::vbLeftButton) return;
        MouseAction = RowHandlePressed;
        DragOutlined = ShiftDown == 0;
        if (!DragOutlined) return;
        DragX = DragLastX = pf::ToInt16(x);
        DragY = DragLastY = pf::ToInt16(y);
        const int32_t top = RowsTop + int32_t{gChosen - TopRow} * (LineHeight() + Display::PixelsY(1));
        DragRect = {0, top, BodyRight, top + LineHeight()};
    });
    trap(3, [&] { w.DragDisplay(button); });
}

void Elsewhere() {
    Display3::DoAllInverts();
    Display3::ClearAllSel();
    Display3::DoAllDots();
    AnchorRow = -1;
    AnchorCol = -1;
    CellMode = 0;
    Display3::RefreshEditLine();
}

}  // namespace

namespace Display4 {

void DisplayMouseDown(int button, float x, float y) {
    ErrorTrap trap("DisplayMouseDown", "Display4");
    const int px = pf::CInt(x), py = pf::CInt(y);
    DisplayWnd& w = TheDisplayWnd();
    // The first place that holds the point takes the press.
    int region = 0;
    trap(1, [&] {
        if (Display3::FNOnModeTab(Display3::WorksheetTabs, x, y)) region = 1;
        else if (Display3::FNOnModeTab(Display3::LayoutTabs, x, y)) region = 2;
    });
    if (region == 1) return;
    if (region == 2) {
        trap(2, [] { SwitchToPageLayout(); });
        return;
    }
    bool taken = false;
    trap(3, [&] { taken = Pops::PopupFieldPress(x, y); });
    if (taken) return;
    trap(5, [&] {
        if (button != pf::vbRightButton) return;
        if (!Holds(HeaderHotRect, px, py) && !Holds(ContextArea(), px, py)) return;
        taken = true;
        w.PopupMenu(w.ContextMenu, x, y);
    });
    if (taken) return;
    trap(6, [&] {
        if (CurrentLimit == 0 || !Holds(LimitBadgeRect(), px, py)) return;
        taken = true;
        Display::ChooseLimit(0);
        ClickHandled = -1;
    });
    if (taken) return;
    trap(7, [&] {
        if (Holds(HeaderHotRect, px, py)) region = 7;
        else if (Holds(CornerHotRect, px, py)) region = 8;
        else if (Holds(RowsHotRect, px, py)) region = 9;
        else if (Holds(MarkerHotRect, px, py)) region = 10;
        else if (Holds(LockPictRect(), px, py)) region = 11;
        else if (Holds(LastBtnRect(), px, py) || Holds(NextBtnRect(), px, py)) region = 12;
        else if (Holds(BelowTheRows(), px, py)) region = 14;
        else region = 15;
    });
    switch (region) {
        case 7: trap(8, [&] { HeaderPress(button, px, py); }); break;
        case 8: trap(9, [] { SelectAllOrNothing(); }); break;
        case 9: trap(10, [] { DisplayMouseCode::BodyMouseDown(); }); break;
        case 10: trap(11, [&] { RowHandlePress(button, px, py); }); break;
        case 11: trap(12, [] { DisplayMouseCode::LockPictClicked(); }); break;
        case 12: trap(13, [&] { StepArrowPress(x, y); }); break;
        case 14: trap(14, [] { AddingUnitsWnd::Open(); }); break;
        case 15: trap(15, [] { Elsewhere(); }); break;
        default: break;
    }
}

}  // namespace Display4
