// app/AboutWnd.cpp: the About box.
#include "app/AboutWnd.h"

#include "app/SplashWnd.h"
#include "core/common.h"
#include "core/error_trap.h"
#include "state/settings_state.h"

AboutWnd::AboutWnd() : Form("AboutWnd", 7410, 4275) {
    DressLogoWindow(*this, Image1, TitleVer, Line1, FrameLine, {1110, 270, 4215, 2520, 2940, 2850, 7410});
    // Unlike the splash: a title bar with a close box, and the window font.
    SetControlBox(true);
    SetFont(pf::FontSpec{"Arial", 9.75});
    AboutOKBtn.Move(5790, 3675, 1320, 315);
    AboutOKBtn.SetCaption("OK");
    AboutOKBtn.SetDefault(true);
    AboutOKBtn.Click = [this] { AboutOKBtn_Click(); };
}

void AboutWnd::ShowModal() {
    AboutWnd window;
    window.Show(pf::vbModal);
    if (window.Loaded()) window.Unload();
}

void AboutWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "AboutWnd");
    trap(1, [&] { Misc::CenterForm(*this); });
    trap(2, [] { WindowOpen(WindowAbout) = -1; });
    trap(3, [&] { TitleVer.SetCaption(VersionText); });
}

void AboutWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "AboutWnd");
    trap(1, [] { WindowOpen(WindowAbout) = 0; });
}

void AboutWnd::AboutOKBtn_Click() {
    ErrorTrap trap("AboutOKBtn_Click", "AboutWnd");
    trap(1, [&] { Unload(); });
}
