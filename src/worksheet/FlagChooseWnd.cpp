// worksheet/FlagChooseWnd.cpp: the Choosing Flags window. A choice hides it;
// only its close box unloads it, keeping its place.
#include "worksheet/FlagChooseWnd.h"

#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/window_placements.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "worksheet/WorkColorWnd.h"
#include "worksheet/color_flags.h"
#include "worksheet/flag_windows.h"

FlagChooseWnd& TheFlagChooseWnd() { return OneWindow<FlagChooseWnd>(); }

FlagChooseWnd::FlagChooseWnd() : Form("FlagChooseWnd", 4620, 2550) {
    SetCaption("Choosing Flags");
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetControlBox(true);
    SetFont(pf::FontSpec{"Arial", 9.75});
    FlagChooseTxt.Move(390, 945, 3810, 795);
    FlagChooseTxt.SetAlignment(pf::vbCenter);
    FlagChooseTxt.SetUseMnemonic(false);
    Label1.Move(375, 1935, 2790, 465);
    Label1.SetCaption("Click on a color to display items flagged with that color");
    Label1.SetFont(pf::FontSpec{"Arial", 8.25});
    EditBtn.Move(3360, 2025, 1095, 300);
    EditBtn.SetCaption("&Edit...");
    EditBtn.Click = [this] { EditBtn_Click(); };
}

void FlagChooseWnd::ShowChooser() {
    FlagChooseWnd& window = TheFlagChooseWnd();
    if (!window.Visible()) window.Show(pf::vbModeless);
    window.SetFocus();
}

void FlagChooseWnd::Form_Load() {
    WindowOpen(WindowFlagChoose) = -1;
    Init::RestoreWindowPlace(WindowFlagChoose, *this, false);
}

void FlagChooseWnd::Form_Unload(int& cancel) {
    (void)cancel;
    Init::SaveWindowPlace(WindowFlagChoose, *this);
    WindowOpen(WindowFlagChoose) = 0;
}

void FlagChooseWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "FlagChooseWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { Display4::FlagChooseRefresh(); });
}

void FlagChooseWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseMove", "FlagChooseWnd");
    trap(1, [&] {
        mouseX = x;
        mouseY = y;
    });
    trap(2, [this] {
        const std::string text = Display4::FNMagicFlagStr(mouseX, mouseY);
        if (text == shownText_) return;
        FlagChooseTxt.SetCaption(text);
        shownText_ = text;
    });
}

void FlagChooseWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "FlagChooseWnd");
    trap(1, [&] {
        mouseX = x;
        mouseY = y;
    });
    trap(2, [] { Display4::FlagChooseClick(); });
}

void FlagChooseWnd::EditBtn_Click() {
    ErrorTrap trap("EditBtn_Click", "FlagChooseWnd");
    trap(1, [] { WorkColorWnd::OpenModal(); });
}
