// worksheet/editing/ClipboardWnd.cpp: the Windows Clipboard window.
#include "worksheet/editing/ClipboardWnd.h"

#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/window_placements.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"
#include "state/settings_state.h"

namespace {

constexpr int ClipWndWidth = 4665, ClipWndHeight = 3180;
constexpr int TextLeft = 15, TextTop = 0, TextWidth = 4620, TextHeight = 3150;
constexpr int TextScrollBars = 3;  // horizontal and vertical
// The text box follows the window's height only above this many twips.
constexpr int LeastTextHeight = 1440;

}  // namespace

ClipboardWnd::ClipboardWnd() : Form("ClipboardWnd", ClipWndWidth, ClipWndHeight) {
    SetCaption("Windows Clipboard");
    SetBorderStyle(pf::BorderStyle::Sizable);
    SetMinButton(true);
    SetMaxButton(true);
    SetShowInTaskbar(false);
    SetFont(pf::FontSpec{"Arial", 9.75});
    ClipWndTxt.Move(TextLeft, TextTop, TextWidth, TextHeight);
    ClipWndTxt.SetMultiLine(true);
    ClipWndTxt.SetScrollBars(TextScrollBars);
}

ClipboardWnd& TheClipboardWnd() { return OneWindow<ClipboardWnd>(); }

void ClipboardWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ClipboardWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Init::RestoreWindowPlace(WindowNumber, *this, true); });
}

void ClipboardWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "ClipboardWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
}

// The box takes the window's width less both side frames, and its height
// less an allowance of the frame's height in twips taken once more in twips
// per pixel; a window too low for that leaves the box as tall as it was.
void ClipboardWnd::Form_Resize() {
    ErrorTrap trap("Form_Resize", "ClipboardWnd");
    trap(1, [this] {
        if (WindowState() != pf::vbNormal) return;
        const double tx = pf::ScreenTwipsPerPixelX(), ty = pf::ScreenTwipsPerPixelY();
        const int frameWidth = pf::CInt(tx * pf::GetSystemMetrics(pf::SM_CXFRAME) * 2);
        // Less its own left as well, so that its right edge stays inside.
        ClipWndTxt.SetWidth(Width() - frameWidth - TextLeft);
        const int frameHeight = pf::CInt(ty * pf::GetSystemMetrics(pf::SM_CYFRAME));
        const double allowance = ty * frameHeight;
        if (Height() - allowance > LeastTextHeight) ClipWndTxt.SetHeight(pf::CInt(Height() - allowance));
    });
}

void ClipboardWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "ClipboardWnd");
    trap(1, [this] { Init::SaveWindowPlace(WindowNumber, *this); });
    trap(2, [this] {
        WindowOpen(WindowNumber) = 0;
        if (OutputForm == this) OutputForm = nullptr;
    });
}
