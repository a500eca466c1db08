// core/window_placements.cpp: a window's placement kept in its slot and put back, on the screen.
#include "core/window_placements.h"

#include <algorithm>

#include "core/error_trap.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/settings_state.h"
#include "state/worksheet_state.h"

namespace Init {

namespace {

// Where a window stored off the top or left edge comes back.
constexpr int OffEdgePlace = 360;

}  // namespace

bool PlaceNewWindow(pf::Form& window) {
    const pf::Form* main = DisplayWndForm;
    if (!main || main == &window || !main->Visible()) return false;
    // The inside's top: below the frame, the caption and the menu bar.
    const int insideTop = main->Top() + main->Height() - main->ScaleHeight();
    IgnoreErrors([&] { window.Move(main->Left() + OffEdgePlace, insideTop + OffEdgePlace); });
    return true;
}

bool PlaceClearOfMainWindow(pf::Form& window) {
    const pf::Form* main = DisplayWndForm;
    if (!main || main == &window || !main->Visible()) return false;
    const int width = window.Width(), height = window.Height();
    const int left = std::clamp(main->Left(), 0, std::max(0, pf::ScreenWidthTwips() - width));
    const int below = main->Top() + main->Height();
    if (below + height <= pf::ScreenHeightTwips()) {
        IgnoreErrors([&] { window.Move(left, below); });
        return true;
    }
    if (main->Top() - height >= 0) {
        IgnoreErrors([&] { window.Move(left, main->Top() - height); });
        return true;
    }
    // Else over the main window's last rows, raised above any control it
    // would cover there (the worksheet's horizontal bar, when it shows).
    const int frame = (main->Width() - main->ScaleWidth()) / 2;
    const int insideLeft = main->Left() + frame;
    const int insideTop = main->Top() + main->Height() - frame - main->ScaleHeight();
    const int lowest = insideTop + main->ScaleHeight() - height;
    int top = lowest;
    for (bool raised = true; raised;) {
        raised = false;
        for (const pf::Control* control : main->Controls()) {
            if (control->Container() || !control->Visible()) continue;
            const int controlLeft = insideLeft + control->Left(), controlTop = insideTop + control->Top();
            if (controlLeft >= insideLeft + width || controlLeft + control->Width() <= insideLeft ||
                controlTop >= top + height || controlTop + control->Height() <= top)
                continue;
            top = controlTop - height;
            raised = true;
        }
    }
    // A control beside every row (a main window narrower than the window):
    // the last rows are the least in the way.
    if (top < insideTop) top = lowest;
    IgnoreErrors([&] { window.Move(insideLeft, top); });
    return true;
}

void RestoreWindowPlace(int number, pf::Form& window, bool withSize) {
    // Every step on its own: one that fails leaves that property as it was.
    if (window.WindowState() != pf::vbNormal) return;
    // A slot outside the table leaves the window where it is.
    if (number < WindowPlace.LBound1 || number > WindowPlace.UBound1) return;
    int32_t top = WindowPlace(number, PlaceTop), left = WindowPlace(number, PlaceLeft);
    int32_t height = WindowPlace(number, PlaceHeight), width = WindowPlace(number, PlaceWidth);
    if (top < 0) top = OffEdgePlace;
    if (left < 0) left = OffEdgePlace;
    const int screenHeight = pf::ScreenHeightTwips(), screenWidth = pf::ScreenWidthTwips();
    if (top + height > screenHeight) height = screenHeight - top;
    if (left + width > screenWidth) width = screenWidth - left;
    // A slot never stored opens the window where new windows go, not over
    // the main window's menu bar in the screen's corner.
    const bool neverStored = !WindowPlaceStored(number) && top == 0 && left == 0;
    if (!neverStored || !PlaceNewWindow(window)) IgnoreErrors([&] { window.Move(left, top); });
    // A slot never stored holds no size: the window keeps its own.
    if (withSize) {
        if (height > 0) IgnoreErrors([&] { window.SetHeight(height); });
        if (width > 0) IgnoreErrors([&] { window.SetWidth(width); });
    }
    IgnoreErrors([&] {
        if (WindowStates(number) == pf::vbMaximized && window.WindowState() != pf::vbMaximized)
            window.SetWindowState(pf::vbMaximized);
    });
}

bool WindowPlaceStored(int number) {
    return WindowPlace(number, PlaceHeight) > 0 && WindowPlace(number, PlaceWidth) > 0;
}

void SaveWindowPlace(int number, pf::Form& window) {
    if (window.WindowState() == pf::vbMinimized) return;
    WindowPlace(number, PlaceTop) = window.Top();
    WindowPlace(number, PlaceLeft) = window.Left();
    WindowPlace(number, PlaceHeight) = window.Height();
    WindowPlace(number, PlaceWidth) = window.Width();
    WindowStates(number) = int16_t(window.WindowState() == pf::vbMaximized ? pf::vbMaximized : pf::vbNormal);
}

}  // namespace Init
